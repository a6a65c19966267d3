/*
 * Checks and repairs picture names character by character: "a b,c=1.bmp" becomes "a_bc1.bmp".
 */
#include "document/image_names.h"

namespace ImageNames {

bool isValid(const QString& fileName) {
    return !fileName.contains(QLatin1Char(' ')) && !fileName.contains(QLatin1Char(',')) &&
           !fileName.contains(QLatin1Char('='));
}

// Different names can come out equal, and "=," comes out empty.
QString corrected(const QString& fileName) {
    QString name = fileName;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.remove(QLatin1Char(','));
    name.remove(QLatin1Char('='));
    return name;
}

} // namespace ImageNames
