// The window starts with the Bitmaps panel only; every other panel is built
// when first shown or needed, and then shows the skin as it is by then.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "controls/uc_rect.h"
#include "editor/image_name_box.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace Id = ToolIds;

namespace {

struct LazyWindow : ExampleWindow {
    // Looks a control up without building anything.
    template <class T> T* built(const QString& name) { return w.findChild<T*>(name); }
    QString edge(const QString& editor, RectEdge e) {
        return built<ucRect>(editor)->box(e)->text();
    }
};

} // namespace

TEST(LazyPanels, EachPanelIsBuiltWhenFirstShownWithTheSkinAsItIsThen) {
    LazyWindow l;
    EXPECT_TRUE(l.w.panelBuilt(frmMain::kBitmapsPanel));
    for (int i = frmMain::kToolbarsPanel; i < frmMain::kPanelCount; ++i)
        EXPECT_FALSE(l.w.panelBuilt(i)) << i;
    EXPECT_EQ(l.built<ucRect>(u"ucRectMain"_s), nullptr);

    // Changed after loading, before the panels exist.
    l.skin().SetImagesToolbar(u"shared_dawn.bmp"_s);
    l.skin().RectMain() = CRect(7, 40, 200, 250);
    l.skin().TextDate().Location = CRect(3, 4, 90, 20);
    const bool changed = l.w.state().DataChanged();

    l.showPanel(frmMain::kToolbarsPanel);
    ASSERT_TRUE(l.w.panelBuilt(frmMain::kToolbarsPanel));
    EXPECT_EQ(l.built<ImageNameBox>(u"cboImagesToolbar"_s)->currentText(), u"shared_dawn.bmp"_s);
    EXPECT_FALSE(l.w.panelBuilt(frmMain::kAreasPanel));

    l.showPanel(frmMain::kAreasPanel);
    EXPECT_EQ(l.edge(u"ucRectMain"_s, RectEdge::Left), u"7"_s);
    EXPECT_EQ(&l.built<ucRect>(u"ucRectMain"_s)->Rect(), &l.skin().RectMain());

    l.showPanel(frmMain::kTextPanel);
    EXPECT_EQ(l.edge(u"ucRectDateLoc"_s, RectEdge::Right), u"90"_s);

    l.showPanel(frmMain::kMainTextPanel);
    EXPECT_NE(l.built<LightTab>(u"LightTab2"_s), nullptr);
    // Filling a panel is no change of the skin.
    EXPECT_EQ(l.w.state().DataChanged(), changed);
}

TEST(LazyPanels, EditorsBuiltLaterFollowAutoPreserveAndHighlightTheirArea) {
    LazyWindow l;
    // Auto Preserve starts on; it is turned off before the editors exist.
    l.w.toolClicked(Id::kAutoPreserve);
    ASSERT_FALSE(l.w.tools().isChecked(Id::kAutoPreserve));
    l.showPanel(frmMain::kAreasPanel);
    EXPECT_FALSE(l.built<ucRect>(u"ucRectMain"_s)->AutoSizeRect());
    // The per-view buttons keep their size whatever Auto Preserve says.
    EXPECT_TRUE(l.built<ucRect>(u"ucRectMail"_s)->AutoSizeRect());

    QLineEdit* left = l.built<ucRect>(u"ucRectMain"_s)->box(RectEdge::Left);
    left->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(l.w.preview().highlightedArea(), Area::Main);
    left->selectAll();
    QTest::keyClicks(left, u"6"_s);
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_EQ(l.skin().RectMain().Left, 6);
    EXPECT_TRUE(l.w.state().DataChanged());
}

TEST(LazyPanels, ThePreviewReadsTheSameStripsBeforeTheToolbarsPanelIsBuilt) {
    LazyWindow l;
    // One strip named in the skin, one left to the device's own.
    l.skin().SetImagesSecondBar(QString());
    l.w.preview().DrawPreview();
    const QImage before = l.built<PreviewWidget>(u"picSkin"_s)->frame();
    l.w.buildPanels();
    l.w.preview().DrawPreview();
    EXPECT_EQ(l.built<PreviewWidget>(u"picSkin"_s)->frame(), before);
}

TEST(LazyPanels, AStripMeasuredBeforeTheAreasPanelIsBuiltShowsThere) {
    LazyWindow l;
    l.showPanel(frmMain::kToolbarsPanel);
    auto* box = l.built<ImageNameBox>(u"cboImagesToolbar"_s);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, u"[Default]"_s);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_FALSE(l.w.panelBuilt(frmMain::kAreasPanel));
    const CRect fitted = l.skin().RectToolbar1();

    l.showPanel(frmMain::kAreasPanel);
    EXPECT_EQ(l.edge(u"ucRectToolbar"_s, RectEdge::Right), QString::number(fitted.Right));
    EXPECT_EQ(l.edge(u"ucRectToolbar"_s, RectEdge::Bottom), QString::number(fitted.Bottom));
}

TEST(LazyPanels, TabGoesThroughAPanelBuiltLaterInReadingOrder) {
    LazyWindow l;
    // The report is made before the Areas panel: its list comes after the
    // panel all the same.
    l.w.toolClicked(Id::kCheckSkin);
    l.showPanel(frmMain::kAreasPanel);
    QApplication::processEvents();
    QStringList stops;
    l.built<QLineEdit>(u"txtSkinName"_s)->setFocus();
    for (int i = 0; i < 40 && !stops.contains(u"lstProblems"_s); ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QWidget* parent = focused->parentWidget();
        stops << (parent && qobject_cast<const ucRect*>(parent)
                      ? parent->objectName() + u'.' + focused->objectName()
                      : focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    ASSERT_GE(stops.size(), 6);
    EXPECT_EQ(stops.mid(0, 5), QStringList({u"txtSkinName"_s, u"LightTab1"_s, u"tabAreas"_s,
                                            u"chkDivideToolbar"_s, u"ucRectToolbar.txtRect0"_s}));
    EXPECT_GT(stops.indexOf(u"lstProblems"_s), stops.indexOf(u"ucRectMain.txtRect3"_s));
    EXPECT_NE(stops.indexOf(u"ucRectMain.txtRect3"_s), -1);
}
