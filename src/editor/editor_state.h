#pragma once

#include "document/glanceway.h"
#include "platform/program_settings.h"

#include <QObject>
#include <QString>

// The window's state, apart from its widgets: the open skin, where it lives,
// whether it holds unsaved changes, and the options read at start-up.  Every
// handler writes into the document and then marks it changed; nothing caches
// document values elsewhere.
class EditorState : public QObject {
    Q_OBJECT

public:
    explicit EditorState(QObject* parent = nullptr);

    CGlanceway& skin() { return mclsSkin; }
    const CGlanceway& skin() const { return mclsSkin; }
    // Takes a new document in place of the open one.  The document object
    // stays the same one, so references into it stay valid; holders of
    // references bind again on documentReplaced all the same.
    void replaceSkin(CGlanceway fresh);

    // The folder of the skin file, ending with "/"; image names without a
    // folder are looked up here.
    const QString& workingDirectory() const { return msFilePath; }
    void setWorkingDirectory(const QString& folder);
    // The skin file's name without its folder; "" while never saved.
    const QString& skinFileName() const { return msGlancewayFile; }
    void setSkinFileName(const QString& name);
    // The working directory joined to the skin file's name.
    QString skinPath() const { return msFilePath + msGlancewayFile; }

    // True while the skin holds changes not yet saved: the document differs
    // from the one last read or saved, or its file must be written again
    // (below).
    bool DataChanged() const { return unsavedEdits_ || fileMustBeSaved_; }
    // true: a handler has written into the document.  The preview redraws
    // when a skin is shown and no controls are being filled, and the edit is
    // reported; whether the skin now differs from the saved one is the undo
    // history's to say.  false: the document is its file's, as after reading
    // or saving it.
    void SetDataChanged(bool changed);
    // Whether the document differs from the saved one; the undo history sets
    // it after every edit, undo and redo.  Nothing redraws.
    void setUnsavedEdits(bool differs);
    // Edits not yet saved, whatever the file.
    bool unsavedEdits() const { return unsavedEdits_; }

    // The skin's file was deleted, moved or given another program's version
    // since the editor read or saved it: whatever the edits, the document
    // is not on disk and counts as changed until it is saved or read.
    bool fileMustBeSaved() const { return fileMustBeSaved_; }
    void setFileMustBeSaved(bool mustSave);
    // The skin file as the editor last read or wrote it.
    const FileVersion& skinFileVersion() const { return skinFileVersion_; }
    void setSkinFileVersion(const FileVersion& version) { skinFileVersion_ = version; }

    // True while controls are being filled from a document; the preview draws
    // nothing meanwhile.
    bool formLoading() const { return mbFormLoading; }
    void setFormLoading(bool loading) { mbFormLoading = loading; }

    // A skin is open (created or read) and its panels are shown.
    bool skinOpen() const { return skinOpen_; }
    void setSkinOpen(bool open) { skinOpen_ = open; }

    // The options read at start-up; the Program Options dialog stores new
    // ones for the next start.
    ProgramOptions& options() { return options_; }
    const ProgramOptions& options() const { return options_; }

    // True only while an import command runs: a picture chosen from another
    // folder is then copied into the working directory.
    bool autoCopy() const { return gbAutoCopy; }
    void setAutoCopy(bool on) { gbAutoCopy = on; }

signals:
    void documentReplaced();
    void dataChangedChanged(bool changed);
    // The preview should be drawn again from the document.
    void redrawRequested();
    // A handler has changed the document (the user edited it).
    void documentEdited();
    // The document as it is now has been saved (or read): it is the state
    // that "changed" is measured from.
    void markedSaved();
    void workingDirectoryChanged(const QString& folder);

private:
    CGlanceway mclsSkin;
    QString msFilePath;
    QString msGlancewayFile;
    bool unsavedEdits_ = false;
    bool fileMustBeSaved_ = false;
    FileVersion skinFileVersion_;
    bool mbFormLoading = false;
    bool skinOpen_ = false;
    bool gbAutoCopy = false;
    ProgramOptions options_;
};
