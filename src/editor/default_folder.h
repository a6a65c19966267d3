#pragma once

#include <QString>

// Where skins are looked for until the user sets a folder of their own.  The
// program's folder where it is a portable one (a build tree, or a folder
// unpacked by the user, which the user owns and can write to, and which is
// not the bin of an installed tree); an installed program starts in the
// folder of the last skin opened, when it is still there, else in the
// user's documents folder.  Ends with "/".
QString defaultWorkingFolder(const QString& programFolder, const QString& lastSkin);

// The program's folder is a portable one, as above.
bool isPortableFolder(const QString& programFolder);
