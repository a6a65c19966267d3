#pragma once

#include <QString>

class frmMain;

// Steps that a test of the whole program has the window take once it is
// shown (HUELOOM_TEST_STEPS), separated by ";": "NAME=TEXT" types TEXT into
// the text box of that object name, a key at a time, as the user types; any
// other step is a tool id, run as a click on the tool.  Each step runs after
// the events the one before it caused, and is written to standard error.
void runTestSteps(frmMain& window, const QString& steps);
