#pragma once

// Makes the Tahoma-metric fonts of the Wine packages known to Qt, so that
// QFont("Tahoma") finds them on systems without Tahoma.  Safe to call more
// than once.  Returns true when a font family named Tahoma is available.
bool RegisterPreviewFonts();
