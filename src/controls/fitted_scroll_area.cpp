/*
 * Keeps the scroll area's greatest size equal to its size hint, which follows the size of the
 * widget inside.
 */
#include "controls/fitted_scroll_area.h"

#include <QScrollBar>
#include <QStyle>

FittedScrollArea::FittedScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(false);
}

void FittedScrollArea::widgetResized() {
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMaximumSize(sizeHint());
    updateGeometry();
}

QSize FittedScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    QSize whole(frame, frame);
    if (widget() != nullptr)
        whole += widget()->size();
    // Where the whole may not fit, the scroll bars need their room too.
    if (whole.width() > minimumWidth() || whole.height() > minimumHeight()) {
        // Room for both bars is added even if one direction overflows, as a bar takes space from
        // the other direction.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        whole += QSize(bar, bar);
    }
    return whole;
}
