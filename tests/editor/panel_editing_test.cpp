// Editing through the Areas, Text and Main Text panels, the View buttons,
// Borders and Auto Preserve, area highlighting and dragging on the preview.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "controls/uc_rect.h"
#include "editor/panels/color_box.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"
#include "preview/preview_geometry.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// A window on a copy of the example skin, with the area borders shown.
struct EditingWindow : ExampleWindow {
    ucRect* editor(const char* name) { return w.rectEditor(QString::fromLatin1(name)); }
    // The user chooses entry `text` of a pick list.
    void choose(const char* list, const QString& text) {
        // QComboBox emits activated for a user's pick, even of the entry already chosen, but not
        // for setCurrentIndex. It is emitted by hand so that the panel's handler runs in both
        // cases. The text must be in the list: findText gives -1 otherwise, and the list would be
        // left with no choice.
        auto* box = find<QComboBox>(list);
        box->setFocus();
        const int index = box->findText(text);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    const SceneBorder& border(Area area) { return w.preview().scene().shpBorder[area]; }
    // Read from the skin at the time of the call and converted to QColor, so that they compare
    // directly with a border's colour.
    QColor high() { return PreviewGeometry::toQColor(w.state().skin().ColorHigh()); }
    QColor normal() { return PreviewGeometry::toQColor(w.state().skin().ColorNormal()); }
};

// Mouse events on the preview with the left button held between press and
// release.
void mouse(QWidget* w, QEvent::Type type, QPoint pos) {
    // Qt reports a move with no button of its own, and the one held down in the buttons state. A
    // release names the left button but no longer counts it as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack and the caller can
    // check the outcome at once.
    QApplication::sendEvent(w, &e);
}

// Drags area `area` of the preview so that its corner lands at `corner`.
void drag(EditingWindow& e, Area area, QPoint corner) {
    auto* preview = e.find<PreviewWidget>("picSkin");
    const SceneBox& handle = e.w.preview().scene().lblDrag[area].box;
    // The pointer takes the handle 3 pixels inside its corner, and the same offset is added to the
    // drop point, so the area's corner lands at `corner` and not the pointer. With a handle at
    // (10, 40) and a corner of (0, 30), the pointer goes from (13, 43) to (3, 33) on the surface.
    const QPoint grab(3, 3);
    // Scene boxes count from the surface, mouse positions from the widget, whose surface starts
    // kSurfaceTop further down.
    const QPoint surface(0, SceneRenderer::kSurfaceTop);
    const QPoint start = surface + QPoint(handle.left, handle.top) + grab;
    mouse(preview, QEvent::MouseButtonPress, start);
    mouse(preview, QEvent::MouseMove, start + QPoint(3, 0)); // past the threshold
    mouse(preview, QEvent::MouseMove, surface + corner + grab);
    mouse(preview, QEvent::MouseButtonRelease, surface + corner + grab);
}

} // namespace

// The tab's index is also the index of its page in the stack. Auto Preserve is expected at 2 and
// 3, the two panels with rectangles or captions to edit.
TEST(PanelEditing, TabsBringTheirPanelAndAutoPreserveOnlyOnAreasAndText) {
    EditingWindow e;
    auto* sections = e.find<QStackedWidget>("picSection");
    for (int tab : {0, 1, 2, 3, 4}) {
        e.showPanel(tab);
        EXPECT_EQ(sections->currentIndex(), tab);
        EXPECT_EQ(e.w.tools().isEnabled(Id::kAutoPreserve), tab == 2 || tab == 3) << tab;
    }
    auto* areas = e.find<LightTab>("tabAreas");
    auto* sub = e.find<QStackedWidget>("picAreas");
    // Tab 1 comes first so that the return to tab 0 is a real change of page.
    areas->SetActiveTab(1);
    EXPECT_EQ(sub->currentWidget()->objectName(), u"picAreas1"_s);
    areas->SetActiveTab(0);
    EXPECT_EQ(sub->currentWidget()->objectName(), u"picAreas0"_s);
}

// typeEdge commits what it types, so the skin has the value at once. The example's main area is
// (5, 45, 235, 265): a top of 50 is 5 further down, and the bottom goes from 265 to 270 with it.
TEST(PanelEditing, TypedEdgesGoIntoTheSkinAndTheFile) {
    EditingWindow e;
    e.showPanel(2);
    typeEdge(e.editor("ucRectMain"), RectEdge::Top, u"50"_s);
    EXPECT_TRUE(e.w.state().DataChanged());
    EXPECT_EQ(e.w.state().skin().RectMain().Top, 50);
    // Auto Preserve is on: the bottom keeps the height.
    EXPECT_EQ(e.w.state().skin().RectMain().Bottom, 270);
    // saved() saves the skin and gives back what the file then holds, so this also checks the way
    // through the file.
    EXPECT_EQ(e.saved().RectMain(), CRect(5, 50, 235, 270));
}

// Save takes what is typed and not committed yet, and leaves the focus where
// the user typed.
TEST(PanelEditing, SavingTakesATypedEdgeAndLeavesTheFocusInItsBox) {
    EditingWindow e;
    e.showPanel(2);
    // typeIntoEdge leaves the text uncommitted, unlike typeEdge, and the skin still has the old 5.
    QLineEdit* box = typeIntoEdge(e.editor("ucRectMain"), RectEdge::Left, u"9"_s);
    ASSERT_EQ(e.w.state().skin().RectMain().Left, 5) << "not taken yet";
    // This call does the saving, so the checks of the change flag and the focus have to come after
    // it.
    EXPECT_EQ(e.saved().RectMain().Left, 9);
    EXPECT_FALSE(e.w.state().DataChanged());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(e.h.prompter.shown().isEmpty());
}

// A value typed and not committed yet is a change like any other: New, Open
// and closing the window ask to save it.
TEST(PanelEditing, ATypedEdgeIsAskedAboutBeforeTheSkinIsDropped) {
    for (const QString& tool : {Id::kNew, Id::kOpen, Id::kExit}) {
        SCOPED_TRACE(tool.toStdString());
        EditingWindow e;
        e.showPanel(2);
        typeIntoEdge(e.editor("ucRectMain"), RectEdge::Left, u"9"_s);
        // The answer is queued before the click because the question is asked and answered while
        // toolClicked runs.
        e.h.prompter.queue(PromptAnswer::Cancel);
        e.w.toolClicked(tool);
        ASSERT_EQ(e.h.prompter.shown().size(), 1);
        EXPECT_EQ(e.h.prompter.shown()[0].title, u"Save Skin?"_s);
        EXPECT_TRUE(e.w.isVisible());
        EXPECT_EQ(e.w.state().skin().SkinName(), u"Aurora"_s);
        // Cancel keeps the skin open but does not take back the edge: the 9 was committed before
        // the question was asked.
        EXPECT_EQ(e.w.state().skin().RectMain().Left, 9);
    }
}

TEST(PanelEditing, DividingTheToolbarSwapsTheEditors) {
    EditingWindow e;
    e.showPanel(2);
    // click() acts as the user does and flips the box, so the second click below undoes the first.
    // The whole toolbar's editor and those of its five buttons are enabled in turn, never
    // together.
    auto* divide = e.find<QCheckBox>("chkDivideToolbar");
    divide->click();
    EXPECT_TRUE(e.w.state().skin().DividedToolbar());
    EXPECT_TRUE(e.w.state().DataChanged());
    EXPECT_FALSE(e.editor("ucRectToolbar")->isEnabled());
    for (const char* n :
         {"ucRectAgenda", "ucRectMail", "ucRectTasks", "ucRectLauncher", "ucRectMyGlance"})
        EXPECT_TRUE(e.editor(n)->isEnabled()) << n;
    divide->click();
    EXPECT_TRUE(e.editor("ucRectToolbar")->isEnabled());
    EXPECT_FALSE(e.editor("ucRectMail")->isEnabled());
}

TEST(PanelEditing, CaptionListsChangeRules) {
    EditingWindow e;
    e.showPanel(3);
    // The alignment it has already changes nothing.
    e.choose("cboDateAlign", u"Left"_s);
    EXPECT_FALSE(e.w.state().DataChanged());
    e.choose("cboDateAlign", u"Center"_s);
    EXPECT_TRUE(e.w.state().DataChanged());
    EXPECT_EQ(e.w.state().skin().TextDate().Align, u"Center"_s);
    // The size and weight it has already change nothing either.
    const CGlanceway afterAlign = e.saved();
    EXPECT_EQ(afterAlign.TextDate().Align, u"Center"_s);
    // saved() above has cleared the change flag, so a flag set from here on would come from this
    // pick.
    e.choose("cboDateFontSize", QString::number(afterAlign.TextDate().FontSize));
    EXPECT_FALSE(e.w.state().DataChanged());
    e.choose("cboTbFontWeight", afterAlign.TextToolbar().FontWeight);
    EXPECT_FALSE(e.w.state().DataChanged());
    // Both picks go into one save, which shows that the second does not put back the first.
    e.choose("cboTbFontSize", u"12"_s);
    e.choose("cboTbFontWeight", u"N"_s);
    const CGlanceway skin = e.saved();
    EXPECT_EQ(skin.TextToolbar().FontSize, 12);
    EXPECT_EQ(skin.TextToolbar().FontWeight, u"N"_s);
}

TEST(PanelEditing, FocusHighlightsTheAreaOfTheControl) {
    EditingWindow e;
    // The highlight is read from the borders' colours, so the borders are turned on first.
    e.w.toolClicked(Id::kBorders);
    e.showPanel(2);
    // The Agenda editor is disabled until the toolbar is divided, and a disabled box cannot take
    // the focus.
    e.find<QCheckBox>("chkDivideToolbar")->click();
    e.find<LightTab>("tabAreas")->SetActiveTab(1);
    // The Agenda button shares the whole toolbar's area.
    e.editor("ucRectAgenda")->box(RectEdge::Left)->setFocus();
    // Runs what the focus change may have left queued before the colours are read.
    QApplication::processEvents();
    EXPECT_EQ(e.border(Area::Toolbar).color, e.high());
    // The highlighted area is also expected last in the border order, not just in the other
    // colour.
    EXPECT_EQ(e.w.preview().scene().borderOrder().back(), Area::Toolbar);

    e.find<LightTab>("tabAreas")->SetActiveTab(0);
    e.editor("ucRectMain")->box(RectEdge::Left)->setFocus();
    QApplication::processEvents();
    // Moving the focus must put the earlier area back to the normal colour, so that two are not
    // highlighted at once.
    EXPECT_EQ(e.border(Area::Toolbar).color, e.normal());
    EXPECT_EQ(e.border(Area::Main).color, e.high());
    EXPECT_EQ(e.w.preview().scene().borderOrder().back(), Area::Main);

    // A change redraws, and the highlight stays.
    typeEdge(e.editor("ucRectMain"), RectEdge::Left, u"6"_s);
    EXPECT_EQ(e.border(Area::Main).color, e.high());

    e.showPanel(3);
    e.find<QComboBox>("cboTbAlign")->setFocus();
    QApplication::processEvents();
    // A list on the Text panel stands for the caption's area, which is separate from the toolbar's
    // own.
    EXPECT_EQ(e.border(Area::ToolbarCaption).color, e.high());
    EXPECT_EQ(e.border(Area::Main).color, e.normal());
}

TEST(PanelEditing, ColourBoxesWriteTheSetOfTheTabShown) {
    EditingWindow e;
    e.showPanel(4);
    auto* tabs = e.find<LightTab>("LightTab2");
    tabs->SetActiveTab(2); // Mail
    // Choosing a tab also turns the preview to that view, so the colours being edited are the ones
    // seen.
    EXPECT_EQ(e.w.preview().miCurrentView(), View::Email);
    // Both are copies taken before the edit. They show that picking a colour for Mail neither
    // switches the view's own colours on or off nor reaches the set for all views.
    const bool defined = e.w.state().skin().ColorExMail().HasBeenDefined;
    const CColorEx allViews = e.w.state().skin().ColorExNormal();
    e.h.dialogs.chooseColor(0xC08040); // red 64, green 128, blue 192
    e.find<ColorBox>("picColorHigh")->clicked();
    EXPECT_EQ(e.w.state().skin().ColorExMail().High, CColor(64, 128, 192));
    EXPECT_EQ(e.w.state().skin().ColorExMail().HasBeenDefined, defined);
    EXPECT_EQ(e.w.state().skin().ColorExNormal(), allViews);
    EXPECT_EQ(e.find<ColorBox>("picColorHigh")->color(), QColor(64, 128, 192));
    EXPECT_TRUE(e.w.state().DataChanged());
    EXPECT_EQ(e.saved().ColorExMail().High, CColor(64, 128, 192));

    // The flag is unset after saved(), so a cancelled colour dialog is all that could set it here.
    e.h.dialogs.cancel();
    e.find<ColorBox>("picColorLow")->clicked();
    EXPECT_FALSE(e.w.state().DataChanged());
}

TEST(PanelEditing, EnablingAViewsOwnColours) {
    EditingWindow e;
    e.showPanel(4);
    auto* tabs = e.find<LightTab>("LightTab2");
    auto* enable = e.find<QCheckBox>("chkEnableColors");
    auto* box = e.find<ColorBox>("picColorHeading");
    EXPECT_FALSE(enable->isVisible()) << "no check box on (All Views)";
    EXPECT_TRUE(box->isVisible());

    tabs->SetActiveTab(1); // Agenda, not defined by the example
    ASSERT_FALSE(e.w.state().skin().ColorExAgenda().HasBeenDefined);
    EXPECT_TRUE(enable->isVisible());
    EXPECT_FALSE(enable->isChecked());
    // The colour boxes are hidden while the view has no colours of its own, and the check box
    // brings them back. isVisible also needs the panel itself to be shown, hence showPanel first.
    EXPECT_FALSE(box->isVisible());
    enable->click();
    EXPECT_TRUE(e.w.state().skin().ColorExAgenda().HasBeenDefined);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isEnabled()) << "a box shown can be used";
    EXPECT_TRUE(e.w.state().DataChanged());

    // Saving clears the flag that enabling the colours set. Without it the check below could not
    // tell whether looking at other tabs changes the skin.
    e.w.toolClicked(Id::kSave);
    tabs->SetActiveTab(3); // Tasks: defined by the example
    EXPECT_TRUE(box->isVisible());
    tabs->SetActiveTab(5); // My Glance: not defined
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(e.w.state().DataChanged()) << "looking at the tabs changes nothing";
    EXPECT_TRUE(e.saved().ColorExAgenda().HasBeenDefined);
}

TEST(PanelEditing, CaptionColourCancelledStillHighlightsTheCaption) {
    EditingWindow e;
    e.w.toolClicked(Id::kBorders);
    e.showPanel(3);
    // The dialog is cancelled, so the focus and the highlight must come from the click itself and
    // not from a new colour.
    e.h.dialogs.cancel();
    auto* box = e.find<ColorBox>("picTbColor");
    box->clicked();
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(e.border(Area::ToolbarCaption).color, e.high());
    EXPECT_FALSE(e.w.state().DataChanged());

    // The lowest byte is red, so 0x0000FF becomes CColor(255, 0, 0).
    e.h.dialogs.chooseColor(0x0000FF);
    e.find<ColorBox>("picDateColor")->clicked();
    EXPECT_EQ(e.w.state().skin().TextDate().Color, CColor(255, 0, 0));
    EXPECT_EQ(e.border(Area::DateCaption).color, e.high());
}

TEST(PanelEditing, DraggingTheMainArea) {
    EditingWindow e;
    // Written straight into the skin, past the editors, so the preview has to be redrawn for the
    // handle to be at (10, 40) when the drag looks it up.
    e.w.state().skin().RectMain() = CRect(10, 40, 230, 250);
    e.w.preview().DrawPreview();
    e.w.toolClicked(Id::kBorders);
    ASSERT_TRUE(e.w.preview().scene().lblDrag[Area::Main].visible);
    drag(e, Area::Main, QPoint(0, 30));
    // The corner moves by -10 both ways and the size of 220 by 210 stays: right goes from 230 to
    // 220, bottom from 250 to 240.
    EXPECT_EQ(e.w.state().skin().RectMain(), CRect(0, 30, 220, 240));
    EXPECT_EQ(e.editor("ucRectMain")->box(RectEdge::Right)->text(), u"220"_s);
    EXPECT_EQ(e.find<QLabel>("lblStatus")->text(), u"Left=0, Top=30"_s);
    EXPECT_TRUE(e.w.state().DataChanged());
    EXPECT_EQ(e.saved().RectMain(), CRect(0, 30, 220, 240));
}

TEST(PanelEditing, DragsThatChangeNothing) {
    EditingWindow e;
    // Borders off: no handle to take.
    const CRect before = e.w.state().skin().RectMain();
    // The scene's box for the handle is still read to aim the mouse, though the handle is not
    // shown, so the press falls where it would be.
    drag(e, Area::Main, QPoint(0, 30));
    EXPECT_EQ(e.w.state().skin().RectMain(), before);
    EXPECT_FALSE(e.w.state().DataChanged());

    // Borders on, dropped where it was.
    e.w.toolClicked(Id::kBorders);
    // The pointer does go 3 pixels to the side before it returns, so this is a drag that ends
    // where it began and not a mere click.
    drag(e, Area::Main, QPoint(before.Left, before.Top));
    EXPECT_EQ(e.w.state().skin().RectMain(), before);
    EXPECT_FALSE(e.w.state().DataChanged());
}

TEST(PanelEditing, ADividedToolbarDragsTheAgendaButton) {
    EditingWindow e;
    e.showPanel(2);
    e.find<QCheckBox>("chkDivideToolbar")->click();
    e.w.state().skin().RectTool1Agenda() = CRect(1, 1, 23, 17);
    e.w.toolClicked(Id::kBorders);
    // Area::Toolbar stands for the Agenda button once the toolbar is divided. The button keeps its
    // 22 by 16, from (1, 1, 23, 17) to (30, 2, 52, 18), and the whole toolbar's rectangle stays
    // where it was.
    drag(e, Area::Toolbar, QPoint(30, 2));
    EXPECT_EQ(e.w.state().skin().RectTool1Agenda(), CRect(30, 2, 52, 18));
    EXPECT_EQ(e.w.state().skin().RectToolbar1(), CRect(1, 1, 111, 17));
    EXPECT_EQ(e.editor("ucRectAgenda")->box(RectEdge::Left)->text(), u"30"_s);
}

TEST(PanelEditing, ViewButtonsBordersAndAutoPreserve) {
    EditingWindow e;
    e.find<QToolButton>("cmdViewTasks")->click();
    EXPECT_EQ(e.w.preview().miCurrentView(), View::Tasks);
    EXPECT_EQ(e.w.preview().scene().lblToolbar.text, u"Tasks"_s);

    // The tool is a toggle: its checked state and the borders on the preview must agree after both
    // clicks.
    e.w.toolClicked(Id::kBorders);
    EXPECT_TRUE(e.w.tools().isChecked(Id::kBorders));
    EXPECT_TRUE(e.border(Area::Main).visible);
    e.w.toolClicked(Id::kBorders);
    EXPECT_FALSE(e.border(Area::Main).visible);
    EXPECT_FALSE(e.w.tools().isChecked(Id::kBorders));

    // Auto Preserve is enabled on this panel and the Text panel, but not on the others.
    e.showPanel(2);
    e.w.toolClicked(Id::kAutoPreserve);
    EXPECT_FALSE(e.w.tools().isChecked(Id::kAutoPreserve));
    EXPECT_FALSE(e.editor("ucRectMain")->AutoSizeRect());
    EXPECT_FALSE(e.editor("ucRectTbLoc")->AutoSizeRect());
    // The tool reaches the editors of the main area and the toolbar caption, while the Mail
    // button's editor goes on keeping its size.
    EXPECT_TRUE(e.editor("ucRectMail")->AutoSizeRect());
    EXPECT_FALSE(e.w.state().DataChanged()) << "neither tool changes the skin";
}

TEST(PanelEditing, AViewsOwnColoursTurnedOffStayOffAfterSaving) {
    EditingWindow e;
    e.showPanel(4);
    e.find<LightTab>("LightTab2")->SetActiveTab(3); // Tasks: defined by the example
    auto* enable = e.find<QCheckBox>("chkEnableColors");
    // The click below flips the box, so it turns the colours off only if they are on to begin
    // with.
    ASSERT_TRUE(enable->isChecked());
    enable->click();
    // Read back from the file, since the view must also count as undefined when the skin is loaded
    // again.
    EXPECT_FALSE(e.saved().ColorExTasks().HasBeenDefined);
}
