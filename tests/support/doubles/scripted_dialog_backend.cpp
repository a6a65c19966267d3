/*
 * Answers file and colour dialogs from a queue of prepared responses. Both dialogs log their
 * request first and then call take(), which alone removes responses and sets the last error.
 */
#include "doubles/scripted_dialog_backend.h"

std::optional<ScriptedDialogBackend::Response> ScriptedDialogBackend::take(Kind wanted) {
    lastError_ = 0;
    // Cancel and Fail suit either dialog. A response of the other kind stays at the head of the
    // queue for a later dialog.
    if (queue_.isEmpty() || (queue_.head().kind != wanted && queue_.head().kind != Kind::Cancel &&
                             queue_.head().kind != Kind::Fail)) {
        ++unexpected;
        return std::nullopt;
    }
    Response r = queue_.dequeue();
    if (r.kind == Kind::Fail)
        lastError_ = r.error;
    // Reached by Cancel and Fail, which are used up but yield no value.
    if (r.kind != wanted)
        return std::nullopt;
    return r;
}

std::optional<QString> ScriptedDialogBackend::runFileDialog(const FileDialogRequest& request) {
    fileRequests.append(request);
    if (const auto r = take(Kind::File))
        return r->path;
    return std::nullopt;
}

ColorDialogResult ScriptedDialogBackend::runColorDialog(const ColorDialogRequest& request) {
    colorRequests.append(request);
    ColorDialogResult result;
    result.customColors = request.customColors;
    // Edits apply even when the dialog is then cancelled. Slots out of range are skipped, and the
    // list is emptied so that no edit reaches a second dialog.
    for (const auto& [slot, color] : customEdits_)
        if (slot >= 0 && slot < int(result.customColors.size()))
            result.customColors[std::size_t(slot)] = color;
    customEdits_.clear();
    if (const auto r = take(Kind::Color))
        result.color = r->color;
    return result;
}
