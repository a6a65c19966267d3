#include "editor/file_commands.h"

#include "document/new_skin.h"
#include "document/path_helpers.h"
#include "document/same_folder.h"
#include "document/skin_file_limits.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/recent_files.h"
#include "editor/save_as_images.h"
#include "platform/dialog_wrapper.h"
#include "platform/prompter.h"

#include <QFileInfo>

using namespace EditorTexts;

FileCommands::FileCommands(EditorState& state, const EditorServices& services,
                           RecentFileList& recent, CDialogWrapper& dialogs, FileCommandsHost& host)
    : state_(state), services_(services), recent_(recent), dialogs_(dialogs), host_(host) {}

bool FileCommands::AskToSave() {
    switch (services_.prompter.yesNoCancel(kSaveSkinTitle, kSaveSkinText)) {
    case PromptAnswer::Yes:
        return !Save();
    case PromptAnswer::No:
        return false;
    default:
        return true;
    }
}

bool FileCommands::stopsForUnsavedChanges() {
    // A value typed but not taken yet counts as a change.
    if (!host_.commitEdit())
        return true;
    return state_.DataChanged() && AskToSave();
}

void FileCommands::New() {
    if (stopsForUnsavedChanges())
        return;
    CGlanceway fresh;
    ApplyNewSkinValues(fresh);
    host_.clearPreviewPicture();
    state_.setSkinFileName(QString());
    state_.setSkinFileVersion({});
    // What the status line told of the last skin's pictures is gone with it.
    host_.showWorkingDirectory();
    state_.replaceSkin(std::move(fresh));
    host_.showSkin();
    host_.LoadSkinIntoControls();
}

void FileCommands::Open() {
    if (stopsForUnsavedChanges())
        return;
    dialogs_.setOwner(host_.dialogOwner());
    dialogs_.SetDialogTitle(kOpenTitle);
    dialogs_.SetFilter(kSkinFilter);
    dialogs_.SetDefaultExt(kSkinExtension);
    dialogs_.SetInitDir(state_.workingDirectory());
    dialogs_.SetFilename(QString());
    try {
        dialogs_.ShowOpen();
    } catch (const DialogCancelled&) {
        return;
    }
    openSkin(dialogs_.Filename());
}

void FileCommands::OpenRecent(int i) {
    const QString path = recent_.entry(i);
    if (path.isEmpty())
        return;
    // Asking to save first would be for nothing when there is nothing to open.
    if (!QFileInfo(path).isFile()) {
        if (services_.prompter.yesNo(kRecentMissingTitle, kRecentMissing.arg(path)) ==
            PromptAnswer::Yes) {
            recent_.remove(path);
            host_.RefreshMRUMenu();
        }
        return;
    }
    if (stopsForUnsavedChanges())
        return;
    openSkin(path);
}

void FileCommands::OpenDropped(const QString& path) {
    if (stopsForUnsavedChanges())
        return;
    openSkin(path);
}

void FileCommands::OpenFromCommandLine(const QString& argument) {
    if (const std::optional<QString> path = commandLineSkin(argument, state_.workingDirectory()))
        openSkin(*path);
}

bool FileCommands::openSkin(const QString& path) {
    CGlanceway fresh;
    fresh.SetFilename(path);
    if (const Outcome read = fresh.LoadFile(); !read) {
        services_.prompter.info(
            kCannotOpenTitle,
            (state_.skinOpen() ? kCannotOpen : kCannotOpenNothingOpen).arg(path, read.reason()),
            PromptIcon::Critical);
        return false;
    }
    host_.clearPreviewPicture();
    CPathParse parts;
    parts.SetFullPath(path);
    state_.setWorkingDirectory(parts.Path());
    state_.setSkinFileName(parts.file());
    host_.showWorkingDirectory();
    state_.setSkinFileVersion(fresh.SourceVersion());
    state_.replaceSkin(std::move(fresh));
    addToRecent(path);
    host_.showSkin();
    host_.LoadSkinIntoControls();
    return true;
}

bool FileCommands::Save() {
    if (!host_.commitEdit())
        return false;
    if (!state_.skinFileName().isEmpty()) {
        const PromptAnswer overwrite = askBeforeOverwriting();
        if (overwrite == PromptAnswer::Cancel)
            return false;
        if (overwrite == PromptAnswer::No)
            return SaveAs();
    }
    const bool saved =
        state_.skinFileName().isEmpty() ? SaveAs() : writeSkin(state_.skin(), state_.skinPath());
    if (saved && !state_.skinFileName().isEmpty()) {
        state_.SetDataChanged(false);
        host_.skinSaved();
    }
    return saved;
}

bool FileCommands::SaveAs() {
    if (!host_.commitEdit())
        return false;
    dialogs_.setOwner(host_.dialogOwner());
    dialogs_.SetDialogTitle(kSaveTitle);
    dialogs_.SetFilter(kSkinFilter);
    dialogs_.SetDefaultExt(kSkinExtension);
    dialogs_.SetInitDir(state_.workingDirectory());
    dialogs_.SetFilename(QString());
    try {
        dialogs_.ShowSave();
    } catch (const DialogCancelled&) {
        return false;
    }
    QString chosen = dialogs_.Filename();
    if (chosen.right(4).toLower() != kSkinExtension)
        chosen += kSkinExtension;
    CPathParse parts;
    parts.SetFullPath(chosen);
    const QString folder = parts.Path();
    const QString oldFolder = state_.workingDirectory();

    // The skin is prepared and written as a copy, so that a failure anywhere
    // leaves the open document, its folder and its title as they were.
    CGlanceway candidate = state_.skin();
    candidate.SetWorkingDirectoryProvider([folder] { return folder; });
    QStringList notCopied;
    if (!isSameFolder(folder, oldFolder)) {
        const PromptAnswer copy = services_.prompter.yesNoCancel(kSaveAsTitle, kSaveAsOtherFolder);
        if (copy == PromptAnswer::Cancel)
            return false;
        if (copy == PromptAnswer::Yes)
            notCopied = copyImagesToFolder(candidate, folder, oldFolder);
    }
    const QString path = folder + parts.file();
    if (!writeSkin(candidate, path))
        return false;

    // The status line tells of a new working directory; within the same one
    // it keeps what it shows (the place of the area last dragged).
    const bool newFolder = !isSameFolder(folder, oldFolder);
    state_.setWorkingDirectory(folder);
    if (newFolder)
        host_.showWorkingDirectory();
    state_.setSkinFileName(parts.file());
    // The document is read back from the file just written.
    CGlanceway written;
    if (written.LoadFile(path))
        candidate = std::move(written);
    candidate.SetFilename(path);
    state_.replaceSkin(std::move(candidate));
    addToRecent(path);
    host_.showSkin();
    host_.LoadSkinIntoControls(true);
    state_.SetDataChanged(false);
    host_.skinSaved();
    if (!notCopied.isEmpty())
        services_.prompter.info(kNotCopiedTitle, kNotCopied.arg(notCopied.join(QLatin1Char('\n'))),
                                PromptIcon::Warning);
    return true;
}

PromptAnswer FileCommands::askBeforeOverwriting() {
    const QString path = state_.skinPath();
    const FileVersion onDisk = FileVersion::of(path, SkinFileLimits::kMaxBytes);
    // Gone: Save writes it again.
    if (!onDisk.exists() || onDisk.sameAs(state_.skinFileVersion()))
        return PromptAnswer::Yes;
    return services_.prompter.yesNoCancel(kSkinChangedTitle, kOverwriteChanged.arg(path),
                                          PromptIcon::Warning, kOverwriteAnswers);
}

bool FileCommands::writeSkin(CGlanceway& skin, const QString& path) {
    // The text the skin was read from goes along, wherever it is written.
    const Outcome saved = skin.SaveFileAs(path, false);
    if (!saved) {
        services_.prompter.info(kCannotSaveTitle, kCannotSave.arg(path, saved.reason()),
                                PromptIcon::Critical);
        return false;
    }
    // The file as written is the editor's: a change of it is another
    // program's.
    state_.setSkinFileVersion(skin.SourceVersion());
    // Saved, but something of the old file could not be kept (its owner, or
    // other names it had).
    if (!saved.warning().isEmpty())
        services_.prompter.info(kCannotSaveTitle, saved.warning(), PromptIcon::Warning);
    return true;
}

void FileCommands::addToRecent(const QString& path) {
    if (recent_.AddToMRU(path))
        host_.RefreshMRUMenu();
    // Said once a run; the list still works for this session.
    if (!recent_.stored() && !recentWarned_) {
        recentWarned_ = true;
        services_.prompter.info(kRecentMissingTitle, kRecentNotStored, PromptIcon::Warning);
    }
}

std::optional<QString> commandLineSkin(const QString& argument, const QString& workingDirectory) {
    if (argument.isEmpty())
        return std::nullopt;
    const bool hasFolder = argument.contains(QLatin1Char('/')) ||
                           argument.contains(QLatin1Char('\\')) ||
                           argument.contains(QLatin1Char(':'));
    const QFileInfo file(hasFolder ? argument : workingDirectory + argument);
    if (!file.isFile())
        return std::nullopt;
    return file.absoluteFilePath();
}
