#pragma once

#include <QString>

// The user guide's file name, beside the program in a build tree.
inline constexpr char kHelpFileName[] = "Hueloom.hlp";

// Where the user guide is for a program in `programFolder`: beside it (a
// build tree), else in ../share/hueloom/ (an installed program, wherever the
// prefix is).  When neither exists, the path beside the program, so that a
// "missing file" message names where it looked.
QString findHelpFile(const QString& programFolder);
