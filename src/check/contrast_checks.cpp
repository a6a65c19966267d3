#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "document/area_members.h"
#include "document/glanceway.h"
#include "document/skin_members.h"
#include "preview/builtin_art.h"
#include "preview/legibility.h"
#include "preview/opened_view.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/preview_texts.h"
#include "preview/scene_renderer.h"
#include "preview/skin_inputs.h"

namespace DocumentChecks {

namespace {

QString rgbOf(const QColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

SkinCheck::Problem lowContrast(const CGlanceway& skin, const LegibilityReading& r,
                               double required) {
    const bool caption = r.area != Area::Main;
    const QString& text = PreviewTexts::kLegibleTextNames[std::size_t(r.text)];
    const QString size = QString::number(LegibilityThresholds::kLargePoints);
    const QString ratio = ratioText(r.contrast.ratio, required);
    const QString worst = ratioText(r.contrast.worstRowRatio, required);
    const QString message =
        CheckTexts::kLowContrast
            .arg(PreviewTexts::kViewCaptions[std::size_t(viewIndex(r.view))], text, rgbOf(r.color),
                 caption ? CheckTexts::kCaptionsArea : CheckTexts::kMainArea,
                 areaRect(skin, r.area).StringVal(), ratio, QString::number(kLegibleShare * 100),
                 QString::number(required),
                 r.points >= LegibilityThresholds::kLargePoints ? CheckTexts::kLargeText.arg(size)
                                                                : CheckTexts::kNormalText.arg(size))
            .arg(r.contrast.worstRow)
            .arg(worst);
    SkinCheck::Problem p = SkinCheck::problem(SkinCheck::kLowContrast, message, r.colorMember);
    p.details = QJsonObject{
        {QStringLiteral("view"), PreviewTexts::kViewCaptions[std::size_t(viewIndex(r.view))]},
        {QStringLiteral("text"), PreviewTexts::kLegibleTextKeys[std::size_t(r.text)]},
        {QStringLiteral("area"), areaMember(r.area, skin.DividedToolbar()).name},
        {QStringLiteral("color"), rgbOf(r.color)},
        {QStringLiteral("ratio"), ratio.toDouble()},
        {QStringLiteral("required"), required},
        {QStringLiteral("worstRow"), r.contrast.worstRow},
        {QStringLiteral("worstRowRatio"), worst.toDouble()}};
    return p;
}

} // namespace

void contrast(const CGlanceway& skin, const QString& workingDirectory,
              const LegibilityThresholds& thresholds, std::vector<SkinCheck::Problem>& out) {
    // Each view on the picture it shows when the skin is opened and the view
    // chosen, with the sample content the editor starts with.  One redraw
    // says which texts show and how: what earlier redraws leave behind
    // (borders, a caption's alignment) changes no text's place, and neither
    // the date nor the locale a picture under a text.  The measure reads the
    // background alone, so the redraw lays the texts out without painting.
    BuiltinArt art;
    PaintEffects painter;
    PictureCache strips;
    const PreviewTools tools{art, painter, strips, nullptr, false};
    // A picture several views show is decoded once.
    PictureCache backgrounds;
    PreviewInputs in = SkinInputs::of(skin, workingDirectory, View::Agenda, false,
                                      QDate(2001, 7, 5), QLocale::c(), SampleChoice{});
    PreviewScene scene;
    LuminanceMap backdrop;
    for (View v : kViews) {
        in.view = v;
        applyBackground(openedBackground(in, v), scene.background, &backgrounds);
        DrawPreview(in, scene, tools);
        backdrop.assign(renderScreen(scene));
        for (const LegibilityReading& r : measureLegibility(in, scene, backdrop, thresholds)) {
            const double required = thresholds.required(r.points);
            if (r.contrast.ratio < required)
                out.push_back(lowContrast(skin, r, required));
        }
    }
}

} // namespace DocumentChecks
