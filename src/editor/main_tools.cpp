#include "editor/main_tools.h"

#include "editor/editor_texts.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

namespace {

using namespace EditorTexts;
namespace Id = ToolIds;

void decorate(QAction* a, const QKeySequence& keys, const QString& themeIcon,
              const QIcon& fallback) {
    if (a == nullptr)
        return;
    if (!keys.isEmpty())
        a->setShortcut(keys);
    if (!themeIcon.isEmpty())
        a->setIcon(QIcon::fromTheme(themeIcon, fallback));
}

// An arrow bending back (undo) or on (redo), drawn here where the desktop
// has no icon theme.
QIcon arrowIcon(bool back, const QColor& ink) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (!back) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath bend;
    bend.moveTo(4, 6);
    bend.lineTo(10, 6);
    bend.cubicTo(15, 6, 15, 14, 10, 14);
    bend.lineTo(7, 14);
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(6, 1.5), QPointF(6, 10.5)}));
    return QIcon(picture);
}

QMenu* editMenu(QMenuBar* menuBar, QToolBar* toolBar, QUndoStack& undo) {
    const QColor ink(0, 90, 160);
    QAction* u = undo.createUndoAction(menuBar, kUndo);
    u->setObjectName(QStringLiteral("miUndo"));
    u->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    u->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"), arrowIcon(true, ink)));
    QAction* r = undo.createRedoAction(menuBar, kRedo);
    r->setObjectName(QStringLiteral("miRedo"));
    r->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    r->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"), arrowIcon(false, ink)));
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

void buildMainTools(ToolBand& band, QMenuBar* menuBar, QToolBar* toolBar, const QStyle* style,
                    QUndoStack& undo) {
    decorate(band.addTool(Id::kNew, kNew, kNewDescription), QKeySequence(Qt::CTRL | Qt::Key_N),
             QStringLiteral("document-new"), style->standardIcon(QStyle::SP_FileIcon));
    decorate(band.addTool(Id::kOpen, kOpen, kOpenDescription), QKeySequence(Qt::CTRL | Qt::Key_O),
             QStringLiteral("document-open"), style->standardIcon(QStyle::SP_DialogOpenButton));
    decorate(band.addTool(Id::kSave, kSave, kSaveDescription), QKeySequence(Qt::CTRL | Qt::Key_S),
             QStringLiteral("document-save"), style->standardIcon(QStyle::SP_DialogSaveButton));
    decorate(band.addTool(Id::kSaveAs, kSaveAs), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             QStringLiteral("document-save-as"), QIcon());
    decorate(band.addTool(Id::kCheckSkin, kCheckSkin, kCheckSkinDescription),
             QKeySequence(Qt::Key_F7), QString(), QIcon());
    band.addTool(Id::kCreateZipFile, kCreateZipFile);
    band.addTool(Id::kProgramOptions, kProgramOptions);
    band.addSeparator(Id::kMRUSep);
    for (int i = 1; i <= Id::kRecentCount; ++i)
        band.addTool(Id::recent(i), kRecentFileCaption.arg(i).arg(QString()));
    decorate(band.addTool(Id::kExit, kExit), QKeySequence(Qt::CTRL | Qt::Key_Q),
             QStringLiteral("application-exit"), QIcon());

    decorate(band.addTool(Id::kContents, kContents), QKeySequence(Qt::Key_F1),
             QStringLiteral("help-contents"), QIcon());
    band.addTool(Id::kVisitHueloomWebsite, kVisitHueloomWebsite);
    band.addTool(Id::kVisitTallowickWebsite, kVisitTallowickWebsite);
    decorate(band.addTool(Id::kAbout, kAbout), {}, QStringLiteral("help-about"), QIcon());

    band.addTool(Id::kBorders, kBorders, kBordersDescription, true);
    band.addTool(Id::kAutoPreserve, kAutoPreserve, kAutoPreserveDescription, true);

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
             QKeySequence(Qt::CTRL | Qt::Key_Minus), QString(), QIcon());
    decorate(band.addTool(Id::kZoomReset, kZoomReset, kZoomResetDescription),
             QKeySequence(Qt::CTRL | Qt::Key_0), QString(), QIcon());
    band.placeMenu(menuBar, Id::kViewMenu, kMenuView, {Id::kZoomIn, Id::kZoomOut, Id::kZoomReset});
    band.placeMenu(menuBar, Id::kHelpMenu, kMenuHelp,
                   {Id::kContents, sep, Id::kVisitHueloomWebsite, Id::kVisitTallowickWebsite, sep,
                    Id::kAbout});
    band.placeToolBar(toolBar, {sep, Id::kBorders, sep, Id::kAutoPreserve});
}
