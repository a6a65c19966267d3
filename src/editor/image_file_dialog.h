#pragma once

#include <optional>
#include <QString>

class CDialogWrapper;
class QWidget;

// The open dialog of a picture slot.
struct ImageFileDialog {
    QString title;
    QString filter;     // "Images (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp"
    QString defaultExt; // ".jpg"
};

// Prepares the window's dialogs for a picture and shows the open dialog,
// owned by `owner` and starting in `folder`.  The chosen file's full path, or
// nothing when the user cancelled.
std::optional<QString> chooseImageFile(CDialogWrapper& dialogs, QWidget* owner,
                                       const ImageFileDialog& dialog, const QString& folder);

// The title an import dialog has when its slot's open button shows it: every
// "Import" becomes "Open".
QString openButtonTitle(const QString& importTitle);
