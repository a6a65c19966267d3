#pragma once

#include <QString>

// Where skins are looked for until the user sets a folder of their own: the
// program's folder when it can be written to (a copy unpacked into a folder
// of the user's), otherwise the user's documents folder.  Ends with "/".
QString defaultWorkingFolder(const QString& programFolder);
