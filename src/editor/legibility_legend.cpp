#include "editor/legibility_legend.h"

#include "editor/editor_texts.h"
#include "preview/legibility_overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

LegibilityLegend::LegibilityLegend(const LegibilityThresholds& thresholds, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("fraLegibilityLegend"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    row->addWidget(new QLabel(EditorTexts::kLegibilityLegendTitle, this));
    const int side = fontMetrics().height() - 4;
    for (const LegendEntry& e : legibilityLegend(thresholds)) {
        QPixmap swatch(side, side);
        swatch.fill(legibilityColour(e.grade));
        auto* square = new QLabel(this);
        square->setPixmap(swatch);
        auto* caption = new QLabel(e.caption, this);
        caption->setObjectName(QStringLiteral("lblLegibility%1").arg(int(e.grade)));
        row->addSpacing(6);
        row->addWidget(square);
        row->addWidget(caption);
    }
    setAccessibleName(EditorTexts::kLegibilityLegendTitle);
}
