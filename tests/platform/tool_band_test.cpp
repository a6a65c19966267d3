/*
 * Checks a band of tools that owns one action per id and places it in menus and toolbars. The
 * fixture first adds the tools, then places them by id, and shows the window so that real mouse
 * clicks reach the buttons. State is changed through the band and read back from the band, the
 * action or the toolbar button. Clicks travel the other way, from button or menu action to the
 * toolClicked signal with the tool's id.
 */
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Writes a separator without a name as "-", the same sign a placement list uses, so results
// compare directly with the list. A separator that was added under an id shows that id.
QStringList idsOf(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        out.append(a->isSeparator() && a->objectName().isEmpty() ? "-" : a->objectName());
    return out;
}

// A small band like the editor's File menu and toolbar.
class ToolBandTest : public ::testing::Test {
protected:
    void SetUp() override {
        band.addTool("miNew", "&New", "Create a new skin");
        band.addTool("miOpen", "&Open", "Open a skin");
        // This separator has an id so that it can be hidden and shown like a tool, which a plain
        // "-" in a placement cannot.
        band.addSeparator("miMRUSep");
        band.addTool("miMRU1", "&1");
        band.addTool("miBorders", "&Borders", "Display borders around all the areas", true);
        ASSERT_TRUE(band.placeMenu(window.menuBar(), "miFile", "&File",
                                   {"miNew", "miOpen", "-", "miMRUSep", "miMRU1"}));
        toolbar = window.addToolBar("Main");
        ASSERT_TRUE(band.placeToolBar(toolbar, {"miNew", "miOpen", "-", "miBorders"}));
        window.show();
    }

    // Gives null when the tool has no button on the toolbar, as for miMRU1, which is placed in the
    // menu only.
    QToolButton* buttonOf(const QString& id) {
        return qobject_cast<QToolButton*>(toolbar->widgetForAction(band.tool(id)));
    }

    QMainWindow window;
    QToolBar* toolbar = nullptr;
    ToolBand band;
};

TEST_F(ToolBandTest, ToolsArePlacedInTheGivenOrderAndShareOneActionEach) {
    QMenu* file = band.menu("miFile");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->menuAction()->objectName(), "miFile");
    EXPECT_EQ(file->title(), "&File");
    EXPECT_EQ(idsOf(file->actions()), (QStringList{"miNew", "miOpen", "-", "miMRUSep", "miMRU1"}));
    EXPECT_EQ(idsOf(toolbar->actions()), (QStringList{"miNew", "miOpen", "-", "miBorders"}));
    // Compares pointers: menu and toolbar hold the same action, so a state set once shows in both.
    EXPECT_EQ(file->actions().first(), toolbar->actions().first());
    // The ids come in the order they were added. The named separator is among them, the "-"
    // entries are not.
    EXPECT_EQ(band.ids(), (QStringList{"miNew", "miOpen", "miMRUSep", "miMRU1", "miBorders"}));
}

TEST_F(ToolBandTest, StatesAreSetAndReadByToolId) {
    EXPECT_EQ(band.caption("miNew"), "&New");
    band.setCaption("miMRU1", "&1 /home/me/Blue.gwy");
    EXPECT_EQ(band.tool("miMRU1")->text(), "&1 /home/me/Blue.gwy");

    band.setDescription("miOpen", "Open an existing skin");
    // One description feeds both the tooltip and the status tip.
    EXPECT_EQ(band.tool("miOpen")->toolTip(), "Open an existing skin");
    EXPECT_EQ(band.tool("miOpen")->statusTip(), "Open an existing skin");
    EXPECT_EQ(band.description("miOpen"), "Open an existing skin");

    band.setVisible("miMRUSep", false);
    band.setVisible("miMRU1", false);
    EXPECT_FALSE(band.isVisible("miMRUSep"));
    EXPECT_FALSE(band.tool("miMRUSep")->isVisible());
    band.setVisible("miMRUSep", true);
    EXPECT_TRUE(band.isVisible("miMRUSep"));

    band.setEnabled("miOpen", false);
    EXPECT_FALSE(band.isEnabled("miOpen"));
    EXPECT_FALSE(buttonOf("miOpen")->isEnabled());

    band.setChecked("miBorders", true);
    EXPECT_TRUE(band.isChecked("miBorders"));
    EXPECT_TRUE(buttonOf("miBorders")->isChecked());

    // Unknown ids change nothing and read as empty.
    band.setCaption("miNothing", "x");
    EXPECT_EQ(band.caption("miNothing"), "");
    EXPECT_FALSE(band.isEnabled("miNothing"));
}

TEST_F(ToolBandTest, EveryClickComesOutAsOneToolClickedWithTheId) {
    QSignalSpy clicked(&band, &ToolBand::toolClicked);
    QTest::mouseClick(buttonOf("miNew"), Qt::LeftButton);
    band.tool("miMRU1")->trigger(); // from the menu
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[0].at(0).toString(), "miNew");
    EXPECT_EQ(clicked[1].at(0).toString(), "miMRU1");

    band.setEnabled("miOpen", false);
    QTest::mouseClick(buttonOf("miOpen"), Qt::LeftButton);
    // Still the two clicks from above: a disabled button sends nothing.
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(ToolBandTest, AClickDoesNotFlipTheCheckedStateTheOwnerSets) {
    QSignalSpy clicked(&band, &ToolBand::toolClicked);
    QTest::mouseClick(buttonOf("miBorders"), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // A checkable action flips itself when clicked, so the band has to undo that. The click is
    // still reported, and the check mark moves only through setChecked.
    EXPECT_FALSE(band.isChecked("miBorders"));
    band.setChecked("miBorders", true); // the command's answer
    QTest::mouseClick(buttonOf("miBorders"), Qt::LeftButton);
    EXPECT_TRUE(band.isChecked("miBorders"));
    EXPECT_TRUE(buttonOf("miBorders")->isChecked());
}

TEST_F(ToolBandTest, RefusesDuplicateIdsAndReportsUnknownOnesInAPlacement) {
    EXPECT_EQ(band.addTool("miNew", "again"), nullptr);
    EXPECT_EQ(band.addTool("", "nameless"), nullptr);
    EXPECT_EQ(band.addSeparator("miMRUSep"), nullptr);
    // The refused second miNew must not have changed the first one's caption.
    EXPECT_EQ(band.caption("miNew"), "&New");
    QMenuBar bar;
    EXPECT_FALSE(band.placeMenu(&bar, "miHelp", "&Help", {"miAbout", "miNew"}));
    // The unknown miAbout makes placeMenu return false, yet the menu is made and the known tool is
    // in it.
    EXPECT_EQ(idsOf(band.menu("miHelp")->actions()), QStringList{"miNew"});
}

} // namespace
