#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

// A save replaces a file by a new one.  The new file takes the old one's
// owner, group and permission bits (set-group-ID and sticky included), so that
// saving as another user (root, say) does not take the file from its owner.
namespace KeptAttributes {

struct Old {
    bool existed = false;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0; // permission bits only
    nlink_t links = 0;
};

// The file at path, after following symbolic links (a save replaces the file
// a link points to, not the link).
Old of(const QString& path);

// Gives the open new file `fd` what it can keep of `old`.  Returns, for the
// user, what could not be kept (the system lets only root give a file away),
// and that other hard links of the old file keep its old contents.
QStringList giveTo(int fd, const Old& old, const QString& path);

} // namespace KeptAttributes
