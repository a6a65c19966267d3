// The window's tools: where they stand in the menus and on the toolbar, and
// that each one runs its command.
#include "editor_harness.h"

#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

using namespace Qt::Literals::StringLiterals;

// Each action by its objectName, with its shortcuts; "-" for a separator of
// its own.
QStringList placed(const QList<QAction*>& actions) {
    // An entry reads like "miRedo Ctrl+Shift+Z Ctrl+Y": the name, then the shortcuts in their own
    // order. Visibility and enabled state are not looked at, so hidden actions are listed too.
    QStringList names;
    for (const QAction* a : actions) {
        // A separator that has a name, such as miMRUSep, keeps it; only a nameless one becomes
        // "-".
        QString name = a->objectName().isEmpty() && a->isSeparator() ? u"-"_s : a->objectName();
        for (const QKeySequence& k : a->shortcuts())
            name += u' ' + k.toString();
        // Marks that the action can be checked, not whether it is.
        if (a->isCheckable())
            name += u" [x]"_s;
        names.append(name);
    }
    return names;
}

} // namespace

// The lists are compared whole, so adding, moving or rebinding a tool means updating the expected
// list here.
TEST(MainTools, TheMenusAndTheToolbarHoldTheToolsInTheirOrder) {
    EditorHarness h;
    frmMain& w = h.start();
    QStringList menus;
    for (const QAction* m : w.menuBar()->actions())
        menus.append(m->objectName() + u' ' + m->text());
    // The texts keep their ampersands, so this also pins the menus' mnemonics.
    EXPECT_EQ(menus, QStringList({u"miFile &File"_s, u"miEdit &Edit"_s, u"miView &View"_s,
                                  u"miHelp &Help"_s}));
    // The menu is looked up by objectName among the menu bar's descendants and used at once, so
    // the id must belong to an existing menu.
    const auto menu = [&](const char* id) {
        return placed(w.menuBar()->findChild<QMenu*>(QLatin1String(id))->actions());
    };
    EXPECT_EQ(menu("miFile"),
              QStringList({u"miNew Ctrl+N"_s, u"miOpen Ctrl+O"_s, u"miSave Ctrl+S"_s,
                           u"miSaveAs Ctrl+Shift+S"_s, u"-"_s, u"miCheckSkin F7"_s,
                           u"miCompareWithSaved"_s, u"miCompareWith"_s, u"miCreateZipFile"_s,
                           u"-"_s, u"miProgramOptions"_s, u"miMRUSep"_s, u"miMRU1"_s, u"miMRU2"_s,
                           u"miMRU3"_s, u"miMRU4"_s, u"-"_s, u"miExit Ctrl+Q"_s}));
    EXPECT_EQ(menu("miEdit"), QStringList({u"miUndo Ctrl+Z"_s, u"miRedo Ctrl+Shift+Z Ctrl+Y"_s}));
    EXPECT_EQ(
        menu("miView"),
        QStringList({u"miZoomIn Ctrl+= Ctrl++"_s, u"miZoomOut Ctrl+-"_s, u"miZoomReset Ctrl+0"_s,
                     u"-"_s, u"miSource Ctrl+U [x]"_s, u"-"_s, u"miSampleContent"_s}));
    EXPECT_EQ(menu("miHelp"), QStringList({u"miContents F1"_s, u"-"_s, u"miVisitHueloomWebsite"_s,
                                           u"miVisittheTallowickWebsite"_s, u"-"_s, u"miAbout"_s}));
    auto* bar = w.findChild<QToolBar*>(u"abMain"_s);
    EXPECT_EQ(placed(bar->actions()),
              QStringList({u"miNew Ctrl+N"_s, u"miOpen Ctrl+O"_s, u"miSave Ctrl+S"_s, u"-"_s,
                           u"miUndo Ctrl+Z"_s, u"miRedo Ctrl+Shift+Z Ctrl+Y"_s, u"-"_s,
                           u"miBorders [x]"_s, u"-"_s, u"miAutoPreserve [x]"_s}));
    EXPECT_EQ(w.tools().caption(ToolIds::kCheckSkin), u"Chec&k Skin"_s);
    EXPECT_EQ(w.tools().description(ToolIds::kNew), u"Create a new skin file"_s);
}

// A click reaches the tool's own command; an id of no tool does nothing.
TEST(MainTools, EachToolRunsItsCommand) {
    EditorHarness h;
    frmMain& w = h.start();
    // The state of the zoom out tool stands in for the zoom itself: one step in makes it
    // available, and the step back to the starting zoom disables it again. That shows both
    // commands ran.
    w.toolClicked(ToolIds::kZoomIn);
    EXPECT_TRUE(w.tools().isEnabled(ToolIds::kZoomOut));
    w.toolClicked(ToolIds::kZoomOut);
    EXPECT_FALSE(w.tools().isEnabled(ToolIds::kZoomOut));
    w.toolClicked(u"miNoSuchTool"_s);
    EXPECT_TRUE(w.isVisible());
    // Checked before the exit, so it covers the zoom commands and the unknown id: none of them may
    // put a message before the user.
    EXPECT_TRUE(h.prompter.shown().isEmpty());
    // Comes last because it closes the window the other steps need.
    w.toolClicked(ToolIds::kExit);
    EXPECT_FALSE(w.isVisible());
}
