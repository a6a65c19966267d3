/*
 * Sorts a path by what stat finds there and turns everything but an ordinary file into a refusal.
 * regularFileCheck looks once through lookAt, then words the refusal from the error number if
 * there is one, otherwise from the kind through kindName.
 */
#include "document/regular_file.h"

#include "document/document_texts.h"

#include <cerrno>
#include <QFile>
#include <sys/stat.h>

namespace RegularFile {

Look lookAt(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // An empty path never reaches stat, so errno would be left from some earlier call; it
        // counts as ENOENT instead.
        const int error = path.isEmpty() ? ENOENT : errno;
        // ENOTDIR means a parent in the path is no folder, so nothing can be there either. Other
        // errors, such as EACCES, leave the kind open.
        return {error == ENOENT || error == ENOTDIR ? Kind::Missing : Kind::Other, error};
    }
    if (S_ISREG(st.st_mode))
        return {Kind::Regular, 0};
    if (S_ISDIR(st.st_mode))
        return {Kind::Folder, 0};
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return {Kind::Device, 0};
    if (S_ISFIFO(st.st_mode))
        return {Kind::Pipe, 0};
    if (S_ISSOCK(st.st_mode))
        return {Kind::Socket, 0};
    return {Kind::Other, 0};
}

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Folder:
        return DocumentTexts::kKindFolder;
    case Kind::Device:
        return DocumentTexts::kKindDevice;
    case Kind::Pipe:
        return DocumentTexts::kKindPipe;
    case Kind::Socket:
        return DocumentTexts::kKindSocket;
    case Kind::Regular:
    case Kind::Missing:
    case Kind::Other:
        break;
    }
    return DocumentTexts::kKindOther;
}

} // namespace RegularFile

Outcome regularFileCheck(const QString& path) {
    using RegularFile::Kind;
    const RegularFile::Look look = RegularFile::lookAt(path);
    if (look.kind == Kind::Regular)
        return Outcome::success();
    // Kind::Other comes with or without an error, so the number decides the wording, not the kind.
    if (look.error != 0)
        return Outcome::failure(DocumentTexts::kCannotOpen.arg(path, qt_error_string(look.error)));
    return Outcome::failure(DocumentTexts::kIsNotAFile.arg(path, RegularFile::kindName(look.kind)));
}
