#pragma once

#include <QString>

// The fixed user-facing texts of the document layer, shown by the editor.
namespace DocumentTexts {

inline const QString kProgramTitle = QStringLiteral("Hueloom");
inline const QString kNoFileSelected = QStringLiteral("No file selected");
inline const QString kLeftLargerThanRight = QStringLiteral(
    "Hueloom cannot make this adjustment. The left value cannot be larger than the right value.");
inline const QString kTopLargerThanBottom = QStringLiteral(
    "Hueloom cannot make this adjustment. The top value cannot be larger than the bottom value.");

} // namespace DocumentTexts
