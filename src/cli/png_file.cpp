#include "cli/png_file.h"

#include "cli/png_output.h"

#include <QSaveFile>

bool writePng(const QImage& picture, const QString& path) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    return writePngTo(picture, out) && out.commit();
}
