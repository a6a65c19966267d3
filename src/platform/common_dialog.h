#pragma once

#include <QString>

class DialogBackend;
struct FileDialogRequest;
class QWidget;

// The file dialogs as plain calls: true on OK with fileName set to the full
// path chosen, false on cancel or failure with fileName left as it was.
// Nothing is thrown.
class cCommonDialog {
public:
    explicit cCommonDialog(DialogBackend& backend) : backend_(backend) {}

    // One existing file.
    bool ShowOpen(const QString& filter, const QString& title, const QString& defaultExt,
                  const QString& initDir, QString& fileName, QWidget* owner,
                  bool showReadOnlyBox = false);
    // Asks before an existing file is replaced.
    bool ShowSave(const QString& filter, const QString& title, const QString& defaultExt,
                  const QString& initDir, QString& fileName, QWidget* owner);

    // The dialog's error code of the last call; 0 after OK or cancel.
    int ExtendedError() const { return extendedError_; }

private:
    bool run(const FileDialogRequest& r, QString& fileName);

    DialogBackend& backend_;
    int extendedError_ = 0;
};
