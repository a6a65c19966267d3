#include "editor/main_tools.h"

#include "editor/editor_texts.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QStyle>
#include <QToolBar>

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

} // namespace

void buildMainTools(ToolBand& band, QMenuBar* menuBar, QToolBar* toolBar, const QStyle* style) {
    decorate(band.addTool(Id::kNew, kNew, kNewDescription), QKeySequence(Qt::CTRL | Qt::Key_N),
             QStringLiteral("document-new"), style->standardIcon(QStyle::SP_FileIcon));
    decorate(band.addTool(Id::kOpen, kOpen, kOpenDescription), QKeySequence(Qt::CTRL | Qt::Key_O),
             QStringLiteral("document-open"), style->standardIcon(QStyle::SP_DialogOpenButton));
    decorate(band.addTool(Id::kSave, kSave, kSaveDescription), QKeySequence(Qt::CTRL | Qt::Key_S),
             QStringLiteral("document-save"), style->standardIcon(QStyle::SP_DialogSaveButton));
    decorate(band.addTool(Id::kSaveAs, kSaveAs), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             QStringLiteral("document-save-as"), QIcon());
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
    QStringList file{Id::kNew, Id::kOpen, Id::kSave, Id::kSaveAs, sep, Id::kCreateZipFile,
                     sep,      Id::kProgramOptions, Id::kMRUSep};
    for (int i = 1; i <= Id::kRecentCount; ++i)
        file << Id::recent(i);
    file << sep << Id::kExit;
    band.placeMenu(menuBar, Id::kFileMenu, kMenuFile, file);
    band.placeMenu(menuBar, Id::kHelpMenu, kMenuHelp,
                   {Id::kContents, sep, Id::kVisitHueloomWebsite, Id::kVisitTallowickWebsite, sep,
                    Id::kAbout});
    band.placeToolBar(toolBar,
                      {Id::kNew, Id::kOpen, Id::kSave, sep, Id::kBorders, sep, Id::kAutoPreserve});
}
