/*
 * Measures how well the texts a preview scene shows stand out from the screen under them, and
 * turns the ratios into grades and display text. measureLegibility picks one label for each text,
 * which gives the font size and alignment, while the colour comes from the skin; the box is the
 * text's whole area on the surface. Captions are measured on their own area's pixels, the heading
 * and the three priorities on shared pixels of the main area. The scene must already hold the
 * redraw made for the same inputs, since rows are matched to priorities by colour.
 */
#include "preview/legibility.h"

#include "document/area_members.h"
#include "document/glanceway.h"
#include "document/skin_members.h"
#include "preview/color_sets.h"
#include "preview/preview_geometry.h"
#include "preview/preview_inputs.h"
#include "preview/preview_scene.h"
#include "preview/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using PreviewGeometry::toQColor;

// The member of the skin that is this colour object, as dump names it.
QString memberOf(const CGlanceway& skin, const CColor& colour) {
    // Compared by address, not by value, so that two members holding the same colour keep their
    // own names. `colour` must therefore be the object inside `skin`; a copy finds nothing and
    // gives an empty name.
    for (const SkinMember& m : skinMembers())
        if (m.kind == MemberKind::Colour && m.storedAs.isEmpty() && &m.colour(skin) == &colour)
            return m.name;
    return {};
}

bool shows(const SceneLabel& l) {
    return l.visible && !l.text.isEmpty();
}

// The rows of the main area that show, whatever their priority.
std::vector<const SceneLabel*> shownRows(const PreviewScene& scene) {
    // The pointers lead into `scene`, which must outlive the list. The order of the calls below
    // decides which row rowOfColour finds first.
    std::vector<const SceneLabel*> rows;
    const auto add = [&rows](const auto& group) {
        for (const SceneLabel& l : group)
            if (shows(l))
                rows.push_back(&l);
    };
    add(scene.lblAgenda);
    add(scene.lblAgendaSubject);
    add(scene.lblTask);
    add(scene.lblTaskSubject);
    add(scene.lblEmail);
    add(scene.lblLauncher);
    return rows;
}

const SceneLabel* shownHeading(const PreviewScene& scene) {
    for (const SceneLabel* l :
         {&scene.lblAgendaHeading, &scene.lblAgendaHeading2, &scene.lblAgendaHeading3})
        if (shows(*l))
            return l;
    return nullptr;
}

// A row of that colour, which then stands for the priority drawn in it.
const SceneLabel* rowOfColour(const std::vector<const SceneLabel*>& rows, const QColor& c) {
    // Where two priorities share a colour, both find the same first row.
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&c](const SceneLabel* l) { return l->color == c; });
    return it == rows.end() ? nullptr : *it;
}

} // namespace

QRect legibleBox(const CGlanceway& skin, Area a) {
    const auto [L, T, R, B] = PreviewGeometry::edges(areaRect(skin, a));
    if (L >= R || T >= B)
        return {};
    // R and B lie just past the area, while QRect's corners are inclusive: edges 10 and 20 give
    // the columns 10 to 19.
    return QRect(QPoint(L, T), QPoint(R - 1, B - 1))
        .intersected(QRect(0, 0, PreviewScene::kWidth, PreviewScene::kHeight));
}

std::vector<LegibilityReading> measureLegibility(const PreviewInputs& in, const PreviewScene& scene,
                                                 const LegibilityThresholds& thresholds) {
    return measureLegibility(in, scene, LuminanceMap(renderScreen(scene)), thresholds);
}

std::vector<LegibilityReading> measureLegibility(const PreviewInputs& in, const PreviewScene& scene,
                                                 const LuminanceMap& backdrop,
                                                 const LegibilityThresholds& thresholds) {
    const CGlanceway& skin = in.skin;
    const CColorEx& set = currentColorSet(skin, in.view);
    const std::vector<const SceneLabel*> rows = shownRows(scene);

    std::vector<LegibilityReading> readings;
    // The main area's pixels serve its four texts.
    std::optional<AreaPixels> mainArea;
    const auto add = [&](LegibleText text, Area area, const SceneLabel* label,
                         const CColor& colour) {
        if (label == nullptr)
            return;
        LegibilityReading r;
        r.view = in.view;
        r.text = text;
        r.area = area;
        r.box = legibleBox(skin, area);
        if (r.box.isEmpty())
            return;
        r.color = toQColor(colour);
        r.points = label->font.size;
        r.align = label->align;
        r.colorMember = memberOf(skin, colour);
        std::optional<AreaPixels> caption;
        const AreaPixels* on = nullptr;
        if (area == Area::Main) {
            // Filled by the first main text to get here; the later ones have the same box and
            // reuse it.
            if (!mainArea)
                mainArea.emplace(backdrop, r.box);
            on = &*mainArea;
        } else {
            on = &caption.emplace(backdrop, r.box);
        }
        // Where it reads worst matters only where it falls short.
        r.contrast = on->measure(r.color.rgb(), kLegibleShare, false);
        // With the default thresholds a 12-point text at 4.2 falls short of 4.5 and is measured
        // again, while a 14-point text at 4.2 needs only 3 and keeps the first result.
        if (r.contrast.ratio < thresholds.required(r.points))
            r.contrast = on->measure(r.color.rgb());
        readings.push_back(std::move(r));
    };
    add(LegibleText::ToolbarCaption, Area::ToolbarCaption,
        shows(scene.lblToolbar) ? &scene.lblToolbar : nullptr, skin.TextToolbar().Color);
    add(LegibleText::DateCaption, Area::DateCaption,
        shows(scene.lblDate) ? &scene.lblDate : nullptr, skin.TextDate().Color);
    add(LegibleText::Heading, Area::Main, shownHeading(scene), set.Header);
    add(LegibleText::HighPriority, Area::Main, rowOfColour(rows, toQColor(set.High)), set.High);
    add(LegibleText::NormalPriority, Area::Main, rowOfColour(rows, toQColor(set.Normal)),
        set.Normal);
    add(LegibleText::LowPriority, Area::Main, rowOfColour(rows, toQColor(set.Low)), set.Low);
    return readings;
}

Legibility gradeOf(double ratio, double required) {
    if (ratio >= required)
        return Legibility::Clear;
    // With 4.5 required the border lies at 3: a ratio of 3.0 is weak, 2.99 unreadable.
    return ratio >= unreadableBelow(required) ? Legibility::Weak : Legibility::Unreadable;
}

Legibility gradeOf(const LegibilityReading& r, const LegibilityThresholds& t) {
    return gradeOf(r.contrast.ratio, t.required(r.points));
}

QString ratioText(double ratio, double required) {
    double shown = std::round(ratio * 100) / 100;
    // 4.497 against 4.5 would round to 4.50 and seem to pass, so it is cut to 4.49. With the
    // default `required` of 0 the plain rounding stands.
    if (ratio < required && shown >= required)
        shown = std::floor(ratio * 100) / 100;
    return QString::number(shown, 'f', 2);
}

QString thresholdText(double threshold) {
    QString text = QString::number(std::round(threshold * 100) / 100, 'f', 2);
    // The two fixed decimals keep this loop from reaching the whole digits: "10.00" loses its
    // zeros up to the point, then the point, and stays "10".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}
