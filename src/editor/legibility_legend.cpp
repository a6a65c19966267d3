/*
 * Lays out one coloured square and one caption for each entry that legibilityLegend() gives for
 * the thresholds, once, in the constructor; later changes to the thresholds do not reach it.
 */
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
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The square is a little lower than a text line: a font 16 pixels high gives a side of 12.
    const int side = fontMetrics().height() - 4;
    for (const LegendEntry& e : legibilityLegend(thresholds)) {
        QPixmap swatch(side, side);
        swatch.fill(legibilityColour(e.grade));
        auto* square = new QLabel(this);
        square->setPixmap(swatch);
        auto* caption = new QLabel(e.name, this);
        caption->setObjectName(QStringLiteral("lblLegibility%1").arg(int(e.grade)));
        for (QLabel* l : {square, caption})
            l->setToolTip(e.caption());
        row->addWidget(square);
        row->addWidget(caption);
        row->addSpacing(8);
    }
    // The stretch takes the spare width, so the entries stay together at the start of the row.
    row->addStretch(1);
    setAccessibleName(EditorTexts::kLegibilityLegendTitle);
}
