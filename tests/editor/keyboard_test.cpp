// The window from the keyboard: Ctrl+Tab and Ctrl+PgDn through the panels and
// the tabs inside them, the panels' mnemonics, and the Tab order.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "editor/panels/color_box.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the whole window with simulated keystrokes and checks which panel, tab or control ends up
// active. The fixture sends a key to the widget that has the focus, so the tests place the focus
// first; where it stands decides whether Ctrl+Tab turns the panels or a tab strip inside one. The
// panel reached is read from the current page of picSection.
struct KeyWindow : ExampleWindow {
    LightTab* panels = h.find<LightTab>(u"LightTab1"_s);

    int panel() const { return h.find<QStackedWidget>(u"picSection"_s)->currentIndex(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m) {
        // Looked up anew for each press, because a key may have moved the focus; with no focus at
        // all the window itself gets the key.
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at != nullptr ? at : &w, k, m);
    }
};

} // namespace

TEST(Keyboard, CtrlTabAndCtrlPageGoRoundThePanels) {
    KeyWindow k;
    k.h.find<QLineEdit>(u"txtSkinName"_s)->setFocus();
    // Each row starts from the panel the row before it left: 0, then 1, 2, 1, 0, 4, 0. Shift with
    // Tab can arrive as Key_Tab or as Key_Backtab, so both forms are sent. The last two rows wrap
    // round the ends.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int panel;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 4},
        {Qt::Key_PageDown, Qt::ControlModifier, 0},
    };
    for (const auto& s : steps) {
        k.key(s.key, s.mods);
        EXPECT_EQ(k.panel(), s.panel) << s.key;
        EXPECT_EQ(k.panels->ActiveTab(), s.panel);
    }
}

TEST(Keyboard, CtrlTabInsideAPanelsOwnTabsGoesRoundThose) {
    KeyWindow k;
    k.panels->SetActiveTab(2);
    auto* areaTabs = k.h.find<LightTab>(u"tabAreas"_s);
    areaTabs->SetActiveTab(0);
    k.w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Top)->setFocus();
    // A hidden box cannot take the focus, which is why panel 2 and its first tab are raised
    // beforehand. Without the focus here the next key would test the wrong strip.
    ASSERT_TRUE(k.w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Top)->hasFocus());
    k.key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(areaTabs->ActiveTab(), 1);
    EXPECT_EQ(k.panel(), 2) << "the panel stays";
    // The focused box goes out of sight with its tab, so the keys that follow are sent to the
    // strip itself.
    EXPECT_EQ(QApplication::focusWidget(), areaTabs) << "the focus stays with the tabs";
    k.key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(areaTabs->ActiveTab(), 0);
    k.key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(areaTabs->ActiveTab(), 1) << "round from the first to the last";

    // The colour sets' tabs of the Main Text panel.
    k.panels->SetActiveTab(4);
    auto* colourTabs = k.h.find<LightTab>(u"LightTab2"_s);
    colourTabs->SetActiveTab(0);
    k.h.find<ColorBox>(u"picColorHigh"_s)->setFocus();
    k.key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(colourTabs->ActiveTab(), 1);
    EXPECT_EQ(k.panel(), 4);
}

TEST(Keyboard, ThePanelsMnemonicsRaiseThemAndClashWithNothing) {
    KeyWindow k;
    // Panels are built when first shown; unbuilt ones would have no labels or buttons to collect,
    // and a clash with them would go unnoticed.
    k.w.buildPanels();
    // Every mnemonic the window offers at once: the menus, the labels and
    // buttons shown with the panels, and the panels' tabs.
    QStringList texts;
    for (const QAction* menu : k.w.menuBar()->actions())
        texts << menu->text();
    // In Qt a label's mnemonic acts only through its buddy, so labels without one claim no key.
    for (const QLabel* label : k.w.findChildren<QLabel*>())
        if (label->buddy() != nullptr)
            texts << label->text();
    for (const QAbstractButton* button : k.w.findChildren<QAbstractButton*>())
        texts << button->text();
    QList<QKeySequence> taken;
    // "&File" gives Alt+F; a text without a marked letter gives an empty sequence and is left out.
    for (const QString& t : texts)
        if (const QKeySequence m = QKeySequence::mnemonic(t); !m.isEmpty())
            taken << m;
    for (int i = 0; i < k.panels->NumberOfTabs(); ++i) {
        const QKeySequence m = QKeySequence::mnemonic(k.panels->Caption(i));
        ASSERT_FALSE(m.isEmpty()) << i;
        EXPECT_FALSE(taken.contains(m)) << k.panels->Caption(i).toStdString();
        // Added so that two tabs with the same letter clash as well.
        taken << m;
    }
    // Every row expects another panel than the one already showing, so a dead mnemonic cannot pass
    // by chance.
    const struct {
        Qt::Key key;
        int panel;
    } keys[] = {{Qt::Key_L, 1}, {Qt::Key_M, 4}, {Qt::Key_A, 2}, {Qt::Key_T, 3}, {Qt::Key_B, 0}};
    k.h.find<QLineEdit>(u"txtSkinName"_s)->setFocus();
    for (const auto& c : keys) {
        k.key(c.key, Qt::AltModifier);
        EXPECT_EQ(k.panel(), c.panel) << c.key;
    }
}

TEST(Keyboard, TabGoesFromTheNameThroughThePanelAndTheReport) {
    KeyWindow k;
    k.w.toolClicked(u"miCheckSkin"_s);
    k.panels->SetActiveTab(3);
    QApplication::processEvents();
    QStringList stops;
    k.h.find<QLineEdit>(u"txtSkinName"_s)->setFocus();
    // The limit ends the walk even if the Tab chain never returns to a known stop.
    for (int i = 0; i < 60; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QWidget* parent = focused->parentWidget();
        // The edge boxes have the same names in every ucRect, so the parent's name is put in
        // front; otherwise the second editor's txtRect0 would look like a repeat and end the walk
        // early.
        const QString stop = parent && qobject_cast<const ucRect*>(parent)
                                 ? parent->objectName() + u'.' + focused->objectName()
                                 : focused->objectName();
        if (stops.contains(stop))
            break;
        stops << stop;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Reading order: the name, the panels' tabs, the Text panel top to
    // bottom, the report, the preview, and round again.
    EXPECT_EQ(stops.mid(0, 4),
              QStringList({u"txtSkinName"_s, u"LightTab1"_s, u"ucRectDateLoc.txtRect0"_s,
                           u"ucRectDateLoc.txtRect1"_s}))
        << stops.join(u' ').toStdString();
    EXPECT_LT(stops.indexOf(u"cboDateAlign"_s), stops.indexOf(u"ucRectTbLoc.txtRect0"_s));
    EXPECT_LT(stops.indexOf(u"ucRectTbLoc.txtRect3"_s), stops.indexOf(u"lstProblems"_s));
    EXPECT_NE(stops.indexOf(u"picSkin"_s), -1) << stops.join(u' ').toStdString();
    for (const QString& stop : stops)
        EXPECT_FALSE(stop.isEmpty() || stop == u"scrPreview"_s || stop.startsWith(u"qt_"_s))
            << "a stop with no use: " << stops.join(u' ').toStdString();
}
