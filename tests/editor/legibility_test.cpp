// Legibility in the window: the preview's outlines and their legend, the
// ratios beside the colour boxes, and the check report's rows that lead to
// the colour at fault.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "editor/check_dock.h"
#include "editor/panels/color_box.h"
#include "editor/sample_menu.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"
#include "preview/contrast_ratio.h"
#include "preview/legibility_overlay.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTreeWidget>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

// The date in #777 (4.48:1 on white), the lists in black, dark red and dark
// blue, on white screens but for the Email view's picture, black from row 135.
QString writeSkin(const testsupport::TempFolder& dir) {
    const QString fixtures = testsupport::fixture(u"check/low-contrast/"_s);
    QFile::remove(dir.file(u"halves.bmp"_s));
    EXPECT_TRUE(QFile::copy(fixtures + u"halves.bmp"_s, dir.file(u"halves.bmp"_s)));
    QByteArray text = testsupport::readBytes(fixtures + u"caption.gwy"_s);
    text.replace("NbrBackgroundAll\t= 0\r\n",
                 "NbrBackgroundAll\t= 0\r\nBackgroundEmail\t= halves.bmp\r\n");
    const QString path = dir.file(u"grey.gwy"_s);
    testsupport::writeBytes(path, text);
    return path;
}

// A pixel of the device's surface as the preview widget shows it.
QRgb shown(PreviewWidget* preview, int x, int y) {
    return preview->grab().toImage().pixel(x, y + SceneRenderer::kSurfaceTop);
}

QRgb gradeColour(Legibility grade) {
    return legibilityColour(grade).rgb();
}

QString ratioOf(QRgb text, QRgb background) {
    return ratioText(ContrastRatio::of(text, background), 4.5) + u":1"_s;
}

} // namespace

TEST(Legibility, ShowLegibilityOutlinesTheTextAreasAndFollowsEveryEdit) {
    EditorHarness h;
    frmMain& w = h.start(writeSkin(h.folder));
    QAction* toggle = w.tools().tool(Id::kLegibility);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(w.tools().menu(Id::kViewMenu)->actions().contains(toggle));
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    auto* legend = h.find<QWidget>(u"fraLegibilityLegend"_s);
    EXPECT_FALSE(legend->isVisible());
    auto* preview = h.find<PreviewWidget>(u"picSkin"_s);
    // Just left of the date's and the main area's left edges.
    EXPECT_EQ(shown(preview, 1, 32), kWhite);
    EXPECT_EQ(shown(preview, 4, 150), kWhite);

    w.toolClicked(Id::kLegibility);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(h.find<QLabel>(u"lblLegibility1"_s)->text(), u"weak"_s);
    EXPECT_EQ(h.find<QLabel>(u"lblLegibility1"_s)->toolTip(), u"weak: 3:1 to 4.5:1 (2:1 to 3:1)"_s);
    EXPECT_EQ(shown(preview, 1, 32), gradeColour(Legibility::Weak));
    EXPECT_EQ(shown(preview, 4, 150), gradeColour(Legibility::Clear));
    EXPECT_EQ(shown(preview, 120, 255), kWhite) << "inside, the picture shows";

    // A pale high colour turns the main area red at once.
    h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(frmMain::kMainTextPanel);
    h.dialogs.chooseColor(0xA0A0FF); // red 255, green 160, blue 160
    emit h.find<ColorBox>(u"picColorHigh"_s)->clicked();
    EXPECT_EQ(shown(preview, 4, 150), gradeColour(Legibility::Unreadable));
    // Undone, it is clear again.
    QAction* undo = w.findChild<QAction*>(u"miUndo"_s);
    ASSERT_NE(undo, nullptr);
    undo->trigger();
    EXPECT_EQ(shown(preview, 4, 150), gradeColour(Legibility::Clear));

    w.toolClicked(Id::kLegibility);
    EXPECT_FALSE(legend->isVisible());
    EXPECT_EQ(shown(preview, 4, 150), kWhite);
    EXPECT_EQ(h.settings.get(u"Hueloom"_s, u"Options"_s, u"ShowLegibility"_s, QString()),
              u"False"_s);

    // The next start shows it as it was left.
    w.toolClicked(Id::kLegibility);
    frmMain& again = h.start(writeSkin(h.folder));
    EXPECT_TRUE(again.tools().isChecked(Id::kLegibility));
    EXPECT_EQ(shown(again.findChild<PreviewWidget*>(u"picSkin"_s), 4, 150),
              gradeColour(Legibility::Clear));
}

TEST(Legibility, TheOutlinesMeasureTheSampleContentShown) {
    EditorHarness h;
    frmMain& w = h.start(writeSkin(h.folder));
    w.toolClicked(Id::kLegibility);
    auto* preview = h.find<PreviewWidget>(u"picSkin"_s);
    w.state().skin().ColorExNormal().High = CColor(255, 160, 160);
    w.state().SetDataChanged(true);
    EXPECT_EQ(shown(preview, 4, 150), gradeColour(Legibility::Unreadable));
    // An empty day has no high priority row to read, only the black headings.
    w.tools().tool(SampleMenu::setTool(SampleSetId::Empty))->trigger();
    EXPECT_EQ(shown(preview, 4, 150), gradeColour(Legibility::Clear));
    w.tools().tool(SampleMenu::setTool(SampleSetId::Typical))->trigger();
    EXPECT_EQ(shown(preview, 4, 150), gradeColour(Legibility::Unreadable));
}

TEST(Legibility, TheColourBoxesTellTheirRatioInTheViewShown) {
    EditorHarness h;
    frmMain& w = h.start(writeSkin(h.folder));
    auto* panels = h.find<LightTab>(u"LightTab1"_s);
    panels->SetActiveTab(frmMain::kTextPanel);
    auto* date = h.find<QLabel>(u"lblDateColorContrast"_s);
    EXPECT_TRUE(date->text().endsWith(u"4.48:1"_s)) << date->text().toStdString();
    EXPECT_TRUE(date->text().contains(legibilityColour(Legibility::Weak).name()));
    EXPECT_TRUE(date->toolTip().contains(u"Agenda view"_s)) << date->toolTip().toStdString();
    EXPECT_TRUE(date->toolTip().contains(u"4.5:1"_s));
    EXPECT_TRUE(h.find<QLabel>(u"lblTbColorContrast"_s)->text().endsWith(u"3.03:1"_s))
        << h.find<QLabel>(u"lblTbColorContrast"_s)->text().toStdString();

    panels->SetActiveTab(frmMain::kMainTextPanel);
    auto* high = h.find<QLabel>(u"lblColorHighContrast"_s);
    EXPECT_TRUE(high->text().endsWith(ratioOf(qRgb(192, 0, 0), kWhite)))
        << high->text().toStdString();
    const QString onAllViews = high->text();
    // The Mail tab shows the Email view, whose lists are mostly on black.
    h.find<LightTab>(u"LightTab2"_s)->SetActiveTab(2);
    ASSERT_EQ(w.preview().miCurrentView(), View::Email);
    auto* enable = h.find<QCheckBox>(u"chkEnableColors"_s);
    ASSERT_FALSE(enable->isChecked());
    enable->click();
    EXPECT_TRUE(high->isVisible());
    // Part white, part black: 90 % of the area takes in both.
    const QRgb mailHigh = h.find<ColorBox>(u"picColorHigh"_s)->color().rgb();
    const double onBoth =
        std::min(ContrastRatio::of(mailHigh, qRgb(0, 0, 0)), ContrastRatio::of(mailHigh, kWhite));
    EXPECT_TRUE(high->text().endsWith(ratioText(onBoth, 4.5) + u":1"_s))
        << high->text().toStdString();
    EXPECT_NE(high->text(), onAllViews);
    panels->SetActiveTab(frmMain::kTextPanel);
    EXPECT_TRUE(date->toolTip().contains(u"Email view"_s)) << date->toolTip().toStdString();

    // A caption without an area has nothing to measure.
    w.state().skin().TextDate().Location = CRect(2, 24, 2, 41);
    w.state().SetDataChanged(true);
    EXPECT_EQ(date->text(), u"\u2013"_s);
}

TEST(Legibility, ALowContrastInTheReportLeadsToTheColourBox) {
    EditorHarness h;
    frmMain& w = h.start(writeSkin(h.folder));
    w.toolClicked(Id::kCheckSkin);
    auto* list = h.find<QTreeWidget>(u"lstProblems"_s);
    const auto rowOf = [list](const QString& text) -> QTreeWidgetItem* {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(1).contains(u"low-contrast"_s) &&
                list->topLevelItem(i)->text(1).contains(text))
                return list->topLevelItem(i);
        return nullptr;
    };
    // The date reads weakly in every view; on the Email view's picture the
    // black lists cannot be read at all.
    QTreeWidgetItem* dateRow = rowOf(u"Agenda view: the Date caption"_s);
    QTreeWidgetItem* normalRow = rowOf(u"Email view: the normal priority rows"_s);
    ASSERT_NE(dateRow, nullptr);
    ASSERT_NE(normalRow, nullptr);
    EXPECT_EQ(rowOf(u"Agenda view: the normal priority rows"_s), nullptr);

    emit list->itemActivated(dateRow, 0);
    EXPECT_EQ(h.find<QStackedWidget>(u"picSection"_s)->currentIndex(), frmMain::kTextPanel);
    EXPECT_EQ(QApplication::focusWidget(), h.find<QWidget>(u"picDateColor"_s));
    emit list->itemActivated(normalRow, 0);
    EXPECT_EQ(h.find<QStackedWidget>(u"picSection"_s)->currentIndex(), frmMain::kMainTextPanel);
    EXPECT_EQ(h.find<LightTab>(u"LightTab2"_s)->ActiveTab(), 0) << "the set for all views";
    EXPECT_EQ(QApplication::focusWidget(), h.find<QWidget>(u"picColorNormal"_s));
}
