#include "preview/label_text.h"

#include "preview/preview_scene.h"

#include <algorithm>
#include <cmath>
#include <QTextLine>

namespace LabelText {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Beyond this a caption is all clipped anyway, and rasterising giant glyphs
// would only slow the redraw.
constexpr int kMaxPixelSize = 300;

} // namespace

int pixelSize(const SceneFont& f) {
    return std::clamp(static_cast<int>(f.size * kPixelsPerPoint + 0.5), 1, kMaxPixelSize);
}

QFont font(const SceneFont& f) {
    QFont font(f.name);
    font.setPixelSize(pixelSize(f));
    font.setBold(f.bold);
    return font;
}

std::unique_ptr<QTextLayout> layOut(const SceneLabel& l) {
    auto layout = std::make_unique<QTextLayout>(l.text, font(l.font));
    QTextOption option(l.align | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(l.box.width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

int linesShown(const QTextLayout& layout, int height) {
    // A wrapped line that does not fit whole is left out: fonts that stand
    // in for the device's run their lines closer, and a peeking half line
    // would look like a fault.
    qreal y = 0;
    int shown = 0;
    for (; shown < layout.lineCount(); ++shown) {
        const qreal h = layout.lineAt(shown).height();
        if (shown > 0 && y + h > height)
            break;
        y += h;
    }
    return shown;
}

QRect drawnText(const SceneLabel& l) {
    if (!l.visible || l.text.isEmpty() || l.box.width <= 0 || l.box.height <= 0)
        return {};
    const std::unique_ptr<QTextLayout> layout = layOut(l);
    QRectF text;
    for (int i = 0, n = linesShown(*layout, l.box.height); i < n; ++i)
        text |= layout->lineAt(i).naturalTextRect();
    const QRect box = l.box.rect();
    return text.translated(box.topLeft()).toAlignedRect() & box;
}

int oneLineWidth(const SceneLabel& l) {
    QTextLayout layout(l.text, font(l.font));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    return line.isValid() ? static_cast<int>(std::ceil(line.naturalTextWidth())) : 0;
}

} // namespace LabelText
