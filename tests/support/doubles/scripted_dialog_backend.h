#pragma once

#include "platform/dialog_backend.h"

#include <QList>
#include <QQueue>
#include <utility>

// File and colour dialogs for tests: each dialog takes the next queued
// response and every request is kept for the test to look at.  A dialog
// that finds no response of its kind is recorded as unexpected and cancelled.
class ScriptedDialogBackend : public DialogBackend {
public:
    void chooseFile(const QString& path) { queue_.enqueue({Kind::File, path, 0, 0}); }
    void chooseColor(ColorRef color) { queue_.enqueue({Kind::Color, {}, color, 0}); }
    void cancel() { queue_.enqueue({Kind::Cancel, {}, 0, 0}); }
    // The dialog fails to open, with the given error code.
    void fail(int errorCode) { queue_.enqueue({Kind::Fail, {}, 0, errorCode}); }
    // The user changes a custom-colour slot in the next colour dialog.
    void editCustomColor(int slot, ColorRef color) { customEdits_.append({slot, color}); }

    std::optional<QString> runFileDialog(const FileDialogRequest& request) override;
    ColorDialogResult runColorDialog(const ColorDialogRequest& request) override;
    int lastError() const override { return lastError_; }

    QList<FileDialogRequest> fileRequests;
    QList<ColorDialogRequest> colorRequests;
    int unexpected = 0;
    int responsesLeft() const { return int(queue_.size()); }

private:
    enum class Kind { File, Color, Cancel, Fail };
    struct Response {
        Kind kind;
        QString path;
        ColorRef color;
        int error;
    };
    // The next response when it suits a dialog that expects `wanted`.
    std::optional<Response> take(Kind wanted);

    QQueue<Response> queue_;
    QList<std::pair<int, ColorRef>> customEdits_;
    int lastError_ = 0;
};
