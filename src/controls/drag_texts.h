#pragma once

#include <QString>

namespace DragTexts {

// The status line while an area is dragged.
inline QString status(int left, int top) {
    return QStringLiteral("Left=%1, Top=%2").arg(left).arg(top);
}

} // namespace DragTexts
