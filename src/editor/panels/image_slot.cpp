/*
 * Runs one picture slot, where user actions end either in commit(), for a name in the box, or in
 * takeFile(), for a file picked or dropped. Both hand the resulting name to a virtual hook,
 * store() or takeChosen(), and then set the box again from shownValue(), so the document has the
 * last word on what is displayed. The import button and drops share the open button's path, with
 * an AutoCopyGuard held around it.
 */
#include "editor/panels/image_slot.h"

#include "editor/auto_copy_guard.h"
#include "editor/editor_context.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/file_drops.h"
#include "editor/image_import.h"
#include "editor/image_name_box.h"
#include "editor/image_rename.h"
#include "editor/picture_names.h"

#include <QFileInfo>
#include <QToolButton>

ImageSlot::ImageSlot(EditorContext& context, const ImageSlotRow& row, ImageSlotKind kind,
                     QObject* parent)
    : QObject(parent), context_(context), row_(row), kind_(std::move(kind)) {
    connect(row_.open, &QToolButton::clicked, this, &ImageSlot::choose);
    connect(row_.import, &QToolButton::clicked, this, &ImageSlot::importClicked);
    connect(row_.box, &ImageNameBox::aboutToDropDown, this, &ImageSlot::fillList);
    // Picking an entry and then leaving the box both call commit(); the second call finds the text
    // equal to shownValue() and returns.
    connect(row_.box, &QComboBox::activated, this, &ImageSlot::commit);
    connect(row_.box, &ImageNameBox::focusLost, this, &ImageSlot::commit);
    connect(row_.box, &ImageNameBox::enterPressed, this, &ImageSlot::enterPressed);
    new FileDrops(row_.box, [this](const QStringList& paths) { dropped(paths); });
}

void ImageSlot::load() {
    // An undo step loads every slot again; a box laid out anew for the text
    // it already shows would cost more than the rest of its part.
    const QString value = shownValue();
    if (row_.box->currentText() != value)
        row_.box->setEditText(value);
}

void ImageSlot::commit() {
    // A question asked while storing takes the focus; that is no second
    // commit.  Before a skin is open the boxes stand for nothing.
    if (committing_ || !context_.state.skinOpen())
        return;
    const QString text = row_.box->currentText();
    if (text == shownValue())
        return;
    committing_ = true;
    const std::optional<QString> checked = ImageRename::ValidateImageName(
        text, context_.state.workingDirectory(), context_.services.prompter);
    // When the check gives no name nothing is stored, and the rewrite below replaces the typed
    // text with the document's value.
    if (checked)
        store(*checked);
    // The box shows what the skin holds now.
    row_.box->setEditText(shownValue());
    committing_ = false;
}

void ImageSlot::choose() {
    EditorState& state = context_.state;
    ImageFileDialog dialog = kind_.dialog;
    // Only the local copy of the dialog is retitled, so kind_ keeps the import title for the next
    // call. Under importClicked() autoCopy is on and the import title stays.
    if (kind_.openSaysOpen && !state.autoCopy())
        dialog.title = openButtonTitle(dialog.title);
    const std::optional<QString> path =
        chooseImageFile(context_.dialogs, row_.box->window(), dialog, state.workingDirectory());
    if (path)
        takeFile(*path);
}

void ImageSlot::importFile(const QString& path) {
    // The guard must live until takeFile() returns, as autoCopy() is read in there.
    const AutoCopyGuard importing(context_.state, true);
    takeFile(path);
}

void ImageSlot::takeFile(const QString& path) {
    EditorState& state = context_.state;
    if (!acceptsFile(path))
        return;
    const std::optional<QString> name =
        ImageImport::TakeChosenImage({path, QFileInfo(path).fileName()}, state.workingDirectory(),
                                     state.autoCopy(), context_.services.prompter);
    if (!name)
        return;
    // takeChosen() expects the name in the box already. The box is read back afterwards because
    // the kind of slot decides what is really stored.
    row_.box->setEditText(*name);
    takeChosen(*name);
    row_.box->setEditText(shownValue());
}

void ImageSlot::dropped(const QStringList& paths) {
    if (!context_.state.skinOpen())
        return;
    if (const std::optional<QString> picture =
            droppedPicture(paths, kind_.patterns, context_.services.prompter))
        importFile(*picture);
}

bool ImageSlot::acceptsFile(const QString&) {
    return true;
}

void ImageSlot::enterPressed() {
    commit();
}

void ImageSlot::importClicked() {
    const AutoCopyGuard importing(context_.state, true);
    choose();
}

void ImageSlot::fillList() {
    PictureNames::FillImageList(*row_.box, context_.state.workingDirectory(), kind_.patterns,
                                kind_.listsDefault);
}
