#pragma once

#include "document/outcome.h"

#include <QString>

// Skins and pictures are read whole, so only an ordinary file will do: a
// device such as /dev/zero never ends, and opening a pipe waits for a writer
// that may never come.  Symbolic links are followed.
namespace RegularFile {

enum class Kind { Regular, Missing, Folder, Device, Pipe, Socket, Other };

struct Look {
    Kind kind = Kind::Missing;
    int error = 0; // the system's error number when the path could not be looked at
};

Look lookAt(const QString& path);

// "a pipe", "a folder", ... for the messages.
QString kindName(Kind kind);

} // namespace RegularFile

// Success when `path` is an ordinary file (or a link to one); otherwise a
// reason that names the path.  Call it before opening a skin or a picture.
Outcome regularFileCheck(const QString& path);
