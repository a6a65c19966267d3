/*
 * Drives a shown tab control with simulated mouse and key input and checks three things together:
 * its active tab, the AfterTabChange signals it sends and the pixels it paints. Each test gets a
 * new control from the fixture. Click positions are mostly taken from the control's own layout,
 * because tab widths depend on the font, and are given in strip coordinates, which start 3 pixels
 * into the widget. Setting the active tab from code sends a signal too, so tests that count clicks
 * prepare the control first and then clear the spy.
 */
#include "controls/light_tab.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>

namespace {

class LightTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        tab.resize(320, 80);
        tab.show();
        tab.activateWindow();
        // A fatal failure in SetUp skips the test body, so no test runs on a window that did not
        // become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tab));
    }

    // A press on the strip at strip position x (the strip starts at x = 3).
    void clickStrip(int x, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&tab, button, {}, QPoint(3 + x, 10));
    }

    // RGB32 pixels are read with full alpha, as qRgb builds them, so colours can be compared as
    // plain numbers.
    QImage picture() { return tab.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The face and workspace colours follow the palette in use and must be read from the control;
    // the white, grey and black below are fixed.
    QRgb face() const { return tab.palette().color(QPalette::Button).rgb(); }
    QRgb workspace() const { return tab.palette().color(QPalette::Dark).rgb(); }

    LightTab tab;
};

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(224, 224, 224);
const QRgb kBlack = qRgb(0, 0, 0);

TEST_F(LightTabTest, StartsWithItsDesignTimeDefaults) {
    // Read by property name, so this also fails if a name is no longer a Qt property.
    EXPECT_EQ(tab.property("Caption").toString(),
              "Tab0|Tab1|Tab2|Tab3|Tab4|Tab5|Tab6|Tab7|Tab8|Tab9|");
    EXPECT_EQ(tab.property("NumberOfTabs").toInt(), 4);
    EXPECT_EQ(tab.property("ActiveTab").toInt(), 0);
}

TEST_F(LightTabTest, TabWidthsFollowTheCaptionsInTheControlsFont) {
    tab.SetCaption("Main|Toolbar 1|Tab2|Tab3|Tab4|Tab5|Tab6|Tab7|Tab8|Tab9|");
    tab.SetNumberOfTabs(2);
    const QFontMetricsF fm(tab.font());
    EXPECT_EQ(tab.layout().left[0], 2);
    // The 15 pixels are added before rounding, and the font measured is the control's own, so the
    // expectation holds for any font.
    EXPECT_EQ(tab.layout().width[0], std::lround(fm.horizontalAdvance("Main") + 15));
    EXPECT_EQ(tab.layout().width[1], std::lround(fm.horizontalAdvance("Toolbar 1") + 15));
    EXPECT_EQ(tab.layout().left[1], 2 + tab.layout().width[0]);
    EXPECT_EQ(tab.Caption(1), "Toolbar 1");
    EXPECT_EQ(tab.Caption(2), "Tab2");

    // Nothing is drawn on the strip past the second tab.
    const QImage img = picture();
    // The right edge is exclusive: end is the first column after tab 1, and end - 1 is its black
    // outline.
    const int end = 3 + tab.layout().right(1);
    // The rows stop at 18 because row 19 is the white top line of the body frame, which runs on
    // past the tabs.
    for (int x = end; x < tab.width(); ++x)
        for (int y = 2; y < 19; ++y)
            ASSERT_EQ(img.pixel(x, y), face()) << x << "," << y;
    // The second tab's outline is there.
    EXPECT_EQ(img.pixel(end - 1, 10), kBlack);
}

TEST_F(LightTabTest, AMarkedLetterIsTheTabsMnemonic) {
    tab.SetCaption("&Main|Tool&bar 1|Fish && Chips|");
    tab.SetNumberOfTabs(3);
    const QFontMetricsF fm(tab.font());
    // The mark takes no room; "&&" shows one "&".
    EXPECT_EQ(tab.layout().width[0], int(std::lround(fm.horizontalAdvance("Main") + 15)));
    EXPECT_EQ(tab.layout().width[1], int(std::lround(fm.horizontalAdvance("Toolbar 1") + 15)));
    EXPECT_EQ(tab.layout().width[2], int(std::lround(fm.horizontalAdvance("Fish & Chips") + 15)));
    QSignalSpy changes(&tab, &LightTab::AfterTabChange);
    QTest::keyClick(&tab, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(tab.ActiveTab(), 1);
    ASSERT_EQ(changes.size(), 1);
    QTest::keyClick(&tab, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(changes.size(), 1) << "the raised tab is not reported again";
    QTest::keyClick(&tab, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(tab.ActiveTab(), 0);
    // A mnemonic goes with its caption.
    tab.SetCaption(0, "Main");
    // Alt+B comes first to raise tab 1. Were tab 0 still active, a mnemonic M that had wrongly
    // survived the new caption would go unnoticed.
    QTest::keyClick(&tab, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(&tab, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(tab.ActiveTab(), 1);
}

TEST_F(LightTabTest, ClickingAnotherTabRaisesItAndReportsItOnce) {
    QSignalSpy changes(&tab, &LightTab::AfterTabChange);
    // A raised tab reaches over its neighbours, and tab 0 would cover the pixel clicked first, so
    // tab 3 is raised instead. Its signal is cleared before the clicks are counted.
    tab.SetActiveTab(3);
    changes.clear();
    const TabLayout& t = tab.layout();

    // One pixel past the left edge, because the edge itself belongs to the tab before.
    clickStrip(t.left[1] + 1);
    EXPECT_EQ(tab.ActiveTab(), 1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.takeFirst().at(0).toInt(), 1);

    // The active tab again: no event.
    clickStrip(t.left[1] + 10);
    EXPECT_EQ(changes.count(), 0);

    // Any button; a click exactly on a boundary is the left tab's.
    tab.SetActiveTab(3);
    changes.clear();
    clickStrip(t.left[2], Qt::RightButton);
    EXPECT_EQ(tab.ActiveTab(), 1);
    // The raised tab 1 reaches 2 pixels into tab 2.
    clickStrip(t.left[2] + 3, Qt::MiddleButton);
    EXPECT_EQ(tab.ActiveTab(), 2);
    // One signal for the right button and one for the middle button.
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(LightTabTest, ClicksOutsideTheTabsDoNothing) {
    QSignalSpy changes(&tab, &LightTab::AfterTabChange);
    const TabLayout& t = tab.layout();
    tab.SetActiveTab(2);
    changes.clear();
    // Nothing lies left of the first tab to take its left edge, so this position hits no tab.
    clickStrip(t.left[0]); // on the first tab's left edge
    // The right edge itself would still hit tab 3, so the click goes a few pixels beyond it.
    clickStrip(t.right(3) + 4);
    clickStrip(300);
    QTest::mouseClick(&tab, Qt::LeftButton, {}, QPoint(3 + t.left[0] + 5, 50)); // the body
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(tab.ActiveTab(), 2);
    EXPECT_FALSE(tab.focusRectShown());
}

TEST_F(LightTabTest, NumberOfTabsResetsAnActiveTabItNoLongerShowsWithoutAnEvent) {
    struct Case {
        int count;
        int active;
    };
    // Every round starts from five tabs with tab 4 active. Counts 0, 3 and 4 hide that tab and
    // reset the active one to 0; 5 and 10 still show it and leave it alone. The spy is made after
    // this preparation, so it sees only what the change of count sends.
    for (const Case c : {Case{3, 0}, Case{4, 0}, Case{5, 4}, Case{10, 4}, Case{0, 0}}) {
        tab.SetNumberOfTabs(5);
        tab.SetActiveTab(4);
        QSignalSpy changes(&tab, &LightTab::AfterTabChange);
        tab.SetNumberOfTabs(c.count);
        EXPECT_EQ(tab.NumberOfTabs(), c.count);
        EXPECT_EQ(tab.ActiveTab(), c.active) << "count " << c.count;
        EXPECT_EQ(changes.count(), 0);
    }
    // A count above the ten tabs is cut to 10, not refused.
    tab.SetNumberOfTabs(11);
    EXPECT_EQ(tab.NumberOfTabs(), 10);
}

TEST_F(LightTabTest, SettingActiveTabFromCodeAlwaysReports) {
    QSignalSpy changes(&tab, &LightTab::AfterTabChange);
    tab.SetActiveTab(2);
    // Setting the same tab again reports again, unlike a click on the active tab.
    tab.SetActiveTab(2);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(0).toInt(), 2);
    // Indexes outside 0 to 9 are ignored: no signal, and tab 2 stays active.
    tab.SetActiveTab(-1);
    tab.SetActiveTab(10);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(tab.ActiveTab(), 2);
}

TEST_F(LightTabTest, ArrowKeysMoveToTheNeighbouringTab) {
    QSignalSpy changes(&tab, &LightTab::AfterTabChange);
    tab.setFocus(Qt::TabFocusReason);
    // From tab 0 the keys lead to 1, 2 and back to 1, one signal for each step. Of the two Left
    // keys after that only the first moves; at tab 0 there is no wrapping round and no signal.
    QTest::keyClick(&tab, Qt::Key_Right);
    QTest::keyClick(&tab, Qt::Key_Right);
    QTest::keyClick(&tab, Qt::Key_Left);
    EXPECT_EQ(tab.ActiveTab(), 1);
    EXPECT_EQ(changes.count(), 3);
    QTest::keyClick(&tab, Qt::Key_Left);
    QTest::keyClick(&tab, Qt::Key_Left); // already the first
    EXPECT_EQ(tab.ActiveTab(), 0);
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(LightTabTest, DrawsTheBodyFrameAndTheTabOutlines) {
    tab.SetActiveTab(0);
    const QImage img = picture();
    const int w = tab.width(), h = tab.height();
    // Outer frame white and black, inner light grey and workspace.
    EXPECT_EQ(img.pixel(0, 40), kWhite);
    EXPECT_EQ(img.pixel(1, 40), kGrey);
    EXPECT_EQ(img.pixel(w - 1, 40), kBlack);
    EXPECT_EQ(img.pixel(w - 2, 40), workspace());
    EXPECT_EQ(img.pixel(w - 20, 19), kWhite);
    EXPECT_EQ(img.pixel(w - 20, 20), kGrey);
    EXPECT_EQ(img.pixel(w - 20, h - 1), kBlack);
    EXPECT_EQ(img.pixel(w - 20, h - 2), workspace());

    // A flat tab (2), in the control's coordinates.
    const TabLayout& t = tab.layout();
    // The layout counts from the strip, the picture from the widget, hence the 3. The right edge
    // is exclusive, so the tab's last column is r - 1.
    const int l = 3 + t.left[2], r = 3 + t.right(2);
    EXPECT_EQ(img.pixel(l, 10), kWhite);
    EXPECT_EQ(img.pixel(l + 1, 10), kGrey);
    EXPECT_EQ(img.pixel(r - 1, 10), kBlack);
    EXPECT_EQ(img.pixel(r - 2, 10), workspace());
    EXPECT_EQ(img.pixel(l + 5, 2), kWhite); // top edge, pass 0
    EXPECT_EQ(img.pixel(l + 5, 3), kGrey);  // top edge, pass 1
    EXPECT_EQ(img.pixel(l, 2), face());     // the cut corner

    // The raised tab: wider, higher, and while tab 0 is active its left edge
    // runs down into the body.
    const QRect raised = tab.raisedRect();
    // Already in widget coordinates. A flat tab 0 would start at column 3 + 2 = 5; raised it
    // starts at 2 - 1 = 1, and its 6 extra columns put 4 on the left and 2 on the right. Its 21
    // rows, 0 to 20, cover both top lines of the body frame.
    EXPECT_EQ(raised, QRect(t.left[0] - 1, 0, t.width[0] + 6, 21));
    EXPECT_EQ(img.pixel(raised.left(), 10), kWhite);
    EXPECT_EQ(img.pixel(raised.left() + 1, 10), kGrey);
    EXPECT_EQ(img.pixel(raised.right(), 10), kBlack);
    EXPECT_EQ(img.pixel(raised.right() - 1, 10), workspace());
    EXPECT_EQ(img.pixel(raised.left(), 20), kWhite);
    EXPECT_EQ(img.pixel(raised.left() + 4, 0), kWhite);

    tab.SetActiveTab(2);
    const QImage second = picture();
    const QRect raised2 = tab.raisedRect();
    EXPECT_EQ(raised2.left(), t.left[2] - 1);
    // Away from tab 0 the white left edge ends on row 19, the frame's white line; row 20 below it
    // is already face colour.
    EXPECT_EQ(second.pixel(raised2.left(), 19), kWhite);
    EXPECT_EQ(second.pixel(raised2.left(), 20), face());
}

TEST_F(LightTabTest, FocusRectangleIsInvertedAfterAClickAndRemovedOnFocusLoss) {
    QWidget other;
    const QImage before = picture();
    const QRect raised = tab.raisedRect();
    // A pixel of the dotted line: (5, 3) on the raised tab.
    const QPoint dot = raised.topLeft() + QPoint(5, 3);
    // The next column falls between two dots and has to keep its colour.
    const QPoint gap = raised.topLeft() + QPoint(6, 3);

    // Tab 0 is active from the start, so this click changes no tab and only brings up the focus
    // rectangle.
    clickStrip(tab.layout().left[0] + 8);
    ASSERT_TRUE(tab.focusRectShown());
    const QImage focused = picture();
    // The mask flips red, green and blue and leaves alpha alone.
    EXPECT_EQ(focused.pixel(dot), before.pixel(dot) ^ 0x00ffffff);
    EXPECT_EQ(focused.pixel(gap), before.pixel(gap));

    // A second click on the same tab leaves it shown.
    clickStrip(tab.layout().left[0] + 8);
    // Inverting twice gives back the first colour, so if the second click drew the rectangle
    // again, the dot would vanish here.
    EXPECT_EQ(picture().pixel(dot), focused.pixel(dot));

    tab.clearFocus();
    EXPECT_FALSE(tab.focusRectShown());
    // The whole picture is compared, so a dot left behind anywhere would show.
    EXPECT_EQ(picture(), before);
}

} // namespace
