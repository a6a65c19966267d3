/*
 * Turns the result of stat or fstat into a FileStamp through one shared conversion, so a stamp
 * taken by path compares with one taken from a descriptor.
 */
#include "document/file_stamp.h"

#include <QFile>
#include <sys/stat.h>

namespace {

std::int64_t nanoseconds(const timespec& t) {
    // Widened first, so that a 32-bit time_t is multiplied in 64 bits: 2 s and 5 ns give
    // 2000000005.
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStamp stampOf(const struct stat& st) {
    // Folders, pipes and devices get the invalid stamp too.
    if (!S_ISREG(st.st_mode))
        return {};
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

} // namespace

FileStamp FileStamp::of(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

FileStamp FileStamp::ofOpen(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return stampOf(st);
}
