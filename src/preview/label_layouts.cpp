#include "preview/label_layouts.h"

#include "preview/label_text.h"
#include "preview/preview_scene.h"

#include <algorithm>
#include <QHashFunctions>
#include <QPainter>

namespace {

// The labels of all five views together are well below this.
constexpr std::size_t kManyLayouts = 512;

} // namespace

std::size_t LabelLayouts::KeyHash::operator()(const Key& k) const {
    return qHashMulti(0, k.text, k.fontName, k.pixelSize, k.bold, k.width, k.align);
}

const QTextLayout& LabelLayouts::layoutFor(const SceneLabel& l) {
    Key key{l.text,      l.font.name, LabelText::pixelSize(l.font),
            l.font.bold, l.box.width, static_cast<int>(l.align)};
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        // Every line is laid out; how many show depends on the box's height.
        it = layouts_.emplace(std::move(key), Kept{LabelText::layOut(l)}).first;
    }
    it->second.frame = frame_;
    return *it->second.layout;
}

void LabelLayouts::draw(QPainter& p, const SceneLabel& l) {
    if (!l.visible || l.text.isEmpty() || l.box.width <= 0 || l.box.height <= 0)
        return;
    const QTextLayout& layout = layoutFor(l);
    const QRect box = l.box.rect();
    const int shown = LabelText::linesShown(layout, box.height());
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
