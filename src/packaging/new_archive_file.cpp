#include "packaging/new_archive_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <QFile>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Most archives of a skin are written in a few large writes; a header
// looked back at lies in the buffer still.
constexpr std::size_t kBufferBytes = 1024 * 1024;

class ArchiveFile {
public:
    explicit ArchiveFile(const QString& target) : target_(QFile::encodeName(target)) {
        zip_error_init(&error_);
    }
    ~ArchiveFile() {
        discard();
        zip_error_fini(&error_);
    }
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        case ZIP_SOURCE_STAT:
            // Taken for a file that is not there, the target is written anew.
            return fail(ZIP_ER_READ, ENOENT);
        case ZIP_SOURCE_BEGIN_WRITE:
            return begin();
        case ZIP_SOURCE_WRITE:
            return write(static_cast<const char*>(data), length);
        case ZIP_SOURCE_SEEK_WRITE: {
            const zip_int64_t to =
                zip_source_seek_compute_offset(position_, end_, data, length, &error_);
            if (to < 0)
                return -1;
            position_ = static_cast<zip_uint64_t>(to);
            return 0;
        }
        case ZIP_SOURCE_TELL_WRITE:
            return static_cast<zip_int64_t>(position_);
        case ZIP_SOURCE_COMMIT_WRITE:
            return commit();
        case ZIP_SOURCE_ROLLBACK_WRITE:
            discard();
            return 0;
        case ZIP_SOURCE_REMOVE:
            return ::unlink(target_.constData()) == 0 ? 0 : fail(ZIP_ER_REMOVE, errno);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        default:
            // Nothing is ever read back: the archive is always a new one.
            return fail(ZIP_ER_OPNOTSUPP, 0);
        }
    }

private:
    zip_int64_t fail(int zipError, int systemError) {
        zip_error_set(&error_, zipError, systemError);
        return -1;
    }

    // The file beside the target, with the target's permissions when there
    // is one (without the process's mask), else the usual ones.
    zip_int64_t begin() {
        struct stat st {};
        const bool replaces = ::stat(target_.constData(), &st) == 0;
        std::random_device random;
        static constexpr char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        for (;;) {
            temp_ = target_ + '.';
            for (int i = 0; i < 6; ++i)
                temp_ += kLetters[random() % 36];
            fd_ = ::open(temp_.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
            if (fd_ >= 0)
                break;
            if (errno != EEXIST)
                return fail(ZIP_ER_TMPOPEN, errno);
        }
        if (replaces)
            (void)::fchmod(fd_, st.st_mode & 07777);
        buffer_.reserve(kBufferBytes);
        bufferStart_ = position_ = end_ = 0;
        return 0;
    }

    zip_int64_t write(const char* data, zip_uint64_t length) {
        const zip_uint64_t bufferEnd = bufferStart_ + buffer_.size();
        if (position_ < bufferStart_ || position_ > bufferEnd) {
            // Outside what the buffer holds: a buffer starts here.
            if (!flush())
                return -1;
            bufferStart_ = position_;
        }
        const auto at = static_cast<std::size_t>(position_ - bufferStart_);
        if (at + length > buffer_.size())
            buffer_.resize(at + length);
        std::memcpy(buffer_.data() + at, data, length);
        position_ += length;
        end_ = std::max(end_, position_);
        if (buffer_.size() >= kBufferBytes && position_ == bufferStart_ + buffer_.size()) {
            if (!flush())
                return -1;
            bufferStart_ = position_;
        }
        return static_cast<zip_int64_t>(length);
    }

    // Writes the buffer out at its place in the file and empties it.
    bool flush() {
        std::size_t done = 0;
        while (done < buffer_.size()) {
            const ssize_t n = ::pwrite(fd_, buffer_.data() + done, buffer_.size() - done,
                                       static_cast<off_t>(bufferStart_ + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fail(ZIP_ER_WRITE, n < 0 ? errno : ENOSPC);
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        bufferStart_ += buffer_.size();
        buffer_.clear();
        return true;
    }

    zip_int64_t commit() {
        if (!flush())
            return -1;
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0)
            return fail(ZIP_ER_WRITE, errno);
        if (::rename(temp_.constData(), target_.constData()) != 0)
            return fail(ZIP_ER_RENAME, errno);
        temp_.clear();
        return 0;
    }

    // Whatever was written goes; the target stays as it was.
    void discard() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (!temp_.isEmpty())
            ::unlink(temp_.constData());
        temp_.clear();
        buffer_.clear();
    }

    QByteArray target_;
    QByteArray temp_; // the file being written, until it is renamed
    int fd_ = -1;
    std::vector<char> buffer_; // the file's bytes from bufferStart_ on
    zip_uint64_t bufferStart_ = 0;
    zip_uint64_t position_ = 0;
    zip_uint64_t end_ = 0;
    zip_error_t error_;
};

zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    return static_cast<ArchiveFile*>(state)->handle(data, length, command);
}

} // namespace

zip_source_t* newArchiveFile(const QString& target, zip_error_t* error) {
    auto file = std::make_unique<ArchiveFile>(target);
    zip_source_t* source = zip_source_function_create(callback, file.get(), error);
    if (source != nullptr)
        file.release(); // freed by the source
    return source;
}
