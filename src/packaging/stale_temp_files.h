#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// The zip library writes an archive NAME as NAME.XXXXXX beside it and renames
// it when it is complete.  A writer that is killed half way leaves that file
// behind, and no later run would ever use it again.
namespace StaleTempFiles {

// The leftovers of interrupted writes of `archive`: files named the archive's
// name, a dot and six letters or digits that hold the start of a zip archive
// (however short, even empty) but no end record, and have not changed for
// `minimumAge`, so that a writer still at work keeps its file.  A minimumAge
// of 0 takes them at any age, for when no writer can be at work.  A complete
// archive of such a name (my.zip.backup) is someone's file and never counts,
// nor is a file that is no archive at all.
QStringList find(const QString& archive, std::chrono::seconds minimumAge);

// Removes what find() gives; returns the files removed.
QStringList remove(const QString& archive, std::chrono::seconds minimumAge);

} // namespace StaleTempFiles
