/*
 * Keeps the open skin and its saved state, and signals changes to both. DataChanged() is worked
 * out from two flags, so each setter compares it before and after and reports only a real change.
 */
#include "editor/editor_state.h"

EditorState::EditorState(QObject* parent) : QObject(parent) {
    mclsSkin.SetWorkingDirectoryProvider([this] { return msFilePath; });
}

void EditorState::replaceSkin(CGlanceway fresh) {
    mclsSkin = std::move(fresh);
    // The document moved in brings its own provider along, so ours is set again. It reads
    // msFilePath at each call and thus follows later folder changes.
    mclsSkin.SetWorkingDirectoryProvider([this] { return msFilePath; });
    emit documentReplaced();
}

void EditorState::setWorkingDirectory(const QString& folder) {
    msFilePath = withTrailingSeparator(folder);
    emit workingDirectoryChanged(msFilePath);
}

void EditorState::setSkinFileName(const QString& name) {
    msGlancewayFile = name;
}

void EditorState::SetDataChanged(bool changed) {
    if (!changed) {
        // Must be read before the flags are cleared, as DataChanged() depends on them.
        const bool was = DataChanged();
        unsavedEdits_ = false;
        fileMustBeSaved_ = false;
        emit markedSaved();
        if (was)
            emit dataChangedChanged(false);
        return;
    }
    if (skinOpen_ && !mbFormLoading) {
        emit redrawRequested();
        emit documentEdited();
    }
}

void EditorState::setUnsavedEdits(bool differs) {
    const bool was = DataChanged();
    unsavedEdits_ = differs;
    if (was != DataChanged())
        emit dataChangedChanged(DataChanged());
}

void EditorState::setFileMustBeSaved(bool mustSave) {
    const bool was = DataChanged();
    fileMustBeSaved_ = mustSave;
    if (was != DataChanged())
        emit dataChangedChanged(DataChanged());
}
