#pragma once

#include "document/areas.h"
#include "document/views.h"

#include <QLabel>

class PreviewController;

// Beside a colour box: the contrast of its colour with the picture under the
// area its text is drawn in, in the view the preview shows, marked in the
// colour of its grade; the tooltip tells the figures.
class ContrastLabel : public QLabel {
    Q_OBJECT

public:
    explicit ContrastLabel(QWidget* parent = nullptr);

    // Measures `colour` in area `a` for text of `points` points.
    void measure(PreviewController& preview, Area a, const QColor& colour, double points);
};
