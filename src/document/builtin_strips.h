#pragma once

#include <QString>

// The device's built-in image strips and how a skin names them.
namespace BuiltinStrips {

// The document's value for "use the built-in strip".
inline const QString kDefault = QStringLiteral("[Default]");

inline const QString kToolFile = QStringLiteral("DefaultTool.bmp");
inline const QString kPoomFile = QStringLiteral("DefaultPOOM.bmp");
inline const QString kPageFile = QStringLiteral("DefaultPage.bmp");

} // namespace BuiltinStrips
