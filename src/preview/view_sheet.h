#pragma once

#include "document/views.h"

#include <array>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// How the sheets of device pictures look: the paper, the ink and the spaces
// between the pictures and their names.
namespace SheetStyle {

inline constexpr int kMargin = 16;     // around the sheet
inline constexpr int kGap = 16;        // between two pictures
inline constexpr int kNameGap = 8;     // between a picture and its name
inline constexpr int kNameHeight = 20; // the line a name stands on
inline const QColor kPaper(246, 246, 246);
inline const QColor kInk(48, 48, 48);

// The font the names are written in.
QFont nameFont();

} // namespace SheetStyle

// The device pictures of a skin's views side by side on one sheet, in view
// order, each with its name centred under it.
QImage viewSheet(const std::array<QImage, kViewCount>& frames,
                 const std::array<QString, kViewCount>& names);
