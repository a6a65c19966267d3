#include "check/area_slots.h"
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "preview/preview_scene.h"

#include <algorithm>

namespace DocumentChecks {

namespace {

const QString kScreenWidth = QString::number(PreviewScene::kWidth);
const QString kScreenHeight = QString::number(PreviewScene::kHeight);

bool hasArea(const CRect& r) {
    return r.Left < r.Right && r.Top < r.Bottom;
}

bool overlap(const CRect& a, const CRect& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

// Edges at or beyond the screen's: the right and bottom edges are not part
// of an area, so 240 and 269 still lie on it.
bool reachesBeyond(const CRect& r) {
    return r.Left < 0 || r.Top < 0 || r.Right > PreviewScene::kWidth ||
           r.Bottom > PreviewScene::kHeight;
}

bool whollyOff(const CRect& r) {
    return r.Right <= 0 || r.Bottom <= 0 || r.Left >= PreviewScene::kWidth ||
           r.Top >= PreviewScene::kHeight;
}

} // namespace

void areas(const CGlanceway& skin, std::vector<SkinCheck::Problem>& out) {
    const std::vector<AreaSlot> list = areaSlots(skin);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AreaSlot& a = list[i];
        if (!hasArea(a.rect)) {
            // A caption without an area is simply not shown; its own check says so.
            if (!a.caption)
                out.push_back(SkinCheck::problem(
                    SkinCheck::kAreaSize, CheckTexts::kNoArea.arg(a.name, a.rect.StringVal()),
                    a.member));
            continue;
        }
        if (whollyOff(a.rect))
            out.push_back(
                SkinCheck::problem(SkinCheck::kAreaOutside,
                                   CheckTexts::kWhollyOffScreen.arg(a.name, a.rect.StringVal(),
                                                                    kScreenWidth, kScreenHeight),
                                   a.member));
        else if (reachesBeyond(a.rect))
            out.push_back(
                SkinCheck::problem(SkinCheck::kAreaOutside,
                                   CheckTexts::kBeyondScreen.arg(a.name, a.rect.StringVal(),
                                                                 kScreenWidth, kScreenHeight),
                                   a.member));
        if (!a.drawn)
            continue;
        for (std::size_t j = 0; j < i; ++j) {
            const AreaSlot& b = list[j];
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
