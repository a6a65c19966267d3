/*
 * Goes through the areas a skin uses and reports those that are empty, lie wholly or partly off
 * the screen, or overlap another. The list comes from areaSlots, and each area is compared only
 * with those before it, so a pair is reported once, under the later one's member. Empty areas drop
 * out first, since the tests that follow count on left < right and top < bottom. Problems are
 * appended to the caller's vector, and what it already holds stays.
 */
#include "check/area_slots.h"
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "preview/preview_scene.h"

#include <algorithm>
#include <optional>

namespace DocumentChecks {

namespace {

// Kept as text because the several-argument form of QString::arg used below takes strings, not
// numbers.
const QString kScreenWidth = QString::number(PreviewScene::kWidth);
const QString kScreenHeight = QString::number(PreviewScene::kHeight);

bool hasArea(const CRect& r) {
    return r.Left < r.Right && r.Top < r.Bottom;
}

// On both axes the later start must come before the earlier end. The comparison is strict, so
// neighbours may share an edge: 0 to 40 and 40 to 80 give 40 < 40, no overlap.
bool overlap(const CRect& a, const CRect& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

// The first edge, left, top, right, bottom, that lies beyond the screen's:
// the right and bottom edges are not part of an area, so 240 and 269 still
// lie on it.
std::optional<SkinCheck::Edge> edgeBeyond(const CRect& r) {
    using SkinCheck::Edge;
    if (r.Left < 0)
        return Edge::Left;
    if (r.Top < 0)
        return Edge::Top;
    if (r.Right > PreviewScene::kWidth)
        return Edge::Right;
    if (r.Bottom > PreviewScene::kHeight)
        return Edge::Bottom;
    return std::nullopt;
}

// The edge that puts an area wholly off the screen, if one does.
std::optional<SkinCheck::Edge> edgeWhollyOff(const CRect& r) {
    using SkinCheck::Edge;
    if (r.Left >= PreviewScene::kWidth)
        return Edge::Left;
    if (r.Top >= PreviewScene::kHeight)
        return Edge::Top;
    // An area that ends at 0 covers no pixel of the screen, hence <= here where edgeBeyond has <.
    if (r.Right <= 0)
        return Edge::Right;
    if (r.Bottom <= 0)
        return Edge::Bottom;
    return std::nullopt;
}

} // namespace

void areas(const CGlanceway& skin, std::vector<SkinCheck::Problem>& out) {
    const std::vector<AreaSlot> list = areaSlots(skin);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AreaSlot& a = list[i];
        if (!hasArea(a.rect)) {
            // A caption without an area is simply not shown; its own check says so.
            if (!a.caption)
                out.push_back(SkinCheck::edgeProblem(
                    SkinCheck::kAreaSize, CheckTexts::kNoArea.arg(a.name, a.rect.StringVal()),
                    a.member, edgeOfNoArea(a.rect)));
            continue;
        }
        // Has to come before edgeBeyond, which is also true of an area wholly off: one from 250 to
        // 300 would be said only to reach past the right edge.
        if (const auto off = edgeWhollyOff(a.rect))
            out.push_back(
                SkinCheck::edgeProblem(SkinCheck::kAreaOutside,
                                       CheckTexts::kWhollyOffScreen.arg(
                                           a.name, a.rect.StringVal(), kScreenWidth, kScreenHeight),
                                       a.member, *off));
        else if (const auto beyond = edgeBeyond(a.rect))
            out.push_back(
                SkinCheck::edgeProblem(SkinCheck::kAreaOutside,
                                       CheckTexts::kBeyondScreen.arg(a.name, a.rect.StringVal(),
                                                                     kScreenWidth, kScreenHeight),
                                       a.member, *beyond));
        if (!a.drawn)
            continue;
        for (std::size_t j = 0; j < i; ++j) {
            const AreaSlot& b = list[j];
            // Empty areas were skipped above but are still in the list, so b is tested again.
            if (b.drawn && hasArea(b.rect) && overlap(a.rect, b.rect))
                out.push_back(
                    SkinCheck::problem(SkinCheck::kAreaOverlap,
                                       CheckTexts::kOverlap.arg(a.name, a.rect.StringVal(), b.name,
                                                                b.rect.StringVal()),
                                       a.member));
        }
    }
}

} // namespace DocumentChecks
