#pragma once

#include <QString>

// The user's folder for what the program keeps to carry on after a crash
// (the recovery copies of unsaved work), ending with "/": the XDG state
// folder ($XDG_STATE_HOME, else ~/.local/state) under "Hueloom"; the
// program's local data folder on systems without one.
QString userStateFolder();
