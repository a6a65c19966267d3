#include "editor/main_tools.h"

#include "editor/editor_texts.h"
#include "editor/tool_icons.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

using namespace EditorTexts;
namespace Id = ToolIds;

void decorate(QAction* a, const QKeySequence& keys, const QIcon& icon = {}) {
    if (a == nullptr)
        return;
    if (!keys.isEmpty())
        a->setShortcut(keys);
    if (!icon.isNull())
        a->setIcon(icon);
}

QMenu* editMenu(QMenuBar* menuBar, QToolBar* toolBar, QUndoStack& undo) {
    QAction* u = undo.createUndoAction(menuBar, kUndo);
    u->setObjectName(QStringLiteral("miUndo"));
    u->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    u->setIcon(undoIcon());
    QAction* r = undo.createRedoAction(menuBar, kRedo);
    r->setObjectName(QStringLiteral("miRedo"));
    r->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    r->setIcon(redoIcon());
    QMenu* edit = menuBar->addMenu(kMenuEdit);
    edit->setObjectName(QStringLiteral("miEdit"));
    edit->menuAction()->setObjectName(QStringLiteral("miEdit"));
    edit->addAction(u);
    edit->addAction(r);
    toolBar->addSeparator();
    toolBar->addAction(u);
    toolBar->addAction(r);
    return edit;
}

} // namespace

void buildMainTools(ToolBand& band, QMenuBar* menuBar, QToolBar* toolBar, QUndoStack& undo) {
    decorate(band.addTool(Id::kNew, kNew, kNewDescription), QKeySequence(Qt::CTRL | Qt::Key_N),
             newIcon());
    decorate(band.addTool(Id::kOpen, kOpen, kOpenDescription), QKeySequence(Qt::CTRL | Qt::Key_O),
             openIcon());
    decorate(band.addTool(Id::kSave, kSave, kSaveDescription), QKeySequence(Qt::CTRL | Qt::Key_S),
             saveIcon());
    decorate(band.addTool(Id::kSaveAs, kSaveAs), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    decorate(band.addTool(Id::kCheckSkin, kCheckSkin, kCheckSkinDescription),
             QKeySequence(Qt::Key_F7));
    band.addTool(Id::kCreateZipFile, kCreateZipFile);
    band.addTool(Id::kProgramOptions, kProgramOptions);
    band.addSeparator(Id::kMRUSep);
    for (int i = 1; i <= Id::kRecentCount; ++i)
        band.addTool(Id::recent(i), kRecentFileCaption.arg(i).arg(QString()));
    decorate(band.addTool(Id::kExit, kExit), QKeySequence(Qt::CTRL | Qt::Key_Q));

    decorate(band.addTool(Id::kContents, kContents), QKeySequence(Qt::Key_F1));
    band.addTool(Id::kVisitHueloomWebsite, kVisitHueloomWebsite);
    band.addTool(Id::kVisitTallowickWebsite, kVisitTallowickWebsite);
    band.addTool(Id::kAbout, kAbout);

    decorate(band.addTool(Id::kBorders, kBorders, kBordersDescription, true), {}, toggleIcon());
    decorate(band.addTool(Id::kAutoPreserve, kAutoPreserve, kAutoPreserveDescription, true), {},
             toggleIcon());

    const QString sep = QStringLiteral("-");
    QStringList file{
        Id::kNew,       Id::kOpen,          Id::kSave, Id::kSaveAs,         sep,
        Id::kCheckSkin, Id::kCreateZipFile, sep,       Id::kProgramOptions, Id::kMRUSep};
    for (int i = 1; i <= Id::kRecentCount; ++i)
        file << Id::recent(i);
    file << sep << Id::kExit;
    band.placeMenu(menuBar, Id::kFileMenu, kMenuFile, file);
    band.placeToolBar(toolBar, {Id::kNew, Id::kOpen, Id::kSave});
    editMenu(menuBar, toolBar, undo);
    QAction* zoomIn = band.addTool(Id::kZoomIn, kZoomIn, kZoomInDescription);
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    decorate(band.addTool(Id::kZoomOut, kZoomOut, kZoomOutDescription),
             QKeySequence(Qt::CTRL | Qt::Key_Minus));
    decorate(band.addTool(Id::kZoomReset, kZoomReset, kZoomResetDescription),
             QKeySequence(Qt::CTRL | Qt::Key_0));
    band.placeMenu(menuBar, Id::kViewMenu, kMenuView, {Id::kZoomIn, Id::kZoomOut, Id::kZoomReset});
    band.placeMenu(menuBar, Id::kHelpMenu, kMenuHelp,
                   {Id::kContents, sep, Id::kVisitHueloomWebsite, Id::kVisitTallowickWebsite, sep,
                    Id::kAbout});
    band.placeToolBar(toolBar, {sep, Id::kBorders, sep, Id::kAutoPreserve});
    // The two switches keep their captions beside the box that shows them on.
    for (const QString& id : {Id::kBorders, Id::kAutoPreserve})
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(band.tool(id))))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
