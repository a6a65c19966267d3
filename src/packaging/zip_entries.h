#pragma once

#include "document/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

// Turns the writer's listed paths into archive entries: which file goes in
// under which name.
namespace ZipEntries {

struct Entry {
    QString source; // absolute path of the file
    QString name;   // entry name inside the archive, "/" between folders
};

struct Rules {
    // Relative file specs are found here; empty means the current folder.
    QString basePath;
    // Entry names keep their folders relative to basePath.
    bool keepFolders = false;
    // Every source must be an existing ordinary file.
    bool requireFiles = true;
    // A listed folder stands for every file below it, in path order.
    bool recurse = false;
    // Recursion also takes hidden files and folders (names starting with ".").
    bool includeHidden = false;
};

// The absolute, cleaned path of `path` taken inside `basePath`.
QString absolutePath(const QString& path, const QString& basePath);

// One entry per listed path, in list order.  Fails, naming the files, when
// sources are missing, when a folder is named without recursion, when two sources would get the
// same name (the device finds files without regard to case, so names differing only in case clash
// too), or when a kept folder name would climb out of basePath.
Outcome plan(const QStringList& fileSpecs, const Rules& rules, QList<Entry>& entries);

// The folders ("art/", "art/small/") that the entry names pass through, each
// once, in order of first use.
QStringList folderEntries(const QList<Entry>& entries);

} // namespace ZipEntries
