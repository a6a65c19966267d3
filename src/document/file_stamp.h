#pragma once

#include <cstdint>
#include <QString>

// What tells one state of a file from another without reading it: the file
// (device and inode), its size, and when its contents and its inode last
// changed.  A save replaces the file by a new one, and an edit changes at
// least the change time, so an equal stamp means the same bytes.
struct FileStamp {
    bool valid = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    // The stamp of the file at `path` (links followed), or an invalid one.
    static FileStamp of(const QString& path);
    // The stamp of an open file.
    static FileStamp ofOpen(int fd);

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
