#include "preview/skin_image_reader.h"

#include "document/bmp_header.h"
#include "document/document_texts.h"
#include "document/picture_completeness.h"
#include "document/regular_file.h"
#include "preview/preview_texts.h"

#include <cstdlib>
#include <QFile>
#include <QImageReader>

namespace SkinImageReader {

namespace {

// The size the header gives and whether it is one to decode.  Qt gives a BMP
// stored top row first (a negative height) a negative size although it reads
// it, and fills in the rows a cut-short BMP lacks; for the uncompressed kinds
// the header tells how long the file must be.
// `head` is the start of the file.
Probe checkedSize(QImageReader& reader, const QByteArray& head, qint64 fileSize) {
    QSize size = reader.size();
    std::optional<BmpHeader> bmp;
    if (reader.format() == "bmp") {
        bmp = BmpHeader::parse(head);
        if (bmp && bmp->topDown)
            size.setHeight(std::abs(size.height()));
    }
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0)
        return {{}, Fault::NotAPicture};
    if (size.width() > kMaxSide || size.height() > kMaxSide)
        return {{}, Fault::TooLarge};
    if (bmp) {
        if (const std::optional<std::int64_t> end = bmp->uncompressedEnd(); end && fileSize < *end)
            return {{}, Fault::EndsEarly};
    }
    return {size, Fault::None};
}

} // namespace

Probe probePicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Fault::CannotOpen};
    const QByteArray head = file.peek(BmpHeader::kBytesNeeded);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return checkedSize(reader, head, file.size());
}

Picture readPicture(const QString& path, QImage::Format format) {
    if (!regularFileCheck(path))
        return {{}, Fault::CannotOpen};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Fault::CannotOpen};
    const QByteArray head = file.peek(BmpHeader::kBytesNeeded);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (const Probe probe = checkedSize(reader, head, file.size()); probe.fault != Fault::None)
        return {{}, probe.fault};
    // Decoders fill in what a cut-short file lacks instead of failing.
    if (PictureCompleteness::fileEndsEarly(path))
        return {{}, Fault::EndsEarly};
    // A header may lie about the size; the reader's own limit (in megabytes)
    // stops a decoder that would allocate more than the checked size needs.
    reader.setAllocationLimit(static_cast<int>(qint64(kMaxSide) * kMaxSide * 4 / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, Fault::NotAPicture};
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        return {{}, Fault::TooLarge};
    return {image.convertToFormat(format), Fault::None};
}

QString describe(const Unreadable& picture) {
    switch (picture.fault) {
    case Fault::None:
        break;
    case Fault::CannotOpen:
        return PreviewTexts::kPictureCannotOpen.arg(picture.path);
    case Fault::NotAPicture:
        return PreviewTexts::kPictureNotReadable.arg(picture.path);
    case Fault::TooLarge:
        return PreviewTexts::kPictureTooLarge.arg(picture.path, QString::number(kMaxSide));
    case Fault::EndsEarly:
        return DocumentTexts::kPictureEndsEarly.arg(picture.path);
    }
    return picture.path;
}

} // namespace SkinImageReader
