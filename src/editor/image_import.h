#pragma once

#include "document/outcome.h"

#include <optional>
#include <QString>

class Prompter;

// Bringing a chosen picture into the skin: the name it is stored under, and
// the copy into the skin's folder when it is imported.
namespace ImageImport {

// Copies `source` to `target` as every file is written (SafeFile): a failed
// copy leaves the old target whole and no partial file behind, and a picture
// replaced keeps its owner and permissions (the warning says what it could
// not keep).
Outcome copyPicture(const QString& source, const QString& target);

struct Choice {
    // The picture's file, as found on disk.
    QString source;
    // The name it was chosen under, without folder (it may differ from the
    // file's own in letter case, or hold characters the device cannot read).
    QString name;
};

// The name the skin stores for the picture: its bare name when it lies in
// the working directory or is copied there (`autoCopy`), else its full path.
// A name the device cannot read is corrected; a corrected name that no copy
// backs is offered as a rename of the file itself.  Before a copy replaces a
// picture of the same name the user is asked ("Replace File?"); No takes the
// picture already there.  Nothing (no value) when the picture is not taken:
// the user declined a rename, or a copy or rename failed (which is told);
// the files are then as they were.
std::optional<QString> TakeChosenImage(const Choice& choice, const QString& workingDirectory,
                                       bool autoCopy, Prompter& prompter);

} // namespace ImageImport
