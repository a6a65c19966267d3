#pragma once

#include <cstdint>
#include <optional>
#include <QString>

// A folder as the file system knows it: its device and inode, links
// followed.  Two paths that give the same one name one folder, however they
// are spelt.
struct FolderOnDisk {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    // The folder `path` names, or nothing when it names none.
    static std::optional<FolderOnDisk> of(const QString& path);

    friend bool operator==(const FolderOnDisk&, const FolderOnDisk&) = default;
};

// Two names of one folder: the same folder on disk, whatever the spelling (a
// link, "..", a trailing separator, another letter case where the file
// system ignores it).  Folders that are not on this disk (a path written on
// the device's side, a folder since removed) are one when their texts are,
// letter case aside, as the device compares names.  The same text asks the
// disk nothing.
bool isSameFolder(const QString& a, const QString& b);
