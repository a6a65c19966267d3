/*
 * Measures how well a colour reads on the preview's current view and shows the ratio behind a
 * square in its grade's colour, with the details in the tooltip.
 */
#include "editor/panels/contrast_label.h"

#include "editor/editor_texts.h"
#include "editor/preview_controller.h"
#include "preview/legibility_overlay.h"
#include "preview/preview_texts.h"

namespace {

const QString& areaName(Area a) {
    if (a == Area::DateCaption)
        return EditorTexts::kContrastDateArea;
    if (a == Area::ToolbarCaption)
        return EditorTexts::kContrastToolbarArea;
    return EditorTexts::kContrastMainArea;
}

} // namespace

ContrastLabel::ContrastLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
}

void ContrastLabel::measure(PreviewController& preview, Area a, const QColor& colour,
                            double points) {
    const QString& view =
        PreviewTexts::kViewCaptions[std::size_t(viewIndex(preview.miCurrentView()))];
    const std::optional<AreaContrast> c = preview.contrastOn(a, colour);
    // Without a measurement there is no ratio to grade, so a dash and a tooltip naming the area
    // and view stand in.
    if (!c) {
        setText(QStringLiteral("\u2013"));
        setToolTip(EditorTexts::kContrastNone.arg(areaName(a), view));
        return;
    }
    const double required = preview.legibilityThresholds().required(points);
    const Legibility grade = gradeOf(c->ratio, required);
    const QString ratio = ratioText(c->ratio, required);
    setText(QStringLiteral("<span style=\"color:%1\">\u25A0</span>&nbsp;%2:1")
                .arg(legibilityColour(grade).name(), ratio));
    // The first arg() fills four place markers in one pass, so a percent sign in a name is not
    // taken for a marker; the later calls take the lowest numbers left.
    setToolTip(EditorTexts::kContrastTip
                   .arg(areaName(a), view, ratio, ratioText(c->worstRowRatio, required))
                   .arg(c->worstRow)
                   .arg(QString::number(required), EditorTexts::kLegibilityGrades[int(grade)]));
    setAccessibleName(ratio + QStringLiteral(":1"));
}
