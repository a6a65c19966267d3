#include "cli/png_output.h"

#include "cli/cli_io.h"
#include "cli/cli_texts.h"
#include "cli/png_file.h"

#include <QFileDevice>

int writePngToStandardOutput(const QImage& picture, CliIo& io) {
    if (io.outIsTerminal)
        return io.fail(CliTexts::kPictureToTerminal);
    // Encoded whole first: a failed write is then ours to tell, not the
    // PNG library's halfway.
    QByteArray png;
    QString why;
    if (!encodePng(picture, png, why))
        return io.fail(CliTexts::kFailedOn.arg(CliTexts::kStandardOutputName, why));
    // The text stream's device is standard output itself; what the stream
    // holds goes first.
    io.out.flush();
    QIODevice* device = io.out.device();
    bool written = device != nullptr && device->write(png) == png.size();
    if (auto* file = qobject_cast<QFileDevice*>(device))
        written = file->flush() && written;
    if (!written)
        return io.fail(CliTexts::kCannotWritePicture.arg(CliTexts::kStandardOutputName));
    return CliIo::kOk;
}
