#include "packaging/archive_folder_lock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kAttempts = 100;
constexpr useconds_t kPauseMicroseconds = 10000;

} // namespace

ArchiveFolderLock::ArchiveFolderLock(const QString& folder) {
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    // Writers share the folder; only one that finds it free of others is alone.
    alone_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    // Another writer holds it exclusively only while it looks for leftovers, so
    // a short wait does; a folder held for longer is not ours to wait for, and
    // the writer goes on without the lock.
    for (int attempt = 0; ::flock(fd_, LOCK_SH | LOCK_NB) != 0; ++attempt) {
        if (attempt == kAttempts) {
            alone_ = false;
            return;
        }
        ::usleep(kPauseMicroseconds);
    }
}

ArchiveFolderLock::~ArchiveFolderLock() {
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}
