#pragma once

#include "platform/dialog_backend.h"

class QColor;

// QFileDialog and QColorDialog, modal and owned by the request's window.
class QtDialogBackend : public DialogBackend {
public:
    std::optional<QString> runFileDialog(const FileDialogRequest& request) override;
    ColorDialogResult runColorDialog(const ColorDialogRequest& request) override;
};

QColor colorFromRef(ColorRef ref);
ColorRef refFromColor(const QColor& color);
