/*
 * Lets the user settle which files go into a skin's archive and where it goes, then writes it. The
 * list widget is the only record of the files: it is filled from the skin, changed by Add and
 * Remove, and read back whenever the paths are needed. OK settles the archive name, then the
 * files, then the overwrite question, and only then writes; a refusal or failure at any stage
 * leads back to the open dialog. While the write runs, a flag blocks both a second OK and closing.
 */
#include "editor/zip_dialog.h"

#include "document/inside_folder.h"
#include "document/path_helpers.h"
#include "editor/editor_texts.h"
#include "editor/zip_progress.h"
#include "packaging/archive_name.h"
#include "packaging/skin_pack_list.h"
#include "platform/prompter.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

using namespace EditorTexts;

namespace {

// A write that takes longer than this shows its progress.
constexpr std::chrono::milliseconds kShowProgressAfter{200};

// Wide enough for the full paths of a skin folder a few levels down.
constexpr QSize kLeastSize(480, 320);

QString countText(qsizetype files) {
    if (files == 0)
        return kZipNoFiles;
    if (files == 1)
        return kZipOneFile;
    return kZipFiles.arg(files);
}

// The folder part of a path, up to its last separator of either kind.
QString folderOf(const QString& path) {
    // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last one of
    // either kind. "/skins/blue.zip" gives "/skins/"; with no separator at all, left(0) gives an
    // empty string.
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.left(slash + 1);
}

} // namespace

frmZip::frmZip(const CGlanceway& gclsZipSkin, const QString& workingDirectory,
               const QString& skinFileName, Prompter& prompter, DialogBackend& dialogs,
               QWidget* owner)
    : QDialog(owner), workingDirectory_(workingDirectory), prompter_(prompter), dialogs_(dialogs),
      progressDelay_(kShowProgressAfter) {
    setObjectName(QStringLiteral("frmZip"));
    setWindowTitle(kZipTitle);
    // A title bar only: no window menu, close, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Comes first, because the two calls after it write into the controls made here.
    buildControls();
    txtFileName->setText(ArchiveName::defaultFor(workingDirectory, skinFileName));
    fillList(gclsZipSkin, skinFileName);
}

void frmZip::buildControls() {
    Label1 = new QLabel(kZipFilesLabel, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lstFiles = new QListWidget(this);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    lstFiles->setAccessibleName(kZipFilesLabel);
    lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for the mark of a file from outside the skin's folder, at the
    // size of small icons, so that a line keeps the height of its text.
    const int mark = style()->pixelMetric(QStyle::PM_SmallIconSize);
    lstFiles->setIconSize(QSize(mark, mark));
    Label1->setBuddy(lstFiles);
    cmdAdd = new QPushButton(kZipAdd, this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    // Push buttons in a dialog are auto-default, and would take the Enter key while they have the
    // focus. Turning that off here and on the other buttons leaves Enter to OK.
    cmdAdd->setAutoDefault(false);
    cmdRemove = new QPushButton(kZipRemove, this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdRemove->setAutoDefault(false);

    Label2 = new QLabel(kZipSaveAsLabel, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setAccessibleName(kZipSaveAsLabel);
    Label2->setBuddy(txtFileName);
    cmdSaveAs = new QPushButton(kZipBrowse, this);
    cmdSaveAs->setObjectName(QStringLiteral("cmdSaveAs"));
    cmdSaveAs->setToolTip(kZipBrowseTip);
    cmdSaveAs->setAccessibleName(kZipBrowseTip);
    cmdSaveAs->setAutoDefault(false);
    cmdSaveAs->setFixedWidth(cmdSaveAs->fontMetrics().horizontalAdvance(kZipBrowse) + 24);

    cmdOK = new QPushButton(kOk, this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(kCancel, this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    connect(cmdAdd, &QPushButton::clicked, this, &frmZip::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmZip::cmdRemove_Click);
    connect(cmdSaveAs, &QPushButton::clicked, this, &frmZip::cmdSaveAs_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmZip::cmdOK_Click);
    // Connected to the override, so Cancel is held back during a write just as Escape is.
    connect(cmdCancel, &QPushButton::clicked, this, &frmZip::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(lstFiles, 1, 0, 1, 2);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(cmdAdd);
    listButtons->addWidget(cmdRemove);
    listButtons->addStretch(1);
    grid->addLayout(listButtons, 1, 2);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(txtFileName, 3, 0);
    grid->addWidget(cmdSaveAs, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 0, 1, 3);
    // The list's row and the first column take the spare room, so the list and the name box grow
    // and the buttons do not.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    // Asked for once the layout is complete, as the hint depends on it. Each dimension takes the
    // larger value: a hint of 420 × 350 gives 480 × 350.
    setFixedSize(sizeHint().expandedTo(kLeastSize));
}

void frmZip::fillList(const CGlanceway& skin, const QString& skinFileName) {
    lstFiles->clear();
    // Adds the rows directly and marks them once at the end, since markFiles goes through the
    // whole list on each call.
    for (const QString& path : SkinPackList::build(skin, workingDirectory_, skinFileName))
        lstFiles->addItem(path);
    markFiles();
}

// SkinPackList::add decides on a copy of the paths, so a refused file leaves the widget as it was.
// False means refused, and cmdAdd_Click then explains why.
bool frmZip::addToList(const QString& path) {
    QStringList listed = files();
    if (!SkinPackList::add(listed, path))
        return false;
    lstFiles->addItem(path);
    markFiles();
    return true;
}

// Works in two passes, because the icon of the first row depends on whether any later row lies
// outside the folder. With three rows of which only the third is outside, the first two get a
// blank icon and the third the warning mark; with none outside, no row gets an icon. Each call
// sets every row afresh, so it can be repeated after any change.
void frmZip::markFiles() {
    const QStringList missingList = SkinPackList::missing(files());
    const QSet<QString> missing(missingList.begin(), missingList.end());
    const InsideFolder folder(workingDirectory_);
    // One entry per row; an empty string means that the row needs no mark.
    std::vector<QString> outside(static_cast<std::size_t>(lstFiles->count()));
    bool anyOutside = false;
    for (int i = 0; i < lstFiles->count(); ++i) {
        const QString path = lstFiles->item(i)->text();
        // A missing file is left out of the outside test: it is greyed instead and gets the
        // tooltip for missing files.
        if (!missing.contains(path) && !folder.contains(path)) {
            outside[static_cast<std::size_t>(i)] = InsideFolder::onDisk(path);
            anyOutside = true;
        }
    }
    // A file from elsewhere may be one the author never meant to publish (a
    // link that leads out, a path of a skin received from someone): it is
    // marked, and its tooltip says which file it is.
    const QIcon mark = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QPixmap blank(lstFiles->iconSize());
    blank.fill(Qt::transparent);
    for (int i = 0; i < lstFiles->count(); ++i) {
        QListWidgetItem* item = lstFiles->item(i);
        // Both branches below set the colour, because a row greyed by an earlier call may exist
        // again by now. The invalid QVariant removes the stored colour and brings back the list's
        // own.
        const bool gone = missing.contains(item->text());
        const QString& from = outside[static_cast<std::size_t>(i)];
        // Greyed but still selectable, so that it can be removed.
        if (gone)
            item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        else
            item->setData(Qt::ForegroundRole, QVariant());
        // The others keep room for the mark, so that the names stay in line.
        item->setIcon(!from.isEmpty() ? mark : anyOutside ? QIcon(blank) : QIcon());
        const QString tip = gone              ? kZipMissingTip
                            : !from.isEmpty() ? kZipOutsideTip.arg(QDir::toNativeSeparators(from))
                                              : QString();
        item->setToolTip(tip);
        // Grey text and an icon tell a screen reader nothing, so the same words go in as the
        // description.
        item->setData(Qt::AccessibleDescriptionRole, tip);
    }
}

// Returns the paths in row order, one per row; filesToPack relies on this to turn an index into a
// row.
QStringList frmZip::files() const {
    QStringList paths;
    for (int i = 0; i < lstFiles->count(); ++i)
        paths.append(lstFiles->item(i)->text());
    return paths;
}

void frmZip::cmdAdd_Click() {
    QString chosen;
    if (!dialogs_.ShowOpen(kZipAddFilter, kZipAddTitle, QString(), workingDirectory_, chosen, this,
                           true))
        return;
    if (addToList(chosen))
        return;
    // A zip file holds one file of a name: say which listed file is in the way.
    const QString name = StripPath(chosen);
    // Compares names without regard to case: choosing "/b/clock.PNG" while "/a/Clock.png" is
    // listed names the latter as the one in the way.
    QString holder;
    for (const QString& listed : files())
        if (StripPath(listed).compare(name, Qt::CaseInsensitive) == 0)
            holder = listed;
    prompter_.info(kZipAddTitle, kZipAlreadyListed.arg(QDir::toNativeSeparators(chosen),
                                                       QDir::toNativeSeparators(holder)));
}

void frmZip::cmdRemove_Click() {
    const QList<QListWidgetItem*> selected = lstFiles->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting an item also takes it out of its list widget; no separate removal is needed.
    delete selected.first();
    // Selects a row again, so that Remove can be pressed repeatedly.
    if (lstFiles->count() > 0)
        lstFiles->setCurrentRow(0);
}

void frmZip::cmdSaveAs_Click() {
    QString chosen = txtFileName->text();
    if (dialogs_.ShowSave(kZipFilter, kZipTitle, kZipExtension, workingDirectory_, chosen, this))
        txtFileName->setText(chosen);
}

// Gives the full path to write to, or nothing once the user has been told what is wrong and the
// name box has the focus.
std::optional<QString> frmZip::chosenArchive() {
    QString path = txtFileName->text();
    if (path.trimmed().isEmpty())
        return path; // the writer says that a name is needed
    // A bare name goes into the skin's folder: "blue.zip" with "/skins/blue/" becomes
    // "/skins/blue/blue.zip". The plain join needs workingDirectory_ to end in a separator. The
    // box is updated so that the user sees where the file will go.
    if (!HasPath(path)) {
        path = workingDirectory_ + path;
        txtFileName->setText(path);
    }
    // A path in another system's form (C:\skins\blue.zip) names no folder here.
    const QString folder = folderOf(path);
    // A path that is still relative here is refused even if its folder exists, so the target does
    // not depend on the program's current directory.
    if (!QDir::isAbsolutePath(path) || !QFileInfo(folder).isDir()) {
        prompter_.info(kZipNoDirectoryTitle, kZipNoDirectory);
        focusNameBox();
        return std::nullopt;
    }
    return path;
}

// Gives the listed files without the missing ones, once the user agrees to leave them out, or
// nothing if the user wants to go back. The rows of missing files stay in the list either way.
std::optional<QStringList> frmZip::filesToPack() {
    QStringList paths = files();
    const QStringList missing = SkinPackList::missing(paths);
    if (missing.isEmpty())
        return paths;
    // Files may have vanished since the list was last marked, so the rows are brought up to date
    // before the question names them.
    markFiles();
    QStringList shown;
    for (const QString& path : missing)
        shown.append(QDir::toNativeSeparators(path));
    if (prompter_.yesNo(kZipMissingTitle, kZipMissing.arg(shown.join(QLatin1Char('\n'))),
                        PromptIcon::Warning) != PromptAnswer::Yes) {
        lstFiles->setCurrentRow(int(paths.indexOf(missing.first())));
        lstFiles->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    // If every listed file is missing, the result is an empty list and not nullopt, so cmdOK_Click
    // carries on with no files.
    for (const QString& path : missing)
        paths.removeAll(path);
    return paths;
}

void frmZip::cmdOK_Click() {
    if (writing_)
        return;
    const std::optional<QString> archive = chosenArchive();
    if (!archive)
        return;
    const std::optional<QStringList> paths = filesToPack();
    if (!paths)
        return;
    // The writer replaces the old archive only once the new one is complete,
    // so "Yes" deletes nothing here.
    const QFileInfo old(*archive);
    // A folder of that name brings up no overwrite question; the write goes ahead and its outcome
    // decides.
    if (old.exists() && !old.isDir() &&
        prompter_.yesNo(kZipOverwriteTitle, kZipOverwrite) != PromptAnswer::Yes)
        return;

    // mclsZip lives as long as the dialog, so the specs of an earlier attempt have to be cleared;
    // otherwise a second OK after a failure would add the files again.
    mclsZip.SetZipFile(*archive);
    mclsZip.ClearFileSpecs();
    for (const QString& path : *paths)
        mclsZip.AddFileSpec(path);
    // Set only around the write, so that cmdOK_Click and reject ignore the user for just that
    // long.
    writing_ = true;
    const ZipWriteResult written = writeArchiveWithProgress(mclsZip, this, progressDelay_);
    writing_ = false;
    // A stopped write ends without a message and leaves the dialog open for another try. It is
    // tested before the outcome, so that stopping is not reported as a failure.
    if (written.stopped)
        return;
    if (!written.outcome) {
        prompter_.info(kZipNotWrittenTitle, kZipNotWritten.arg(written.outcome.reason()),
                       PromptIcon::Critical);
        focusNameBox();
        return;
    }
    // Counts the files handed to the writer, not the rows: five rows with two missing files report
    // three.
    prompter_.info(kZipTitle,
                   kZipWritten.arg(QDir::toNativeSeparators(*archive), countText(paths->size())));
    accept();
}

// Selects the whole name, so that typing replaces it at once.
void frmZip::focusNameBox() {
    txtFileName->selectAll();
    txtFileName->setFocus(Qt::OtherFocusReason);
}

// Closing during a write would end the dialog while cmdOK_Click is still using it and mclsZip, so
// the request is dropped and not remembered for later.
void frmZip::reject() {
    if (!writing_)
        QDialog::reject();
}
