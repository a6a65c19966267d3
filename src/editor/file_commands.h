#pragma once

#include "platform/prompter.h"

#include <optional>
#include <QString>

class CDialogWrapper;
class CGlanceway;
class EditorState;
class RecentFileList;
class QWidget;
struct EditorServices;

// What the file commands need of the window they work for.
class FileCommandsHost {
public:
    virtual ~FileCommandsHost() = default;

    // Writes into the document whatever is typed in a box and not taken
    // yet; the focus stays where it is.  False when something typed could
    // not be taken and the user chose to go back to it: the command stops.
    virtual bool commitEdit() = 0;
    // Fills every control from the document, redraws and clears DataChanged.
    // `sameSkin` tells that the document is the one open before, read back
    // after Save As: its undo history stays.
    virtual void LoadSkinIntoControls(bool sameSkin = false) = 0;
    // The open document has just been written to its file.
    virtual void skinSaved() = 0;
    // Shows the skin's panels, its title and the tools that need a skin.
    virtual void showSkin() = 0;
    // Takes the background picture off the preview.
    virtual void clearPreviewPicture() = 0;
    // The recent-file tools show the list as it now is.
    virtual void RefreshMRUMenu() = 0;
    // The status line names the working directory.
    virtual void showWorkingDirectory() = 0;
    // The owner of the commands' dialogs.
    virtual QWidget* dialogOwner() = 0;
};

// New, Open, the recent files, Save and Save As, and the save-changes
// prompt.  Every command that would drop unsaved changes asks first and goes
// on only when they were saved or the user let them go; a file that cannot
// be read or written is told about with the reason, and nothing is lost.
class FileCommands {
public:
    FileCommands(EditorState& state, const EditorServices& services, RecentFileList& recent,
                 CDialogWrapper& dialogs, FileCommandsHost& host);

    void New();
    void Open();
    // Recent file 1 to 4.
    void OpenRecent(int i);
    // The box being edited writes its value into the document; false when
    // the command must stop (see FileCommandsHost::commitEdit).
    bool commitEdit() { return host_.commitEdit(); }
    // True when the skin was written.
    bool Save();
    bool SaveAs();
    // Asks whether to save the changes; true when the caller must stop: the
    // user cancelled, or chose to save and nothing was saved.
    bool AskToSave();
    // Before the open skin is dropped: takes what is typed and not committed
    // yet, then asks about unsaved changes as AskToSave does, when there are
    // any.  True when the caller must stop.
    bool stopsForUnsavedChanges();

    // Opens the skin named at start-up: a name with a folder (or a drive) as
    // it stands, a bare name from the working directory.  A name that names
    // no file is ignored without a message.
    void OpenFromCommandLine(const QString& argument);

    // A skin file dropped on the window: opened as Open opens the one
    // chosen, after asking about unsaved changes.
    void OpenDropped(const QString& path);

    // Reads a skin and, when it can be read, makes it the open one.  A skin
    // that cannot be read is told about and the open skin stays.
    bool openSkin(const QString& path);

private:
    // Before Save writes over the skin file: when another program changed it
    // since the editor read or saved it, the user is asked.  Yes overwrites
    // it, No saves under another name, Cancel saves nothing.
    PromptAnswer askBeforeOverwriting();
    bool writeSkin(CGlanceway& skin, const QString& path);
    void addToRecent(const QString& path);

    EditorState& state_;
    const EditorServices& services_;
    RecentFileList& recent_;
    CDialogWrapper& dialogs_;
    FileCommandsHost& host_;
    bool recentWarned_ = false;
};

// The file the start-up argument names, as a full path, or nothing.
std::optional<QString> commandLineSkin(const QString& argument, const QString& workingDirectory);
