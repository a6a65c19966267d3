#include "cli/png_file.h"

#include "cli/png_bytes.h"

#include <QSaveFile>

bool writePng(const QImage& picture, const QString& path) {
    const QByteArray bytes = pngBytes(picture);
    QSaveFile out(path);
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly))
        return false;
    return out.write(bytes) == bytes.size() && out.commit();
}
