#include "preview/label_layouts.h"

#include "preview/label_text.h"
#include "preview/preview_scene.h"

#include <algorithm>
#include <cstring>
#include <QHashFunctions>
#include <QPainter>

namespace {

// The labels of all five views together are well below this.
constexpr std::size_t kManyLayouts = 512;

// The picture `p` paints on and how far it moves what it paints, when that
// is a 32-bit picture moved by whole pixels; null otherwise.
QImage* pictureOf(QPainter& p, QPoint& moved) {
    QPaintDevice* device = p.device();
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* picture = static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    if (picture->depth() != 32 || t.type() > QTransform::TxTranslate || t.dx() != int(t.dx()) ||
        t.dy() != int(t.dy()))
        return nullptr;
    moved = QPoint(int(t.dx()), int(t.dy()));
    return picture;
}

bool samePixels(const QImage& picture, const QRect& part, const QImage& kept) {
    const auto bytes = static_cast<std::size_t>(part.width()) * 4;
    for (int y = 0; y < part.height(); ++y)
        if (std::memcmp(picture.constScanLine(part.top() + y) + part.left() * 4,
                        kept.constScanLine(y), bytes) != 0)
            return false;
    return true;
}

void putPixels(QImage& picture, const QRect& part, const QImage& kept) {
    const auto bytes = static_cast<std::size_t>(part.width()) * 4;
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(picture.scanLine(part.top() + y) + part.left() * 4, kept.constScanLine(y),
                    bytes);
}

} // namespace

std::size_t LabelLayouts::KeyHash::operator()(const Key& k) const {
    return qHashMulti(0, k.text, k.fontName, k.pixelSize, k.bold, k.width, k.height, k.align,
                      k.color);
}

LabelLayouts::Kept& LabelLayouts::keptFor(const SceneLabel& l) {
    Key key{l.text,      l.font.name,  LabelText::pixelSize(l.font), l.font.bold,
            l.box.width, l.box.height, static_cast<int>(l.align),    l.color.rgba()};
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        Kept kept;
        kept.layout = LabelText::layOut(l);
        kept.shown = LabelText::linesShown(*kept.layout, l.box.height);
        QRectF ink;
        for (int i = 0; i < kept.shown; ++i)
            ink |= kept.layout->lineAt(i).naturalTextRect();
        // Glyphs reach a little past their advances, and accents above the
        // line: a margin of the font's size takes in all they paint.
        const int margin = key.pixelSize;
        kept.ink = ink.toAlignedRect().adjusted(-margin, -margin, margin, margin) &
                   QRect(0, 0, l.box.width, l.box.height);
        it = layouts_.emplace(std::move(key), std::move(kept)).first;
    }
    it->second.frame = frame_;
    return it->second;
}

void LabelLayouts::draw(QPainter& p, const SceneLabel& l) {
    if (!l.visible || l.text.isEmpty() || l.box.width <= 0 || l.box.height <= 0)
        return;
    Kept& kept = keptFor(l);
    const QRect box = l.box.rect();
    QPoint moved;
    QImage* picture = pictureOf(p, moved);
    // The part of the picture the text can change: its ink, inside the box,
    // the clip and the picture.
    QRect part;
    if (picture != nullptr) {
        QRect reach = kept.ink.translated(box.topLeft());
        if (p.hasClipping())
            reach &= p.clipBoundingRect().toAlignedRect();
        part = reach.translated(moved) & picture->rect();
        if (part.isEmpty())
            return;
        const QRect inBox = part.translated(-moved - box.topLeft());
        if (inBox == kept.drawn && samePixels(*picture, part, kept.under)) {
            putPixels(*picture, part, kept.over);
            return;
        }
        kept.drawn = inBox;
        kept.under = picture->copy(part);
    }
    p.save();
    // A label shows only what fits inside it.
    p.setClipRect(box, Qt::IntersectClip);
    p.setPen(l.color);
    for (int i = 0; i < kept.shown; ++i)
        kept.layout->lineAt(i).draw(&p, box.topLeft());
    p.restore();
    if (picture != nullptr)
        kept.over = picture->copy(part);
}

void LabelLayouts::endFrame() {
    if (layouts_.size() > kManyLayouts)
        std::erase_if(layouts_, [this](const auto& kept) { return kept.second.frame != frame_; });
    ++frame_;
}
