/*
 * Runs the Create Zip File command as a chain of stages, each of which can end it: the pending
 * edit is committed, a saved version of the skin is settled on, the optional check is asked, and
 * the dialog is shown. The open document serves when it matches its file; otherwise the user
 * chooses between saving it and packing the version on disk.
 */
#include "editor/zip_command.h"

#include "document/glanceway.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/file_commands.h"
#include "editor/zip_dialog.h"
#include "platform/prompter.h"

#include <optional>

using namespace EditorTexts;

namespace {

// The skin as it is on disk; none after telling why it cannot be read.
std::optional<CGlanceway> lastSaved(const EditorState& state, Prompter& prompter) {
    if (state.skinFileName().isEmpty()) {
        prompter.info(kZipTitle, kZipNothingSaved);
        return std::nullopt;
    }
    CGlanceway saved;
    // The provider holds its own copy of the folder, so it still works in the skin that is
    // returned after this local is gone. It is set before loading.
    const QString folder = state.workingDirectory();
    saved.SetWorkingDirectoryProvider([folder] { return folder; });
    if (const Outcome read = saved.LoadFile(state.skinPath()); !read) {
        prompter.info(kZipTitle, kZipCannotRead.arg(state.skinPath(), read.reason()),
                      PromptIcon::Critical);
        return std::nullopt;
    }
    return saved;
}

void showDialog(const CGlanceway& skin, const EditorState& state, const EditorServices& services,
                QWidget* owner) {
    frmZip dialog(skin, state.workingDirectory(), state.skinFileName(), services.prompter,
                  services.dialogs, owner);
    dialog.exec();
}

} // namespace

void CreateZipFile(EditorState& state, const EditorServices& services, FileCommands& files,
                   QWidget* owner, const std::function<bool()>& checked) {
    if (!state.skinOpen())
        return;
    // Has to come before DataChanged is asked, since committing may itself change the document.
    if (!files.commitEdit())
        return;
    // A missing check counts as a yes. It is called last in each branch, so it does not run when
    // saving or reading has failed.
    const auto goesOn = [&checked] { return !checked || checked(); };
    if (!state.skinFileName().isEmpty() && !state.DataChanged()) {
        if (goesOn())
            showDialog(state.skin(), state, services, owner);
        return;
    }
    switch (services.prompter.yesNoCancel(kSaveSkinTitle, kZipMustSave)) {
    case PromptAnswer::Yes:
        // A failed save has been told about already; a cancelled one ends here too.
        if (files.Save() && goesOn())
            showDialog(state.skin(), state, services, owner);
        return;
    // Packs the version on disk; it is read into an object of its own, so the unsaved edits stay
    // in the editor.
    case PromptAnswer::No:
        if (const std::optional<CGlanceway> saved = lastSaved(state, services.prompter);
            saved && goesOn())
            showDialog(*saved, state, services, owner);
        return;
    default:
        return;
    }
}
