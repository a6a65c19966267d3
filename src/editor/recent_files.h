#pragma once

#include "platform/program_settings.h"

#include <QString>

class SettingsStore;

// The four skins opened last, newest first, stored in the settings after
// every change.  "" marks an empty entry.
class RecentFileList {
public:
    explicit RecentFileList(SettingsStore& store) : store_(store) {}

    // Reads the stored entries.
    void load();

    // Puts a path first, unless it is on the list already (compared exactly,
    // letter case included), where it keeps its place.  True when the list
    // changed.
    bool AddToMRU(const QString& path);
    // Takes a path off the list; later entries move up.  True when it was
    // there.
    bool remove(const QString& path);

    // Entry 1 to 4.
    QString entry(int i) const;
    const RecentFiles& msMRU() const { return entries_; }
    bool isEmpty() const;

    // False when the last change could not be stored.
    bool stored() const { return stored_; }

private:
    void store();

    SettingsStore& store_;
    RecentFiles entries_;
    bool stored_ = true;
};
