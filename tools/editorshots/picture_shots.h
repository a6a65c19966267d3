#pragma once

#include <QString>

class frmMain;

// Pictures of the panels' drop-downs of pictures, open, and of the Add
// Background dialog showing the skin's first shared background.
void shootPictureControls(frmMain& window, const QString& outFolder);
