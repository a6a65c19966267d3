// Every control of the five panels is there under its name, and a loaded
// skin fills each one.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "editor/panels/color_box.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives what the user reads in the box, not an index, so the expectations don't depend on the
// order of the list's entries. The name must belong to a QComboBox, as the found pointer is used
// unchecked.
QString editText(EditorHarness& h, const char* box) {
    return h.find<QComboBox>(QString::fromLatin1(box))->currentText();
}

// Joins the edges in the order the skin file writes a rectangle: the line "Main = 5,45,235,265"
// reads back here as "5,45,235,265". The text comes from the edge boxes and not from the bound
// rectangle, so it shows whether the boxes were filled.
QString edges(frmMain& w, const char* editor) {
    const ucRect* r = w.rectEditor(QString::fromLatin1(editor));
    QStringList e;
    for (RectEdge edge : {RectEdge::Left, RectEdge::Top, RectEdge::Right, RectEdge::Bottom})
        e << r->box(edge)->text();
    return e.join(u',');
}

// QColor's comparison covers the colour spec and alpha as well, so the box must hold an opaque RGB
// colour to equal a QColor(r, g, b).
QColor colorOf(EditorHarness& h, const char* box) {
    return h.find<ColorBox>(QString::fromLatin1(box))->color();
}

} // namespace

TEST(EditorPanels, EveryNamedControlIsThere) {
    EditorHarness h;
    // Started without a skin, so the controls have to exist before one is loaded.
    h.start();
    // The lookup goes by these strings at run time, so renaming a control still compiles and shows
    // up here.
    const char* const names[] = {"picForm",
                                 "picSkin",
                                 "txtSkinName",
                                 "LightTab1",
                                 "lblStatus",
                                 "chkShowBorders",
                                 "lstBackgrounds",
                                 "cmdBackAdd",
                                 "cmdBackRemove",
                                 "cmdMoveUp",
                                 "cmdMoveDown",
                                 "cboAgendaBackground",
                                 "cmdAgendaBackground",
                                 "cmdImportAgenda",
                                 "cmdViewAgenda",
                                 "cboEmailBackground",
                                 "cmdEmailBackground",
                                 "cmdImportEmail",
                                 "cmdViewEmail",
                                 "cboTasksBackground",
                                 "cmdTasksBackground",
                                 "cmdImportTasks",
                                 "cmdViewTasks",
                                 "cboLauncherBackground",
                                 "cmdBackgroundLaunch",
                                 "cmdImportLauncher",
                                 "cmdViewLauncher",
                                 "cboMyGlanceBackground",
                                 "cmdMyGlanceBackground",
                                 "cmdImportMyGlance",
                                 "cmdViewMyGlance",
                                 "cboImagesToolbar",
                                 "cmdImagesToolbar",
                                 "cmdImportToolbar",
                                 "cboImagesSecondBar",
                                 "cmdImagesSecondBar",
                                 "cmdImportSecondBar",
                                 "cboImagesPOOM",
                                 "cmdImagesPOOM",
                                 "cmdImportPOOM",
                                 "cboImagesPageSelect",
                                 "cmdImagesPageSelect",
                                 "cmdImportPageSelect",
                                 "tabAreas",
                                 "picAreas0",
                                 "picAreas1",
                                 "chkDivideToolbar",
                                 "ucRectToolbar",
                                 "ucRectSecondBar",
                                 "ucRectPageSelect",
                                 "ucRectOptionBtn",
                                 "ucRectMain",
                                 "ucRectAgenda",
                                 "ucRectMail",
                                 "ucRectTasks",
                                 "ucRectLauncher",
                                 "ucRectMyGlance",
                                 "ucRectDateLoc",
                                 "ucRectTbLoc",
                                 "cboDateAlign",
                                 "cboDateFontSize",
                                 "cboDateFontWeight",
                                 "picDateColor",
                                 "cboTbAlign",
                                 "cboTbFontSize",
                                 "cboTbFontWeight",
                                 "picTbColor",
                                 "LightTab2",
                                 "chkEnableColors",
                                 "lblEnableColors",
                                 "picColorHeading",
                                 "picColorHigh",
                                 "picColorNormal",
                                 "picColorLow"};
    // Asking for a plain QWidget leaves the control's class open. EXPECT lets one run report
    // several missing names, and the streamed name tells which.
    for (const char* name : names)
        EXPECT_NE(h.find<QWidget>(QString::fromLatin1(name)), nullptr) << name;
    // The captions as shown, each with its mnemonic marked.
    EXPECT_EQ(h.find<LightTab>(u"LightTab1"_s)->Caption(),
              u"&Bitmaps|Too&lbars|&Areas|&Text|&Main Text|"_s);
    EXPECT_EQ(h.find<LightTab>(u"LightTab2"_s)->NumberOfTabs(), 6);
    // The closing bar belongs to the value: the last caption is followed by one just as the first
    // is.
    EXPECT_EQ(h.find<LightTab>(u"tabAreas"_s)->Caption(), u"Main|Toolbar 1|"_s);
}

// Opens a copy of the example skin through the start argument and compares the controls with the
// values its file holds. The document is looked at too, because boxes with the right text could
// still be bound to the wrong rectangle or have marked the skin as changed.
TEST(EditorPanels, ALoadedSkinFillsEveryControl) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));

    EXPECT_EQ(h.find<QLineEdit>(u"txtSkinName"_s)->text(), u"Aurora"_s);
    const QListWidget* list = h.find<QListWidget>(u"lstBackgrounds"_s);
    // Has to stop the test on failure: item(2) gives a null pointer when the list holds fewer than
    // three rows.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), u"shared_night.gif"_s);
    // A list with nothing chosen has row -1, so 0 shows that filling it also selected a row.
    EXPECT_EQ(list->currentRow(), 0) << "the first shared background is shown";
    EXPECT_EQ(editText(h, "cboAgendaBackground"), u"aurora_agenda.bmp"_s);
    EXPECT_EQ(editText(h, "cboEmailBackground"), QString());
    EXPECT_EQ(editText(h, "cboLauncherBackground"), u"launch_grid.bmp"_s);
    EXPECT_EQ(editText(h, "cboImagesToolbar"), u"aurora_toolbar.bmp"_s);
    // The built-in strips named by their file show as "[Default]".
    EXPECT_EQ(editText(h, "cboImagesSecondBar"), u"[Default]"_s);
    EXPECT_EQ(editText(h, "cboImagesPageSelect"), u"[Default]"_s);

    // The numbers are edges, not a position and a size: the toolbar ends at x 111, and the second
    // bar runs from x 112 to x 160.
    EXPECT_EQ(edges(w, "ucRectToolbar"), u"1,1,111,17"_s);
    EXPECT_EQ(edges(w, "ucRectSecondBar"), u"112,1,160,17"_s);
    EXPECT_EQ(edges(w, "ucRectPageSelect"), u"207,23,240,34"_s);
    EXPECT_EQ(edges(w, "ucRectOptionBtn"), u"160,1,239,21"_s);
    EXPECT_EQ(edges(w, "ucRectMain"), u"5,45,235,265"_s);
    EXPECT_EQ(edges(w, "ucRectDateLoc"), u"2,24,205,41"_s);
    // These are the same numbers as ucRectOptionBtn has, so the text can't show which rectangle is
    // bound. The address comparison below settles that for ucRectTbLoc.
    EXPECT_EQ(edges(w, "ucRectTbLoc"), u"160,1,239,21"_s);
    // Each editor is bound to the document's own rectangle.
    EXPECT_EQ(&w.rectEditor(u"ucRectMain"_s)->Rect(), &w.state().skin().RectMain());
    // Addresses are compared, so both getters must return references to one object; an equal copy
    // would fail.
    EXPECT_EQ(&w.rectEditor(u"ucRectMyGlance"_s)->Rect(), &w.state().skin().RectTool1MyGlance());
    EXPECT_EQ(&w.rectEditor(u"ucRectTbLoc"_s)->Rect(), &w.state().skin().TextToolbar().Location);

    // With an undivided toolbar the whole strip is edited as one rectangle and the button editor
    // is off. A divided one turns this round, as the last test here checks.
    EXPECT_FALSE(h.find<QCheckBox>(u"chkDivideToolbar"_s)->isChecked());
    EXPECT_TRUE(w.rectEditor(u"ucRectToolbar"_s)->isEnabled());
    EXPECT_FALSE(w.rectEditor(u"ucRectAgenda"_s)->isEnabled());

    // One entry of the skin file fills the date boxes: "2,24,205,41", "Left" and "Tahoma,8,B",
    // parted by tabs. The first part is ucRectDateLoc above, the second the alignment, and the
    // third ends in the size and weight.
    EXPECT_EQ(editText(h, "cboDateAlign"), u"Left"_s);
    EXPECT_EQ(editText(h, "cboDateFontSize"), u"8"_s);
    EXPECT_EQ(editText(h, "cboDateFontWeight"), u"B"_s);
    EXPECT_EQ(editText(h, "cboTbAlign"), u"Right"_s);
    EXPECT_EQ(editText(h, "cboTbFontSize"), u"10"_s);
    EXPECT_EQ(colorOf(h, "picDateColor"), QColor(255, 255, 255));

    // The (All Views) set, with the check box of a view's own set hidden.
    EXPECT_EQ(colorOf(h, "picColorHeading"), QColor(0, 40, 120));
    EXPECT_EQ(colorOf(h, "picColorHigh"), QColor(190, 0, 40));
    EXPECT_EQ(colorOf(h, "picColorNormal"), QColor(20, 24, 64));
    EXPECT_EQ(colorOf(h, "picColorLow"), QColor(90, 100, 150));
    // isHidden() is true for a widget that is itself hidden, whereas isVisible() would also be
    // false because a parent isn't shown.
    EXPECT_TRUE(h.find<QCheckBox>(u"chkEnableColors"_s)->isHidden());
    // Checked after the fill: setting the controls from the file must not count as an edit, or
    // closing an untouched skin would ask about unsaved changes.
    EXPECT_FALSE(w.state().DataChanged());
}

TEST(EditorPanels, CaptionValuesTheListsDoNotHold) {
    EditorHarness h;
    const QString example = h.copyExample();
    QByteArray skin = testsupport::readBytes(h.skinOf(example));
    // Turns Left into LEFT, size 8 into 9 and B into N. replace() leaves the bytes alone when it
    // finds no match, and the weight expected below would then fail.
    skin.replace("2,24,205,41\tLeft\tTahoma,8,B", "2,24,205,41\tLEFT\tTahoma,9,N");
    testsupport::writeBytes(h.skinOf(example), skin);
    // The window reads the file here, so the rewritten skin must be on disk before this call.
    frmMain& w = h.start(h.skinOf(example));
    // Nothing was chosen before this first skin: the size list takes "8",
    // the alignment list stays empty.
    EXPECT_EQ(editText(h, "cboDateAlign"), QString());
    EXPECT_EQ(editText(h, "cboDateFontSize"), u"8"_s);
    EXPECT_EQ(editText(h, "cboDateFontWeight"), u"N"_s);
    // The box shows 8 while the document keeps 9. Writing the shown value back would alter a skin
    // the user has only opened.
    EXPECT_EQ(w.state().skin().TextDate().FontSize, 9) << "filling the lists changes nothing";
    EXPECT_EQ(w.state().skin().TextDate().Align, u"LEFT"_s);
}

TEST(EditorPanels, ADividedToolbarEnablesTheButtonEditors) {
    EditorHarness h;
    const QString example = h.copyExample();
    QByteArray skin = testsupport::readBytes(h.skinOf(example));
    // Adds five button rectangles, each 22 across and starting where the one before ends: 1, 23,
    // 45, 67, 89, up to 111. Together they cover the toolbar's width from 1 to 111.
    skin.replace("Main\t\t= 5,45,235,265",
                 "Main\t\t= 5,45,235,265\r\nTool1_Agenda = 1,1,23,17\r\nTool1_Mail = 23,1,45,17\r\n"
                 "Tool1_Tasks = 45,1,67,17\r\nTool1_Launcher = 67,1,89,17\r\n"
                 "Tool1_MyGlance = 89,1,111,17");
    testsupport::writeBytes(h.skinOf(example), skin);
    frmMain& w = h.start(h.skinOf(example));
    // Stops here if the added lines had no effect, since the checks below mean nothing for an
    // undivided toolbar.
    ASSERT_TRUE(w.state().skin().DividedToolbar());
    EXPECT_TRUE(h.find<QCheckBox>(u"chkDivideToolbar"_s)->isChecked());
    EXPECT_FALSE(w.rectEditor(u"ucRectToolbar"_s)->isEnabled());
    EXPECT_TRUE(w.rectEditor(u"ucRectAgenda"_s)->isEnabled());
    EXPECT_EQ(edges(w, "ucRectAgenda"), u"1,1,23,17"_s);
}
