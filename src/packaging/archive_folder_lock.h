#pragma once

#include <QString>

// Held by every writer of an archive for as long as it writes, on the folder
// the archive is written in, so that a writer can tell whether another one is
// at work there.  When none is, a temporary file the zip library left in that
// folder belongs to a writer that was killed, however new it is.
//
// The lock is advisory (flock on the folder) and goes with the process that
// holds it, even when that process is killed.  Where the folder cannot be
// locked, alone() is false and callers keep to the safe side.
class ArchiveFolderLock {
public:
    explicit ArchiveFolderLock(const QString& folder);
    ~ArchiveFolderLock();
    ArchiveFolderLock(const ArchiveFolderLock&) = delete;
    ArchiveFolderLock& operator=(const ArchiveFolderLock&) = delete;

    // No other writer held the folder when this one took it.
    bool alone() const { return alone_; }

private:
    int fd_ = -1;
    bool alone_ = false;
};
