#include "preview/draw_preview.h"

#include "document/area_members.h"
#include "document/builtin_strips.h"
#include "document/glanceway.h"
#include "document/skin_numbers.h"
#include "preview/builtin_art.h"
#include "preview/cell_painter.h"
#include "preview/color_sets.h"
#include "preview/date_formats.h"
#include "preview/picture_cache.h"
#include "preview/preview_geometry.h"
#include "preview/preview_texts.h"
#include "preview/sample_content.h"
#include "preview/sample_days.h"
#include "preview/sample_sets.h"
#include "preview/strip_resolver.h"

namespace {

using PreviewGeometry::toQColor;

// Borders take a rectangle's corner and size; an inverted rectangle's
// negative size is refused and the border keeps its old size.
void placeBorder(SceneBorder& border, const CRect& r) {
    const auto [L, T, R, B] = PreviewGeometry::edges(r);
    border.box.setLeft(L);
    border.box.setTop(T);
    border.box.setWidth(R - L);
    border.box.setHeight(B - T);
}

// Puts an area's border on the rectangle the area stands on.
void placeArea(PreviewScene& scene, const CGlanceway& skin, Area a) {
    placeBorder(scene.shpBorder[a], areaRect(skin, a));
}

bool hasArea(const CRect& r) {
    return r.Left < r.Right && r.Top < r.Bottom;
}

void styleCaption(SceneLabel& label, const CText& text) {
    label.color = toQColor(text.Color);
    // Only an upper-case "B" means bold.
    label.font.bold = text.FontWeight == QLatin1String("B");
    label.font.setSize(text.FontSize);
    label.font.name = text.FontName;
    const QString align = text.Align.toUpper();
    if (align == QLatin1String("LEFT"))
        label.align = Qt::AlignLeft;
    else if (align == QLatin1String("CENTER"))
        label.align = Qt::AlignHCenter;
    else if (align == QLatin1String("RIGHT"))
        label.align = Qt::AlignRight;
    // Any other word leaves the alignment as the last redraw set it.
}

void moveCaption(SceneLabel& label, const CRect& r) {
    const auto [L, T, R, B] = PreviewGeometry::edges(r);
    label.box.setLeft(L);
    label.box.setTop(T);
    label.box.setWidth(R - L);
    label.visible = true;
}

void showBorders(const PreviewInputs& in, PreviewScene& scene) {
    const QColor colour = toQColor(in.skin.ColorNormal());
    for (Area a : kAreas) {
        SceneBorder& b = scene.shpBorder[a];
        b.color = colour;
        b.visible = in.showBorders && (!isDividedToolbarButton(a) || in.skin.DividedToolbar());
    }
}

void mainToolbar(const PreviewInputs& in, PreviewScene& scene, const PreviewTools& tools,
                 const QImage& strip) {
    const CGlanceway& skin = in.skin;
    const int w = skin.ImagesToolbarWidth();
    const int h = skin.ImagesToolbarHeight();
    // The strip holds n buttons in the current view's look, then the same n
    // in the look of the other views.  Without a cell width there are no
    // buttons to count, and none are painted.
    const int n = w > 0 ? static_cast<int>(SkinNumbers::roundHalfEven(
                              static_cast<double>(strip.width()) / 2.0 / w))
                        : 0;
    const CellPainter cells(tools.painter, scene.layer, strip, w, h);
    // Button i is the view numbered i; the current view's shows as current.
    const auto cellFor = [&](int i) { return i == viewIndex(in.view) ? i : i + n; };

    if (!skin.DividedToolbar()) {
        const auto [L, T, R, B] = PreviewGeometry::edges(skin.RectToolbar1());
        for (int i = 0; i < n; ++i) {
            const qint64 x = qint64(L) + qint64(i) * w;
            if (x > PreviewScene::kWidth)
                break; // the rest lies off the surface
            cells.paint(cellFor(i), static_cast<int>(x), T);
        }
        placeArea(scene, skin, Area::Toolbar);
        return;
    }
    // One button per view, each on its own rectangle; the Agenda button's
    // border is the main toolbar's.
    for (View v : kViews) {
        const Area button = toolbarButtonArea(v);
        const auto [L, T, R, B] = PreviewGeometry::edges(areaRect(skin, button));
        if (n > 0)
            cells.paint(cellFor(viewIndex(v)), L, T);
        placeArea(scene, skin, button);
    }
}

void secondToolbarAndPageSelect(const PreviewInputs& in, PreviewScene& scene,
                                const PreviewTools& tools) {
    const CGlanceway& skin = in.skin;
    {
        const QImage strip = stripFor(tools, in.secondBarBox, in.workingDirectory,
                                      BuiltinStrips::kToolFile, &BuiltinArt::SecondBarStrip);
        const int w = skin.ImagesSecondBarWidth();
        const CellPainter cells(tools.painter, scene.layer, strip, w, skin.ImagesSecondBarHeight());
        const auto [L, T, R, B] = PreviewGeometry::edges(skin.RectToolbar2());
        cells.paint(0, L, T);
        if (in.view != View::Launcher) {
            cells.paint(7, L + w, T);
            cells.paint(9, L + 2 * w, T);
        }
        placeArea(scene, skin, Area::SecondBar);
    }
    {
        const QImage strip = stripFor(tools, in.pageSelectBox, in.workingDirectory,
                                      BuiltinStrips::kPageFile, &BuiltinArt::PageSelectStrip);
        const int w = skin.ImagesPageSelectWidth();
        const CellPainter cells(tools.painter, scene.layer, strip, w,
                                skin.ImagesPageSelectHeight());
        const auto [L, T, R, B] = PreviewGeometry::edges(skin.RectPageSelect());
        if (in.view == View::Agenda) {
            cells.paint(0, L, T);
            cells.paint(16, L + w, T);
            cells.paint(2, L + 2 * w, T);
        } else {
            // Tasks and Launcher: page 1 of several, the digit over the square.
            cells.paint(3, L, T);
            cells.paint(1, L + w, T);
            cells.paint(6, L + w, T);
            cells.paint(2, L + 2 * w, T);
        }
        placeArea(scene, skin, Area::PageSelect);
    }
}

void dateCaption(const PreviewInputs& in, QDate today, PreviewScene& scene) {
    const CText& text = in.skin.TextDate();
    SceneLabel& label = scene.lblDate;
    label.text = DateFormats::longDate(today, in.locale);
    SceneBorder& border = scene.shpBorder[Area::DateCaption];
    if (hasArea(text.Location)) {
        moveCaption(label, text.Location);
        placeBorder(border, text.Location);
    } else {
        label.visible = false;
        border.visible = false;
        border.box.setTop(500); // below the surface
    }
    styleCaption(label, text);
}

} // namespace

QImage stripFor(const PreviewTools& tools, const QString& boxText, const QString& workingDirectory,
                const QString& defaultFileName, const QImage& (BuiltinArt::*builtin)() const) {
    if (!tools.paints)
        return QImage();
    return StripResolver::resolve(boxText, workingDirectory, defaultFileName, tools.art, builtin,
                                  tools.strips);
}

void DrawPreview(const PreviewInputs& in, PreviewScene& scene, const PreviewTools& tools) {
    const CGlanceway& skin = in.skin;

    for (SceneIcon& icon : scene.imgLauncher)
        icon.visible = false;
    for (SceneLabel& name : scene.lblLauncher)
        name.visible = false;
    showBorders(in, scene);
    const CColorEx& colors = currentColorSet(skin, in.view);
    if (tools.paints)
        scene.clearLayer();

    const QImage toolbar = stripFor(tools, in.toolbarBox, in.workingDirectory,
                                    BuiltinStrips::kToolFile, &BuiltinArt::ToolbarStrip);
    mainToolbar(in, scene, tools, toolbar);

    // Email and My Glance have neither; their borders stay where the last
    // view that had them put them.
    if (in.view != View::Email && in.view != View::MyGlance)
        secondToolbarAndPageSelect(in, scene, tools);

    // The sample set may show another day than today.
    const SampleSet& set = sampleSet(in.sample.set);
    const QDate today = tools.days != nullptr ? tools.days->dayOf(set, in.today, in.locale)
                                              : sampleDay(set, in.today, in.locale);
    const SampleContent::Context ctx{in, scene, tools, colors, set, today};
    scene.lblToolbar.text = PreviewTexts::kViewCaptions[viewIndex(in.view)];
    if (in.view == View::Launcher)
        SampleContent::layOutLauncher(ctx);

    const CText& caption = skin.TextToolbar();
    if (hasArea(caption.Location))
        moveCaption(scene.lblToolbar, caption.Location);
    else
        scene.lblToolbar.visible = false;
    styleCaption(scene.lblToolbar, caption);

    // The option button itself is the device's; only its border is shown.
    placeArea(scene, skin, Area::OptionButton);
    placeArea(scene, skin, Area::ToolbarCaption);

    dateCaption(in, today, scene);
    SampleContent::drawMainArea(ctx);
    placeArea(scene, skin, Area::Main);
    SampleContent::showGroupsForView(scene, in.view);

    for (Area a : kAreas) {
        scene.lblDrag[a].box = scene.shpBorder[a].box;
        scene.lblDrag[a].visible = scene.shpBorder[a].visible;
    }
}
