#pragma once

#include <functional>
#include <QDate>
#include <QRect>
#include <QString>

class DialogBackend;
class HelpLauncher;
class Prompter;
class SettingsStore;

// What the window needs from the desktop, handed in by whoever builds it: the
// real program passes the Qt implementations, tests pass scripted doubles and
// an in-memory store.
struct EditorServices {
    Prompter& prompter;
    DialogBackend& dialogs;
    SettingsStore& settings;
    HelpLauncher& help;
    // Today's date, for the preview's sample appointments.
    std::function<QDate()> today;
    // The program's own folder: the default working directory when it can be
    // written to.
    QString programFolder;
    // The user guide, as found beside the program or under its share folder.
    QString helpFile;
    // Milliseconds of a steady clock, for telling how far apart two edits
    // are; empty for the system's own.
    std::function<qint64()> clock = {};
    // The part of the screen a window may take (the desktop's panels left
    // out); empty for that of the screen the window is on.
    std::function<QRect()> availableGeometry = {};
    // The folder of recovery copies of unsaved work; "" keeps none.
    QString recoveryFolder = {};
};
