#pragma once

#include <QString>

// Every fixed text that the editing controls show the user.  Message boxes
// carry the program's name, DocumentTexts::kProgramTitle, as their title.
namespace ControlsTexts {

// Edge captions of the rectangle editor, box 0 to 3.
inline const QString kLeft = QStringLiteral("Left");
inline const QString kTop = QStringLiteral("Top");
inline const QString kRight = QStringLiteral("Right");
inline const QString kBottom = QStringLiteral("Bottom");

inline const QString kLeftAboveRight =
    QStringLiteral("The left value cannot be larger than the right value");
inline const QString kTopAboveBottom =
    QStringLiteral("The top value cannot be larger than the bottom value");
inline const QString kRightBelowLeft =
    QStringLiteral("The right value cannot be less than the left value");
inline const QString kBottomBelowTop =
    QStringLiteral("The bottom value cannot be less than the top value");
// %1 is the text typed.
inline const QString kNotANumber =
    QStringLiteral("\"%1\" is not a number. Please type the edge in pixels.");
inline const QString kOutOfRange = QStringLiteral(
    "%1 is too large for an edge. Please type a number between -2147483648 and 2147483647.");

// The tab strip's property editor.
inline const QString kPageIndex = QStringLiteral("Index");
inline const QString kPageCaption = QStringLiteral("Caption:");
inline const QString kPageTabs = QStringLiteral("Tabs:");
inline const QString kPageActiveTab = QStringLiteral("ActiveTab:");

// The status line while an area is dragged: its left and top.
inline const QString kDragStatus = QStringLiteral("Left=%1, Top=%2");

} // namespace ControlsTexts
