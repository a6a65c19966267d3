/*
 * Sets up the preview's elements at their opening sizes, grows the row lists and finds the drag
 * handle under a point. The constructor fills the lists through makeRows, which later calls can
 * only lengthen. Raising a border and hit testing share one stacking order, so a raised area's
 * handle also wins where visible handles overlap.
 */
#include "preview/preview_scene.h"

#include "preview/preview_texts.h"

#include <algorithm>

bool SceneBox::setWidth(int v) {
    if (v < 0)
        return false;
    width = v;
    return true;
}

bool SceneBox::setHeight(int v) {
    if (v < 0)
        return false;
    height = v;
    return true;
}

bool SceneBox::contains(QPoint p) const {
    // The right and bottom edges lie outside: left 10 and width 5 take x from 10 to 14, and an
    // empty box holds no point.
    return p.x() >= left && p.x() < left + width && p.y() >= top && p.y() < top + height;
}

bool SceneFont::setSize(double points) {
    // The negated test refuses NaN too, which a plain check for zero or less would let through.
    if (!(points > 0))
        return false;
    size = points;
    return true;
}

namespace {

SceneLabel label(const QString& text, int width, int height) {
    SceneLabel l;
    l.text = text;
    l.box.width = width;
    l.box.height = height;
    return l;
}

} // namespace

PreviewScene::PreviewScene() : layer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
    layer.fill(Qt::transparent);

    lblToolbar = label(QString(), 0, 17);
    lblDate = label(QString(), 0, 17);
    lblAgendaHeading = label(QString(), 0, 17);
    lblAgendaHeading2 = label(QString(), 0, 17);
    lblAgendaHeading3 = label(QString(), 0, 17);

    // Must come before the subject widths below, which index rows made here.
    makeRows(kAgendaRows, kTaskRows, kLauncherCount);
    // The subject labels open at these widths; only the Email view sets them.
    const std::array<int, kTaskRows> subjectWidths{110, 158, 110};
    for (std::size_t i = 0; i < subjectWidths.size(); ++i)
        lblTaskSubject[i].box.width = subjectWidths[i];

    for (Area a : kAreas) {
        if (areaIndex(a) < static_cast<int>(PreviewTexts::kHandleTooltips.size()))
            lblDrag[a].tooltip = PreviewTexts::kHandleTooltips[areaIndex(a)];
    }
}

void PreviewScene::makeRows(std::size_t appointments, std::size_t taskOrMailRows,
                            std::size_t launcher) {
    // Rows are never removed or reset, so existing ones keep their values; growing can move them
    // in memory and leave pointers from labels() dangling.
    const auto grow = [](auto& rows, std::size_t n, const auto& fresh) {
        if (rows.size() < n)
            rows.resize(n, fresh);
    };
    grow(lblAgenda, appointments, label(QString(), 88, 17));
    grow(lblAgendaSubject, appointments, label(QString(), 0, 13));
    grow(lblTask, taskOrMailRows, label(QString(), 31, 17));
    grow(lblTaskSubject, taskOrMailRows, label(QString(), 110, 13));
    grow(lblEmail, taskOrMailRows, label(QString(), 0, 26));
    grow(imgEmail, taskOrMailRows, SceneIcon{});
    grow(imgLauncher, launcher, SceneIcon{});
    grow(lblLauncher, launcher, label(QString(), 100, 17));
}

void PreviewScene::bringBorderToFront(Area a) {
    auto it = std::find(borderOrder_.begin(), borderOrder_.end(), a);
    // Shifts the areas above down one: A B C D with B raised becomes A C D B. An area not in the
    // order would send it + 1 past the end.
    std::rotate(it, it + 1, borderOrder_.end());
}

std::optional<Area> PreviewScene::handleAt(QPoint p) const {
    for (auto it = borderOrder_.rbegin(); it != borderOrder_.rend(); ++it) {
        const SceneHandle& h = lblDrag[*it];
        if (h.visible && h.box.contains(p))
            return *it;
    }
    return std::nullopt;
}

std::vector<const SceneLabel*> PreviewScene::labels() const {
    std::vector<const SceneLabel*> all{&lblToolbar, &lblDate, &lblAgendaHeading, &lblAgendaHeading2,
                                       &lblAgendaHeading3};
    for (const auto* group :
         {&lblAgenda, &lblAgendaSubject, &lblTask, &lblTaskSubject, &lblEmail, &lblLauncher})
        for (const SceneLabel& l : *group)
            all.push_back(&l);
    return all;
}

void PreviewScene::clearLayer() {
    layer.fill(Qt::transparent);
}
