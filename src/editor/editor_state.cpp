#include "editor/editor_state.h"

EditorState::EditorState(QObject* parent) : QObject(parent) {
    mclsSkin.SetWorkingDirectoryProvider([this] { return msFilePath; });
}

void EditorState::replaceSkin(CGlanceway fresh) {
    mclsSkin = std::move(fresh);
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
    const bool was = dataChanged_;
    dataChanged_ = changed;
    if (was != changed)
        emit dataChangedChanged(changed);
    if (changed && skinOpen_ && !mbFormLoading)
        emit redrawRequested();
}
