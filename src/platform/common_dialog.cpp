/*
 * Turns the arguments of ShowOpen and ShowSave into a request and runs it on the backend. Both
 * build the common part with requestFor, add the checks their mode needs and finish in run, which
 * sets the caller's file name and the stored error code.
 */
#include "platform/common_dialog.h"

#include "platform/dialog_backend.h"
#include "platform/file_filter.h"

namespace {

FileDialogRequest requestFor(FileDialogRequest::Mode mode, const QString& filter,
                             const QString& title, const QString& defaultExt,
                             const QString& initDir, const QString& fileName, QWidget* owner) {
    FileDialogRequest r;
    r.mode = mode;
    r.title = title;
    r.nameFilters = qtNameFilters(filter);
    // The extension is taken without its dot, as "gwy".
    r.defaultExt = defaultExt.startsWith(QLatin1Char('.')) ? defaultExt.mid(1) : defaultExt;
    r.initDir = initDir;
    r.fileName = fileName;
    r.owner = owner;
    return r;
}

} // namespace

// OK writes the chosen path back; cancel leaves the name as it was.
bool cCommonDialog::run(const FileDialogRequest& r, QString& fileName) {
    const auto chosen = backend_.runFileDialog(r);
    // The backend is asked for its code only when nothing was chosen, so an old failure is not
    // reported after OK. A cancel and a failure both return false; the code tells them apart.
    extendedError_ = chosen ? 0 : backend_.lastError();
    if (chosen)
        fileName = *chosen;
    return chosen.has_value();
}

bool cCommonDialog::ShowOpen(const QString& filter, const QString& title, const QString& defaultExt,
                             const QString& initDir, QString& fileName, QWidget* owner,
                             bool showReadOnlyBox) {
    // The request holds its own copy of fileName, so run can write the chosen path into the
    // caller's string while the request is still in use.
    FileDialogRequest r = requestFor(FileDialogRequest::Mode::Open, filter, title, defaultExt,
                                     initDir, fileName, owner);
    r.mustExist = true;
    r.readOnlyBoxShown = showReadOnlyBox;
    return run(r, fileName);
}

bool cCommonDialog::ShowSave(const QString& filter, const QString& title, const QString& defaultExt,
                             const QString& initDir, QString& fileName, QWidget* owner) {
    FileDialogRequest r = requestFor(FileDialogRequest::Mode::Save, filter, title, defaultExt,
                                     initDir, fileName, owner);
    r.confirmOverwrite = true;
    return run(r, fileName);
}
