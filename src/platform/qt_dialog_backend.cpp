/*
 * Shows Qt's modal file and colour dialogs and hands back plain values. The caller describes a
 * dialog in a request, the matching method sets up a dialog on the stack and runs it, and the
 * result is a cleaned path or packed colours. Colours pass through the two conversion functions on
 * the way in and out.
 */
#include "platform/qt_dialog_backend.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

// The lowest byte is red, so 0x0000FF gives pure red and 0xFF0000 pure blue; bits above the lowest
// 24 are ignored.
QColor colorFromRef(ColorRef ref) {
    return QColor(int(ref & 0xff), int((ref >> 8) & 0xff), int((ref >> 16) & 0xff));
}

ColorRef refFromColor(const QColor& color) {
    return ColorRef(color.red()) | (ColorRef(color.green()) << 8) | (ColorRef(color.blue()) << 16);
}

std::optional<QString> QtDialogBackend::runFileDialog(const FileDialogRequest& request) {
    QFileDialog dlg(request.owner, request.title, request.initDir);
    const bool open = request.mode == FileDialogRequest::Mode::Open;
    dlg.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // AnyFile lets the user type a name that does not exist yet, which saving needs.
    dlg.setFileMode(open && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.nameFilters.isEmpty())
        dlg.setNameFilters(request.nameFilters);
    dlg.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty())
        dlg.selectFile(request.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::cleanPath(dlg.selectedFiles().constFirst());
}

ColorDialogResult QtDialogBackend::runColorDialog(const ColorDialogRequest& request) {
    // QColorDialog keeps its custom colours for the whole application; the
    // caller owns them, so they are put in before and read back after.
    for (int i = 0; i < int(request.customColors.size()); ++i)
        QColorDialog::setCustomColor(i, colorFromRef(request.customColors[std::size_t(i)]));
    QColorDialog dlg(colorFromRef(request.initial), request.owner);
    ColorDialogResult result;
    if (dlg.exec() == QDialog::Accepted)
        result.color = refFromColor(dlg.selectedColor());
    // Read back after a cancel too, since the user may have changed the custom colours before
    // closing the dialog.
    for (int i = 0; i < int(result.customColors.size()); ++i)
        result.customColors[std::size_t(i)] = refFromColor(QColorDialog::customColor(i));
    return result;
}
