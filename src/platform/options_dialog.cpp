/*
 * Edits the program options in a dialog and writes them back on OK. buildControls makes and
 * connects the widgets, then fillControls loads options_ into them through showDrive and
 * showFolder. The view shows the folder model through a filter, so indexes are mapped to the
 * filter for the tree and back to the model for paths. folder_ holds the choice, and
 * revealPending_ keeps it scrolled into view while the model loads in the background, until a pick
 * in the tree reaches folderChosen. options_ stays untouched until cmdOK_Click.
 */
#include "platform/options_dialog.h"

#include "document/document_texts.h"
#include "platform/drive_roots.h"
#include "platform/folder_tree_filter.h"
#include "platform/platform_texts.h"
#include "platform/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// "/home/me/skins/" -> "/home/me/skins"; "/" stays "/".
QString cleanFolder(QString path) {
    // An empty path stays empty, which fillControls tests for.
    path = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return path;
}

} // namespace

// The store and the options are held by reference, so both must outlive the dialog. The window
// hints ask for a title but no close button.
frmOptions::frmOptions(SettingsStore& store, ProgramOptions& options, QWidget* parent,
                       Prompter* prompter)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store),
      options_(options), prompter_(prompter) {
    setWindowTitle(PlatformTexts::kOptionsCaption);
    buildControls();
    fillControls();
}

void frmOptions::buildControls() {
    auto* heading = new QLabel(PlatformTexts::kOptionsFolderHeading, this);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    for (const QString& root : driveRoots())
        Drive1->addItem(root, root);

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    filter_ = new FolderTreeFilter(model_, this);

    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(filter_);
    Dir1->setHeaderHidden(true);
    // Column 0 is the folder name; with the model's four columns this hides 1, 2 and 3.
    for (int c = 1; c < model_->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);

    // The tree shows folder names only; the whole path chosen stands under it.
    lblFolder_ = new QLabel(this);
    lblFolder_->setObjectName(QStringLiteral("lblFolder"));
    lblFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFolder_->setWordWrap(true);

    chkEnableBorders = new QCheckBox(PlatformTexts::kOptionsEnableBorders, this);
    chkEnableBorders->setObjectName(QStringLiteral("chkEnableBorders"));
    chkEnableAutoPreserve = new QCheckBox(PlatformTexts::kOptionsEnableAutoPreserve, this);
    chkEnableAutoPreserve->setObjectName(QStringLiteral("chkEnableAutoPreserve"));

    auto* recoveryLabel = new QLabel(PlatformTexts::kOptionsRecovery, this);
    recoveryLabel->setWordWrap(true);
    spnRecoverySeconds = new QSpinBox(this);
    spnRecoverySeconds->setObjectName(QStringLiteral("spnRecoverySeconds"));
    spnRecoverySeconds->setRange(0, ProgramOptions::kMaxRecoverySeconds);
    // The special text replaces the number at the range's minimum, so "never" stands for 0 only
    // while the range starts there.
    spnRecoverySeconds->setSpecialValueText(PlatformTexts::kOptionsRecoveryNever);
    recoveryLabel->setBuddy(spnRecoverySeconds);
    // The label's "&" marks its shortcut key and would be noise in a spoken name.
    spnRecoverySeconds->setAccessibleName(QString(PlatformTexts::kOptionsRecovery).remove(u'&'));

    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(PlatformTexts::kOptionsOk, QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(PlatformTexts::kOptionsCancel, QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(Drive1);
    layout->addWidget(Dir1, 1);
    layout->addWidget(lblFolder_);
    layout->addWidget(chkEnableBorders);
    layout->addWidget(chkEnableAutoPreserve);
    layout->addWidget(recoveryLabel);
    layout->addWidget(spnRecoverySeconds, 0, Qt::AlignLeft);
    layout->addWidget(buttons);

    // The user's pick, also of the drive already shown.
    connect(Drive1, &QComboBox::activated, this, &frmOptions::driveChosen);
    // Any change of the current row arrives here, by mouse, keyboard or chooseFolder, so code that
    // moves it for other reasons must block the signal or set mbLoading.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { folderChosen(current); });
    // The model reads and sorts folders in the background, moving rows about;
    // until the user picks a folder, the one given is kept in view.
    revealTimer_ = new QTimer(this);
    revealTimer_->setSingleShot(true);
    // A zero interval fires once control is back in the event loop, after the model has finished
    // the change it is announcing. Restarting the timer merges a burst of signals into one reveal.
    revealTimer_->setInterval(0);
    // Checked again here, as the user may have picked a folder between the start and the timeout.
    connect(revealTimer_, &QTimer::timeout, this, [this] {
        if (revealPending_)
            revealFolder();
    });
    auto revealSoon = [this] {
        if (revealPending_)
            revealTimer_->start();
    };
    connect(filter_, &QAbstractItemModel::layoutChanged, this, revealSoon);
    connect(filter_, &QAbstractItemModel::rowsInserted, this, revealSoon);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    const QSize hint = sizeHint();
    // Measured before fillControls, so the length of the folder's path does not count. A hint of
    // 260 by 400 gives 295 by 400.
    setFixedSize(qMax(295, hint.width()), qMax(321, hint.height()));
}

void frmOptions::fillControls() {
    // The signals are already connected, so this flag keeps folderChosen and driveChosen from
    // taking the loading of values for a pick.
    mbLoading = true;
    chkEnableBorders->setChecked(options_.enableBorders);
    chkEnableAutoPreserve->setChecked(options_.enableAutoPreserve);
    spnRecoverySeconds->setValue(options_.recoverySeconds);

    // A folder that is gone opens on the file system's root.
    QString folder = cleanFolder(options_.startupFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::rootPath();
    // A folder under none of the listed drives is shown from the file system's root instead.
    QString root = driveRootOf(folder, driveRoots());
    if (root.isEmpty())
        root = QDir::rootPath();
    // The drive goes first: showFolder looks the folder up through the filter, which showDrive
    // points at the right drive.
    showDrive(root);
    showFolder(folder);
    mbLoading = false;
}

QString frmOptions::currentDrive() const {
    return filter_->driveRoot();
}

void frmOptions::showDrive(const QString& root) {
    // A root that is not in the list is added, so the list always has an entry for the drive the
    // tree shows.
    int i = Drive1->findData(root);
    if (i < 0) {
        Drive1->addItem(root, root);
        i = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(i);
    model_->setRootPath(root);
    filter_->setDriveRoot(root);
    // The tree's root is the drive root's parent, so the drive root itself is
    // the one top item and can be chosen too.
    Dir1->setRootIndex(filter_->mapFromSource(model_->index(root).parent()));
}

void frmOptions::showFolder(const QString& path) {
    folder_ = path;
    lblFolder_->setText(QDir::toNativeSeparators(path));
    // Set before the first try, which may come too early; it stays set so that later model changes
    // try again.
    revealPending_ = true;
    revealFolder();
}

void frmOptions::revealFolder() {
    const QModelIndex index = filter_->mapFromSource(model_->index(folder_));
    // The folder may have no row in the tree yet; revealPending_ is still set, so the next
    // inserted rows bring another try.
    if (!index.isValid())
        return;
    // Opens every ancestor, nearest first: for "/home/me/skins" that is "/home/me", then "/home",
    // then "/".
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        Dir1->expand(up);
    // Keeps this move from reaching folderChosen, which treats a change of current row as the
    // user's pick.
    const QSignalBlocker block(Dir1->selectionModel());
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Setting the list's index from code does not emit activated, so driveChosen is called directly. A
// root that is not listed is ignored.
void frmOptions::chooseDrive(const QString& root) {
    const int i = Drive1->findData(root);
    if (i >= 0) {
        Drive1->setCurrentIndex(i);
        driveChosen(i);
    }
}

// False when the path has no row in the filtered tree. Otherwise the selection's own signal
// carries the choice to folderChosen, just as a click does.
bool frmOptions::chooseFolder(const QString& path) {
    const QModelIndex index = filter_->mapFromSource(model_->index(cleanFolder(path)));
    if (!index.isValid())
        return false;
    Dir1->setCurrentIndex(index);
    return true;
}

void frmOptions::driveChosen(int index) {
    if (mbLoading || index < 0)
        return;
    const QString root = Drive1->itemData(index).toString();
    showDrive(root);
    // Picking a drive also resets the folder to that drive's root, even when the drive was already
    // shown.
    showFolder(root);
}

void frmOptions::folderChosen(const QModelIndex& current) {
    if (mbLoading || !current.isValid())
        return;
    // The model moving rows about keeps the current folder; only a new one
    // is the user's pick.
    const QString picked = model_->filePath(filter_->mapToSource(current));
    if (picked == folder_)
        return;
    // From here on, rows that load in the background no longer scroll the tree away from the
    // user's place.
    revealPending_ = false;
    folder_ = picked;
    lblFolder_->setText(QDir::toNativeSeparators(folder_));
}

void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Scrolling needs the tree laid out, which it is once shown.
    if (revealPending_)
        revealTimer_->start();
}

void frmOptions::cmdOK_Click() {
    options_.enableBorders = chkEnableBorders->isChecked();
    options_.enableAutoPreserve = chkEnableAutoPreserve->isChecked();
    options_.recoverySeconds = spnRecoverySeconds->value();
    // folder_ carries no trailing separator unless it is a root: "/home/me/skins" becomes
    // "/home/me/skins/", while "/" stays as it is.
    options_.startupFolder = withTrailingSeparator(folder_);
    // A failed write does not keep the dialog open: options_ already holds the new values, so they
    // apply to this run. The warning needs a prompter.
    if (!writeProgramOptions(store_, options_) && prompter_)
        prompter_->info(DocumentTexts::kProgramTitle, PlatformTexts::kOptionsNotStored,
                        PromptIcon::Warning);
    accept();
}
