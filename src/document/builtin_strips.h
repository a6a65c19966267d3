#pragma once

#include <algorithm>
#include <QString>

// The device's built-in image strips and how a skin names them.
namespace BuiltinStrips {

// The document's value for "use the built-in strip".
inline const QString kDefault = QStringLiteral("[Default]");

inline const QString kToolFile = QStringLiteral("DefaultTool.bmp");
inline const QString kPoomFile = QStringLiteral("DefaultPOOM.bmp");
inline const QString kPageFile = QStringLiteral("DefaultPage.bmp");

// True when a strip's value stands for the device's own strip: none,
// "[Default]", or the name of the built-in file `builtinFile` in any folder
// (letter case aside).
inline bool isBuiltin(const QString& value, const QString& builtinFile) {
    const QString name = value.trimmed();
    if (name.isEmpty() || name.compare(kDefault, Qt::CaseInsensitive) == 0)
        return true;
    const qsizetype slash =
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return QStringView(name).mid(slash + 1).compare(builtinFile, Qt::CaseInsensitive) == 0;
}

} // namespace BuiltinStrips
