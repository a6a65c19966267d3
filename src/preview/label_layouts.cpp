#include "preview/label_layouts.h"

#include "preview/preview_scene.h"

#include <algorithm>
#include <QFont>
#include <QHashFunctions>
#include <QPainter>

namespace {

// Point sizes are the device's, at 96 pixels to the inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Beyond this a caption is all clipped anyway, and rasterising giant glyphs
// would only slow the redraw.
constexpr int kMaxPixelSize = 300;
// The labels of all five views together are well below this.
constexpr std::size_t kManyLayouts = 512;

int pixelSizeOf(const SceneFont& f) {
    return std::clamp(static_cast<int>(f.size * kPixelsPerPoint + 0.5), 1, kMaxPixelSize);
}

} // namespace

std::size_t LabelLayouts::KeyHash::operator()(const Key& k) const {
    return qHashMulti(0, k.text, k.fontName, k.pixelSize, k.bold, k.width, k.align);
}

const QTextLayout& LabelLayouts::layoutFor(const SceneLabel& l) {
    Key key{l.text,      l.font.name, pixelSizeOf(l.font),
            l.font.bold, l.box.width, static_cast<int>(l.align)};
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        QFont font(l.font.name);
        font.setPixelSize(key.pixelSize);
        font.setBold(l.font.bold);
        auto layout = std::make_unique<QTextLayout>(l.text, font);
        QTextOption option(l.align | Qt::AlignTop);
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        // Every line is laid out; how many show depends on the box's height,
        // which draw() works out from the lines' own heights.
        layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(l.box.width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        it = layouts_.emplace(std::move(key), Kept{std::move(layout)}).first;
    }
    it->second.frame = frame_;
    return *it->second.layout;
}

void LabelLayouts::draw(QPainter& p, const SceneLabel& l) {
    if (!l.visible || l.text.isEmpty() || l.box.width <= 0 || l.box.height <= 0)
        return;
    const QTextLayout& layout = layoutFor(l);
    const QRect box = l.box.rect();
    qreal y = 0;
    int shown = 0;
    for (; shown < layout.lineCount(); ++shown) {
        const qreal height = layout.lineAt(shown).height();
        if (shown > 0 && y + height > box.height())
            break;
        y += height;
    }
    p.save();
    // A label shows only what fits inside it.
    p.setClipRect(box, Qt::IntersectClip);
    p.setPen(l.color);
    for (int i = 0; i < shown; ++i)
        layout.lineAt(i).draw(&p, box.topLeft());
    p.restore();
}

void LabelLayouts::endFrame() {
    if (layouts_.size() > kManyLayouts)
        std::erase_if(layouts_, [this](const auto& kept) { return kept.second.frame != frame_; });
    ++frame_;
}
