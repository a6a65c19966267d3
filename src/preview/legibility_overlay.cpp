/*
 * Draws legibility readings over a rendered frame, and the legend that explains their colours.
 * drawLegibility first reduces the readings to one per area, then paints that area's outline,
 * worst-row mark and ratio tag in the colour of its grade. The legend takes its colours from the
 * same legibilityColour and its numbers from the thresholds it is given, so it matches the picture
 * only when both get the same thresholds. Areas are painted in surface coordinates, shifted down
 * to where the surface starts in the frame.
 */
#include "preview/legibility_overlay.h"

#include "preview/contrast_ratio.h"
#include "preview/preview_texts.h"

#include <map>
#include <QFont>
#include <QPainter>

namespace {

constexpr int kLine = 2;       // the outline's width, around the area
constexpr int kTagPixels = 9;  // the tag's font
constexpr int kMarkLength = 6; // the worst row's mark

// How far a text falls short of what it needs: below 1 it fails.
double standing(const LegibilityReading& r, const LegibilityThresholds& t) {
    // Measured against its own need, a small text at 4.0 of 4.5 (0.89) counts as worse than a
    // large one at 2.7 of 3 (0.90), though its ratio is higher.
    return r.contrast.ratio / t.required(r.points);
}

QFont tagFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kTagPixels);
    font.setBold(true);
    return font;
}

// Black or white, whichever stands out more from `background`.
QColor inkOn(const QColor& background) {
    const QRgb c = background.rgb();
    return ContrastRatio::of(c, qRgb(0, 0, 0)) >= ContrastRatio::of(c, qRgb(255, 255, 255))
               ? Qt::black
               : Qt::white;
}

// Around the area, so that its text stays whole, with a dark edge outside
// the colour that keeps it seen on light pictures.
void outline(QPainter& p, const QRect& box, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width, hence the `i -
    // 1`: around the columns 10 to 19 the lines fall on 9 and 20, then on 8 and 21.
    for (int i = 1; i <= kLine; ++i) {
        p.setPen(QPen(colour, 1));
        p.drawRect(box.adjusted(-i, -i, i - 1, i - 1));
    }
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawRect(box.adjusted(-kLine - 1, -kLine - 1, kLine, kLine));
}

// The ratio in a tag at the top of the area, at the end its text leaves free.
void tag(QPainter& p, const LegibilityReading& r, const QColor& colour, const QString& text) {
    const QFontMetrics metrics(p.font());
    const int width = metrics.horizontalAdvance(text) + 4;
    // Cut to the area's height, so that the tag does not run below a low area.
    const int height = std::min(metrics.height(), r.box.height());
    // Only right-aligned text moves the tag to the left; centred text keeps it at the right.
    const bool atLeft = (r.align & Qt::AlignRight) != 0;
    const QRect place(atLeft ? r.box.left() : r.box.right() + 1 - width, r.box.top(), width,
                      height);
    p.fillRect(place, colour);
    p.setPen(inkOn(colour));
    p.drawText(place, Qt::AlignCenter, text);
}

} // namespace

QColor legibilityColour(Legibility grade) {
    switch (grade) {
    case Legibility::Clear:
        return QColor(40, 170, 70);
    case Legibility::Weak:
        return QColor(240, 170, 0);
    case Legibility::Unreadable:
        // Left to the return below, so that every path gives a colour.
        break;
    }
    return QColor(225, 30, 40);
}

void drawLegibility(QImage& frame, const std::vector<LegibilityReading>& readings,
                    const LegibilityThresholds& thresholds, int surfaceTop) {
    // The worst text of each area speaks for it.
    std::map<int, const LegibilityReading*> worst;
    for (const LegibilityReading& r : readings) {
        // A new slot starts as null, and the reference lets the assignment below fill it in the
        // map. On equal standing the earlier reading stays.
        const LegibilityReading*& held = worst[areaIndex(r.area)];
        if (held == nullptr || standing(r, thresholds) < standing(*held, thresholds))
            held = &r;
    }
    QPainter p(&frame);
    p.translate(0, surfaceTop);
    // Set after the shift, so the clip is in surface coordinates. Outlines reach three pixels
    // outside their area and would otherwise paint above the surface.
    p.setClipRect(QRect(0, 0, frame.width(), frame.height() - surfaceTop));
    p.setFont(tagFont());
    for (const auto& [area, r] : worst) {
        const double required = thresholds.required(r->points);
        const Legibility grade = gradeOf(*r, thresholds);
        const QColor colour = legibilityColour(grade);
        outline(p, r->box, colour);
        if (grade != Legibility::Clear && r->contrast.worstRow >= 0)
            p.fillRect(QRect(r->box.left(), r->contrast.worstRow, kMarkLength, 1), colour);
        tag(p, *r, colour, ratioText(r->contrast.ratio, required));
    }
}

QString LegendEntry::caption() const {
    return PreviewTexts::kLegendEntry.arg(name, meaning);
}

std::array<LegendEntry, 3> legibilityLegend(const LegibilityThresholds& t) {
    const auto n = [](double v) { return thresholdText(v); };
    const auto& names = PreviewTexts::kLegibilityGrades;
    // With 4.5 and 3 as thresholds, weak spans 3 to 4.5 for normal text and 2 to 3 for large text.
    return {LegendEntry{Legibility::Clear, names[0],
                        PreviewTexts::kLegibilityClear.arg(n(t.normal), n(t.large))},
            LegendEntry{Legibility::Weak, names[1],
                        PreviewTexts::kLegibilityWeak.arg(n(unreadableBelow(t.normal)), n(t.normal),
                                                          n(unreadableBelow(t.large)), n(t.large))},
            LegendEntry{Legibility::Unreadable, names[2],
                        PreviewTexts::kLegibilityUnreadable.arg(n(unreadableBelow(t.normal)),
                                                                n(unreadableBelow(t.large)))}};
}

void drawLegibilityLegend(QPainter& p, const QRect& box, const LegibilityThresholds& thresholds) {
    const QFontMetrics metrics(p.font());
    const int swatch = std::min(box.height(), metrics.height()) - 2;
    int x = box.left();
    for (const LegendEntry& e : legibilityLegend(thresholds)) {
        const QRect square(x, box.center().y() - swatch / 2, swatch, swatch);
        p.fillRect(square, legibilityColour(e.grade));
        // A swatch of 10 pixels at x = 0 puts its caption at 15, and a caption 40 pixels wide then
        // puts the next swatch at 75.
        x = square.right() + 1 + swatch / 2;
        const QString caption = e.caption();
        const int width = metrics.horizontalAdvance(caption);
        p.drawText(QRect(x, box.top(), width, box.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   caption);
        x += width + 2 * swatch;
    }
}
