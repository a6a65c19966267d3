#pragma once

#include <array>
#include <optional>
#include <QPoint>
#include <QString>

class SettingsStore;

// The values the editor keeps between runs, read and written through a
// settings store under the application name "Hueloom".

// The three program options, kept by the editor for the whole run.
struct ProgramOptions {
    bool enableBorders = false;
    bool enableAutoPreserve = true;
    QString startupFolder; // always ends with "/"
    // Seconds after the last edit that a recovery copy of unsaved changes is
    // written; 0 writes none.  Unlike the others it applies at once.
    int recoverySeconds = kDefaultRecoverySeconds;

    static constexpr int kDefaultRecoverySeconds = 30;
    static constexpr int kMaxRecoverySeconds = 3600;
};

// Section Options.  A missing or unreadable value takes its default; the
// startup folder defaults to programFolder, and gets a trailing "/" when it
// lacks one.  An empty stored folder counts as missing.  RecoverySeconds
// outside its range takes the nearest end of it.
ProgramOptions readProgramOptions(const SettingsStore& store, const QString& programFolder);
// False when any of them could not be stored.
bool writeProgramOptions(SettingsStore& store, const ProgramOptions& options);

// Options/Zoom: the preview's scale, as many times the device's size; 1 when
// missing or unreadable.  The window keeps it within its range.
int readZoom(const SettingsStore& store);
bool writeZoom(SettingsStore& store, int zoom);

// Options/ShowSource: whether the Source pane is shown; false when missing
// or unreadable.
bool readShowSource(const SettingsStore& store);
bool writeShowSource(SettingsStore& store, bool shown);

// Options/UndoLimit: how many steps Undo keeps, from 1 to 10000; 200 when
// missing or unreadable, the nearest end of the range when outside it.  Only
// ever set by hand in the settings file.
int readUndoLimit(const SettingsStore& store);

// Options/SampleSet, SampleLocale and SampleClock: the sample content the
// preview shows, by the names hueloom-cli render takes ("busy", "de", "24");
// empty when never chosen.  The editor reads a name it does not know as its
// default.
struct SampleContentNames {
    QString set;
    QString locale;
    QString clock;
};
SampleContentNames readSampleContent(const SettingsStore& store);
bool writeSampleContent(SettingsStore& store, const SampleContentNames& names);

// Section MRU, keys MRU1 to MRU4: the recent skin files, newest first; ""
// marks an empty entry.
using RecentFiles = std::array<QString, 4>;
RecentFiles readRecentFiles(const SettingsStore& store);
// All four keys are written, as a group.
bool writeRecentFiles(SettingsStore& store, const RecentFiles& files);

// Section WindowPos.  The window's top-left corner in pixels; stored in twips,
// 15 to a pixel.  Nothing when Init is not 1 (the very first start).  An edge
// left of or above the screen's origin reads as 0.
std::optional<QPoint> readWindowPosition(const SettingsStore& store);
// Stores Top, Left and Init = "1".
bool writeWindowPosition(SettingsStore& store, QPoint topLeftPixels);

inline constexpr int kTwipsPerPixel = 15;

// A folder path with "/" at its end.
QString withTrailingSeparator(const QString& folder);
