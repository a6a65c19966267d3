#pragma once

#include <QIcon>

// The program's own icon, at every size it is drawn in.  It lists its sizes
// up to `largest`: the window system is handed every size listed, each one
// read at start-up, and the desktop's task bars take the larger pictures from
// the installed icon theme.
QIcon programIcon(int largest = 256);
