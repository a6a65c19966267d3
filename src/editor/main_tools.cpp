/*
 * Holds one table of the window's commands and serves it two ways. buildMainTools() walks it to
 * make the actions and to fill the menus and the toolbar; runMainTool() searches the same table by
 * id and calls the entry's function on the host. Undo and Redo are outside the table's tools:
 * their actions come from the undo stack and work without runMainTool(). The order of the table is
 * the order on screen, so moving an entry moves it in its menu and on the toolbar.
 */
#include "editor/main_tools.h"

#include "document/document_texts.h"
#include "editor/editor_texts.h"
#include "editor/file_commands.h"
#include "editor/tool_icons.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <functional>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <vector>

namespace {

using namespace EditorTexts;
namespace Id = ToolIds;
using Host = MainToolHost;

// WithThePrevious puts the tool straight after the last one on the bar; InAGroupOfItsOwn puts a
// separator before it, unless the bar is still empty.
enum class OnToolBar { No, WithThePrevious, InAGroupOfItsOwn };

// One tool: everything the band, the menus, the toolbar and a click need.
struct Tool {
    // Empty for a separator of the menu's own.
    QString id{};
    QString caption{};
    QString description{};
    QList<QKeySequence> keys{};
    // A function and not a finished icon: the table can be built without drawing anything, and
    // addTool() calls it when the action is made. Null leaves the action without a picture.
    QIcon (*icon)() = nullptr;
    bool showsCheckedState = false;
    OnToolBar toolBar = OnToolBar::No;
    // A separator that is shown and hidden by its id.
    bool namedSeparator = false;
    // Empty for both kinds of separator, which runMainTool() therefore never runs.
    std::function<void(Host&)> run{};
};

// A menu and its tools in order; the Edit menu holds the undo stack's actions
// instead, and the tools of no menu are on the toolbar only.
struct ToolMenu {
    QString id;
    QString caption;
    std::vector<Tool> tools;
    bool undoStack = false;
};

// Its empty id is what marks it: buildMainTools() writes "-" for it in the menu and makes no
// action. It can stand in the table many times, while a named separator needs an id of its own.
const Tool kSeparator{};

// The designated initialisers here and below must follow the order in which Tool declares its
// fields, or the code does not compile. A field left out keeps its default, so Save As has no
// description, icon or place on the toolbar.
std::vector<Tool> fileTools() {
    std::vector<Tool> tools{
        {.id = Id::kNew,
         .caption = kNew,
         .description = kNewDescription,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_N)},
         .icon = newIcon,
         .toolBar = OnToolBar::InAGroupOfItsOwn,
         .run = [](Host& w) { w.fileCommands().New(); }},
        {.id = Id::kOpen,
         .caption = kOpen,
         .description = kOpenDescription,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_O)},
         .icon = openIcon,
         .toolBar = OnToolBar::WithThePrevious,
         .run = [](Host& w) { w.fileCommands().Open(); }},
        {.id = Id::kSave,
         .caption = kSave,
         .description = kSaveDescription,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_S)},
         .icon = saveIcon,
         .toolBar = OnToolBar::WithThePrevious,
         .run = [](Host& w) { w.fileCommands().Save(); }},
        {.id = Id::kSaveAs,
         .caption = kSaveAs,
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         .run = [](Host& w) { w.fileCommands().SaveAs(); }},
        kSeparator,
        {.id = Id::kCheckSkin,
         .caption = kCheckSkin,
         .description = kCheckSkinDescription,
         .keys = {QKeySequence(Qt::Key_F7)},
         .run = [](Host& w) { w.checkSkin(); }},
        {.id = Id::kCompareWithSaved,
         .caption = kCompareWithSaved,
         .description = kCompareWithSavedDescription,
         .run = [](Host& w) { w.compareWithSaved(); }},
        {.id = Id::kCompareWith,
         .caption = kCompareWith,
         .description = kCompareWithDescription,
         .run = [](Host& w) { w.compareWithOther(); }},
        {.id = Id::kCreateZipFile,
         .caption = kCreateZipFile,
         .run = [](Host& w) { w.createZipFile(); }},
        kSeparator,
        {.id = Id::kProgramOptions,
         .caption = kProgramOptions,
         .run = [](Host& w) { w.showProgramOptions(); }},
        {.id = Id::kMRUSep, .namedSeparator = true},
    };
    // The captions say which file once the list is read.
    for (int i = 1; i <= Id::kRecentCount; ++i)
        tools.push_back({.id = Id::recent(i),
                         .caption = kRecentFileCaption.arg(i).arg(QString()),
                         .run = [i](Host& w) { w.fileCommands().OpenRecent(i); }});
    // Added after the loop so that Exit stays below the recent files, whose number comes from
    // kRecentCount.
    tools.push_back(kSeparator);
    tools.push_back({.id = Id::kExit,
                     .caption = kExit,
                     .keys = {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                     .run = [](Host& w) { w.closeWindow(); }});
    return tools;
}

// Zooming is relative to the host's present scale, and the range is not held here: at scale 4 Zoom
// In passes 5 to setZoom(), at scale 1 Zoom Out passes 0. Zoom In has two keys because on many
// keyboards the plus sign is Shift with the equals key.
std::vector<Tool> viewTools() {
    return {
        {.id = Id::kZoomIn,
         .caption = kZoomIn,
         .description = kZoomInDescription,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
         .run = [](Host& w) { w.setZoom(w.zoom() + 1); }},
        {.id = Id::kZoomOut,
         .caption = kZoomOut,
         .description = kZoomOutDescription,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         .run = [](Host& w) { w.setZoom(w.zoom() - 1); }},
        {.id = Id::kZoomReset,
         .caption = kZoomReset,
         .description = kZoomResetDescription,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_0)},
         .run = [](Host& w) { w.setZoom(1); }},
        kSeparator,
        {.id = Id::kSource,
         .caption = kShowSource,
         .description = kShowSourceDescription,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_U)},
         .showsCheckedState = true,
         .run = [](Host& w) { w.toggleSource(); }}};
}

std::vector<Tool> helpTools() {
    return {{.id = Id::kContents,
             .caption = kContents,
             .keys = {QKeySequence(Qt::Key_F1)},
             .run = [](Host& w) { w.showHelpContents(); }},
            kSeparator,
            {.id = Id::kVisitHueloomWebsite,
             .caption = kVisitHueloomWebsite,
             .run = [](Host& w) { w.openWebPage(QUrl(DocumentTexts::kHomePage)); }},
            {.id = Id::kVisitTallowickWebsite,
             .caption = kVisitTallowickWebsite,
             .run = [](Host& w) { w.openWebPage(QUrl(kTallowickPage)); }},
            kSeparator,
            {.id = Id::kAbout, .caption = kAbout, .run = [](Host& w) { w.showAbout(); }}};
}

// The switches for what the preview shows and how typed edges move.
std::vector<Tool> switchTools() {
    // Each switch asks for a group of its own, so a separator stands between the two on the
    // toolbar as well as before the first.
    return {{.id = Id::kBorders,
             .caption = kBorders,
             .description = kBordersDescription,
             .icon = toggleIcon,
             .showsCheckedState = true,
             .toolBar = OnToolBar::InAGroupOfItsOwn,
             .run = [](Host& w) { w.toggleBorders(); }},
            {.id = Id::kAutoPreserve,
             .caption = kAutoPreserve,
             .description = kAutoPreserveDescription,
             .icon = toggleIcon,
             .showsCheckedState = true,
             .toolBar = OnToolBar::InAGroupOfItsOwn,
             .run = [](Host& w) { w.toggleAutoPreserve(); }}};
}

// Every tool, menu by menu, in the order the menus and the toolbar show them.
const std::vector<ToolMenu>& toolMenus() {
    // Built at the first call and kept for the rest of the run. The place of the Edit entry also
    // decides where Undo and Redo stand on the toolbar: after the File tools and before the
    // switches. The last entry has no id, so its tools get no menu.
    static const std::vector<ToolMenu> menus{
        {Id::kFileMenu, kMenuFile, fileTools()}, {Id::kEditMenu, kMenuEdit, {}, true},
        {Id::kViewMenu, kMenuView, viewTools()}, {Id::kHelpMenu, kMenuHelp, helpTools()},
        {QString(), QString(), switchTools()},
    };
    return menus;
}

// A named separator returns early, since it has neither keys nor a picture; its action still goes
// by its id, like a tool's.
QAction* addTool(ToolBand& band, const Tool& t) {
    if (t.namedSeparator)
        return band.addSeparator(t.id);
    QAction* a = band.addTool(t.id, t.caption, t.description, t.showsCheckedState);
    a->setShortcuts(t.keys);
    if (t.icon != nullptr)
        a->setIcon(t.icon());
    return a;
}

void addUndoStack(QMenuBar* menuBar, const ToolMenu& menu, QToolBar* toolBar, QUndoStack& undo) {
    // The stack keeps the action's text and enabled state in step with what can be undone, so
    // nothing here updates them. The menu bar is the parent and deletes both actions.
    QAction* u = undo.createUndoAction(menuBar, kUndo);
    u->setObjectName(QStringLiteral("miUndo"));
    u->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    u->setIcon(undoIcon());
    QAction* r = undo.createRedoAction(menuBar, kRedo);
    r->setObjectName(QStringLiteral("miRedo"));
    r->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    r->setIcon(redoIcon());
    QMenu* edit = menuBar->addMenu(menu.caption);
    edit->setObjectName(menu.id);
    edit->menuAction()->setObjectName(menu.id);
    edit->addAction(u);
    edit->addAction(r);
    // The separator needs no test for an empty bar: buildMainTools() has placed the File tools by
    // now.
    toolBar->addSeparator();
    toolBar->addAction(u);
    toolBar->addAction(r);
}

} // namespace

void buildMainTools(ToolBand& band, QMenuBar* menuBar, QToolBar* toolBar, QUndoStack& undo) {
    const QString separator = QStringLiteral("-");
    QStringList onToolBar;
    for (const ToolMenu& menu : toolMenus()) {
        if (menu.undoStack) {
            // The File tools gathered so far go on the bar first, because addUndoStack() adds its
            // buttons to it directly. The list is then emptied, so the last placeToolBar() does
            // not name them again.
            band.placeToolBar(toolBar, onToolBar);
            onToolBar.clear();
            addUndoStack(menuBar, menu, toolBar, undo);
            continue;
        }
        QStringList inMenu;
        for (const Tool& t : menu.tools) {
            inMenu << (t.id.isEmpty() ? separator : t.id);
            if (t.id.isEmpty())
                continue;
            // The action is made before placeMenu() or placeToolBar() refers to it by its id.
            addTool(band, t);
            // Tools may be waiting in the list or already be on the bar. For New both are empty,
            // so no separator leads the bar; for Borders the list was emptied at the Edit menu,
            // but the bar has buttons, so one is added.
            const bool barStarted = !onToolBar.isEmpty() || !toolBar->actions().isEmpty();
            if (t.toolBar == OnToolBar::InAGroupOfItsOwn && barStarted)
                onToolBar << separator;
            if (t.toolBar != OnToolBar::No)
                onToolBar << t.id;
        }
        if (!menu.id.isEmpty())
            band.placeMenu(menuBar, menu.id, menu.caption, inMenu);
    }
    // Places what came after the Edit menu, here the two switches with their separators. The loop
    // below has to follow, as widgetForAction() finds a button only for an action already on the
    // bar; Source shows a checked state but is not there, so the cast gives null and it is
    // skipped.
    band.placeToolBar(toolBar, onToolBar);
    // The switches keep their captions beside the box that shows them on.
    for (const ToolMenu& menu : toolMenus())
        for (const Tool& t : menu.tools)
            if (t.showsCheckedState)
                if (auto* b = qobject_cast<QToolButton*>(toolBar->widgetForAction(band.tool(t.id))))
                    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

bool runMainTool(const QString& id, MainToolHost& host) {
    for (const ToolMenu& menu : toolMenus()) {
        for (const Tool& t : menu.tools) {
            // An empty `id` equals that of a plain separator; testing `run` as well keeps an empty
            // std::function from being called, which would throw.
            if (t.id == id && t.run) {
                t.run(host);
                // True means that the command was run, not that it succeeded: the result of
                // checkSkin(), for one, is dropped.
                return true;
            }
        }
    }
    return false;
}
