/*
 * Fills in the dialog object the caller lends, then shows it; a cancel arrives as an exception and
 * leaves as an empty optional.
 */
#include "editor/image_file_dialog.h"

#include "platform/dialog_wrapper.h"

std::optional<QString> chooseImageFile(CDialogWrapper& dialogs, QWidget* owner,
                                       const ImageFileDialog& dialog, const QString& folder) {
    dialogs.setOwner(owner);
    dialogs.SetDialogTitle(dialog.title);
    dialogs.SetFilter(dialog.filter);
    dialogs.SetDefaultExt(dialog.defaultExt);
    dialogs.SetInitDir(folder);
    // Clears the name an earlier use may have left.
    dialogs.SetFilename(QString());
    try {
        dialogs.ShowOpen();
    } catch (const DialogCancelled&) {
        return std::nullopt;
    }
    return dialogs.Filename();
}

QString openButtonTitle(const QString& importTitle) {
    QString title = importTitle;
    // The match is case-sensitive, so "import" stays.
    return title.replace(QStringLiteral("Import"), QStringLiteral("Open"));
}
