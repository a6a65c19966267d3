#pragma once

#include <QIcon>

// The pictures on the window's tools and import buttons.  They are drawn, at
// whatever size and pixel density they are shown in, rather than looked up in
// the desktop's icon theme: opening a theme reads its index and folders, which
// would cost the window a sixth of its start-up, and drawn pictures look the
// same on every desktop.
QIcon newIcon();
QIcon openIcon();
QIcon saveIcon();
QIcon undoIcon();
QIcon redoIcon();
// An arrow going down into a tray: the picture comes into the skin's folder.
QIcon importIcon();
// A check box, ticked while its tool is on: Borders and Auto Preserve show
// their state plainly whatever the style makes of a checked button.
QIcon toggleIcon();
