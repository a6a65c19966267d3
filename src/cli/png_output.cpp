#include "cli/png_output.h"

#include "cli/cli_io.h"
#include "cli/cli_texts.h"

#include <QBuffer>
#include <QFileDevice>
#include <QImageWriter>

namespace {

// zlib's fastest level: half the time of its default for files some 4 %
// larger, the same pixels.
constexpr int kQuality = 80;

} // namespace

bool writePngTo(const QImage& picture, QIODevice& device) {
    QImageWriter writer(&device, "PNG");
    writer.setQuality(kQuality);
    return writer.write(picture);
}

int writePngToStandardOutput(const QImage& picture, CliIo& io) {
    if (io.outIsTerminal)
        return io.fail(CliTexts::kPictureToTerminal);
    // Encoded whole first: a failed write is then ours to tell, not the
    // PNG library's halfway.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!writePngTo(picture, png))
        return io.fail(CliTexts::kCannotWritePicture.arg(CliTexts::kStandardOutputName));
    // The text stream's device is standard output itself; what the stream
    // holds goes first.
    io.out.flush();
    QIODevice* device = io.out.device();
    bool written = device != nullptr && device->write(png.data()) == png.data().size();
    if (auto* file = qobject_cast<QFileDevice*>(device))
        written = file->flush() && written;
    if (!written)
        return io.fail(CliTexts::kCannotWritePicture.arg(CliTexts::kStandardOutputName));
    return CliIo::kOk;
}
