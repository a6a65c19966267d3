#include "preview/preview_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

const QString kFamily = QStringLiteral("Tahoma");

struct FontFile {
    const char* path;
    const char* style;
};

constexpr FontFile kFiles[] = {
    {"/usr/share/wine/fonts/tahoma.ttf", "Regular"},
    {"/usr/share/wine/fonts/tahomabd.ttf", "Bold"},
};

} // namespace

bool RegisterPreviewFonts() {
    // Whether a style is already there is asked of the font database itself,
    // so a second call registers nothing twice.
    for (const FontFile& f : kFiles) {
        const QString path = QString::fromLatin1(f.path);
        if (QFontDatabase::styles(kFamily).contains(QLatin1String(f.style)) || !QFile::exists(path))
            continue;
        QFontDatabase::addApplicationFont(path);
    }
    return QFontDatabase::families().contains(kFamily);
}
