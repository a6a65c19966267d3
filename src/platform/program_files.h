#pragma once

#include <QString>

// The program's own files (the user guide, the example skin), at a path
// relative to the folder that holds them: beside the program in a build
// tree, in ../share/hueloom/ for an installed program, wherever its prefix
// is.  Beside comes first; empty when neither holds an ordinary file.
QString findProgramFile(const QString& programFolder, const QString& relativePath);

// The folder of those files in an installed tree: ../share/hueloom beside
// the program's folder (not cleaned, so that ".." is the parent of the
// folder the program really is in, also through a link).
QString installedDataFolder(const QString& programFolder);

// The example skin that the window offers while no skin is open.
inline constexpr char kExampleSkinFile[] = "examples/aurora/aurora.gwy";
