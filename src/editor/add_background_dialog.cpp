/*
 * Lets the user choose or name a picture, shows it, and on OK adds it to the skin's background
 * list. A changed name, whether typed or set by choose(), goes through nameChanged(), which finds
 * the file with chosenFile() and then either shows the picture and enables OK or clears both.
 * okClicked() finds the file again, passes it through ImageImport and adds the name that comes
 * back. msImportFolder refers to the caller's string, so what choose() writes there outlasts the
 * dialog.
 */
#include "editor/add_background_dialog.h"

#include "document/image_resolver.h"
#include "editor/editor_context.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/image_file_dialog.h"
#include "editor/image_import.h"
#include "editor/image_name_box.h"
#include "editor/image_slot_row.h"
#include "editor/picture_names.h"
#include "editor/tool_icons.h"
#include "platform/prompter.h"
#include "preview/skin_image_reader.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace EditorTexts;

// The dialog as it was first laid out; it grows only where fonts need it.
constexpr QSize kDialogSize(282, 356);
// The device's screen, below its title and command bars.
constexpr QSize kPictureSize(240, 269);

// The tip doubles as the accessible name, since a button that shows only an icon has no text for a
// screen reader.
QToolButton* chooseButton(const char* name, const QString& tip, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    return b;
}

} // namespace

frmAddBackground::frmAddBackground(EditorContext& context, QString& importFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context), msImportFolder(importFolder) {
    setObjectName(QStringLiteral("frmAddBackground"));
    setWindowTitle(kAddBackgroundTitle);
    setModal(true);
    path_.SetFullPath(context_.state.workingDirectory());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(21, 9, 21, 9);
    outer->setSpacing(6);

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(3);
    cboBackground = new ImageNameBox(this);
    cboBackground->setObjectName(QStringLiteral("cboBackground"));
    cboBackground->setAccessibleName(kBackgroundName);
    // Enter in the box is the dialog's: it adds the picture when OK can.
    cboBackground->setReportsEnter(false);
    cboBackground->setMinimumContentsLength(10);
    cboBackground->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmdImport = chooseButton("cmdImport", kOpenBackgroundTip, this);
    cmdImport->setText(kOpenButton);
    cmdImport2 = chooseButton("cmdImport2", kImportBackgroundTip, this);
    cmdImport2->setIcon(importIcon());
    nameRow->addWidget(cboBackground, 1);
    nameRow->addWidget(cmdImport);
    nameRow->addWidget(cmdImport2);
    outer->addLayout(nameRow);

    picSkin = new QLabel(this);
    picSkin->setObjectName(QStringLiteral("picSkin"));
    picSkin->setFixedSize(kPictureSize);
    picSkin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picSkin->setAutoFillBackground(true);
    QPalette white = picSkin->palette();
    white.setColor(QPalette::Window, Qt::white);
    picSkin->setPalette(white);
    picSkin->setFrameStyle(QFrame::NoFrame);
    outer->addWidget(picSkin, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(kOk, this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    // Only showPicture() turns OK on, so neither a click nor Enter can add a name that has not
    // been read as a picture.
    cmdOK->setEnabled(false);
    cmdCancel = new QPushButton(kCancel, this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a dialog are auto-default; without this, Cancel would take over Enter from
    // OK while it has the focus.
    cmdCancel->setAutoDefault(false);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    // The larger width and the larger height are taken separately, so big fonts can enlarge the
    // dialog but small ones never bring it below 282 by 356.
    setFixedSize(kDialogSize.expandedTo(sizeHint()));

    connect(cmdImport, &QToolButton::clicked, this, [this] { choose(false); });
    connect(cmdImport2, &QToolButton::clicked, this, [this] { choose(true); });
    connect(cboBackground, &QComboBox::editTextChanged, this, &frmAddBackground::nameChanged);
    connect(cboBackground, &ImageNameBox::aboutToDropDown, this, &frmAddBackground::fillList);
    connect(cmdOK, &QPushButton::clicked, this, &frmAddBackground::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAddBackground::choose(bool import) {
    const ImageFileDialog dialog{kImportBackgroundTitle, kBackgroundFilter, kImageExtension};
    const std::optional<QString> chosen =
        chooseImageFile(context_.dialogs, this, dialog, path_.Path());
    if (!chosen)
        return;
    path_.SetFullPath(*chosen);
    const QFileInfo file(*chosen);
    // The slash lets chosenFile() join folder and name directly: importing /pics/sky.png stores
    // "/pics/" here and puts "sky.png" in the box. The open button stores an empty folder and puts
    // the full path in the box instead. This must be set before nameChanged() runs below, which
    // reads it.
    msImportFolder = import ? file.path() + QLatin1Char('/') : QString();
    context_.state.setAutoCopy(import);
    // The box's rules find the picture and show it, once.
    {
        // Blocked, the new text does not run nameChanged() by itself. The direct call below also
        // covers a name equal to the old one, for which no signal would come although the folder
        // may have changed.
        const QSignalBlocker quiet(cboBackground);
        cboBackground->setEditText(import ? file.fileName() : *chosen);
    }
    nameChanged();
    // OK is still disabled exactly when nameChanged() found no readable picture, so its state
    // serves as the result here.
    if (!cmdOK->isEnabled())
        context_.services.prompter.info(
            kImageNotTakenTitle,
            kNotAPicture.arg(*chosen, QString::number(SkinImageReader::kMaxSide)),
            PromptIcon::Warning);
}

QString frmAddBackground::chosenFile() const {
    const QString text = cboBackground->currentText();
    // Without this return an empty box would have the import folder itself looked up as a picture.
    if (text.isEmpty())
        return {};
    // A bare name is looked for where the last picture was imported from.
    if (!msImportFolder.isEmpty() && !HasPath(text))
        return ImageResolver::resolve(msImportFolder + text);
    return ImageResolver::resolve(FullFileName(text, context_.state.workingDirectory()));
}

void frmAddBackground::nameChanged() {
    const QString file = chosenFile();
    // A failed showPicture() leaves the old picture and OK as they were, so clearing must follow,
    // or OK would stay on for the previous file.
    if (file.isEmpty() || !showPicture(file))
        clearPicture();
}

bool frmAddBackground::showPicture(const QString& path) {
    const QImage picture = SkinImageReader::read(path, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return false;
    picSkin->setPixmap(QPixmap::fromImage(picture));
    cmdOK->setEnabled(true);
    return true;
}

void frmAddBackground::clearPicture() {
    picSkin->clear();
    cmdOK->setEnabled(false);
}

// Runs each time the list is about to open, not once at construction, so it works from the
// folder's state at that moment.
void frmAddBackground::fillList() {
    PictureNames::FillImageList(*cboBackground, context_.state.workingDirectory(),
                                kBackgroundPatterns, false);
}

void frmAddBackground::okClicked() {
    const QString file = chosenFile();
    // The file may have gone since it was shown.
    if (file.isEmpty()) {
        clearPicture();
        return;
    }
    EditorState& state = context_.state;
    // The picture goes by the name typed, without its folder.
    const QString name =
        QFileInfo(FullFileName(cboBackground->currentText(), state.workingDirectory())).fileName();
    // autoCopy() holds what the last choose() set, or the value from before the dialog when
    // neither button was used.
    const std::optional<QString> taken = ImageImport::TakeChosenImage(
        {file, name}, state.workingDirectory(), state.autoCopy(), context_.services.prompter);
    // Whatever went wrong has been told; nothing is added.
    if (!taken) {
        reject();
        return;
    }
    // The list is as long as a skin file can count: told, nothing added.
    if (const Outcome added = state.skin().AddBackground(*taken); !added) {
        context_.services.prompter.info(EditorTexts::kImageNotTakenTitle, added.reason(),
                                        PromptIcon::Warning);
        reject();
        return;
    }
    // Reached only once AddBackground() has succeeded, so an accepted dialog means that the list
    // has the new entry.
    accept();
}
