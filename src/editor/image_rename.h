#pragma once

#include <optional>
#include <QString>

class Prompter;

// Giving a picture file a name the device can read, with the user's consent.
namespace ImageRename {

// The file `path` has a name holding a blank, comma or equals sign: asks
// whether to rename it to `corrected` (in its folder) and does so on Yes.
// True when the file now has that name.  A name that is taken (in any
// letter case, as the device sees it) or a rename that fails is told, and
// both files stay as they are.
bool offerRename(const QString& path, const QString& corrected, Prompter& prompter);

// What a typed picture name becomes before the slot stores it.  A name that
// names no file, or a valid one, stays as typed.  A file with an invalid name
// is offered for renaming: Yes gives the corrected name (with its folder when
// the text had one), No gives "" so the slot is emptied.  Nothing (no value)
// when the rename failed: the slot is to stay as it was.
std::optional<QString> ValidateImageName(const QString& text, const QString& workingDirectory,
                                         Prompter& prompter);

} // namespace ImageRename
