#pragma once

#include <QString>

// The text a new skin file is made from.  Five of its lines are placeholders
// the writer replaces by the skin's entries.
namespace SkinTemplate {

inline const QString kName = QStringLiteral("%NAME%");
inline const QString kBitmaps = QStringLiteral("%BITMAPS%");
inline const QString kArea = QStringLiteral("%AREA%");
inline const QString kText = QStringLiteral("%TEXT%");
inline const QString kMainText = QStringLiteral("%MAINTEXT%");

// The 87 lines, each ending with CR LF.
const QString& text();

} // namespace SkinTemplate
