#include "packaging/deflated_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace {

// zip's usual level; the window and the hash table no larger than the file
// needs, since setting up a full-size stream costs more than deflating a
// small picture.
bool deflateInto(const QByteArray& input, QByteArray& output) {
    int windowBits = 9;
    while (windowBits < 15 && (qint64(1) << windowBits) < input.size())
        ++windowBits;
    // zlib's own default of 8 at most: its largest table deflates pictures
    // more slowly and no smaller.
    const int memLevel = std::clamp(windowBits - 6, 1, 8);
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -windowBits, memLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    output.resize(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(input.size()))));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    output.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

} // namespace

DeflatedFile DeflatedFile::of(const QString& path) {
    DeflatedFile file;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        file.zipError = ZIP_ER_OPEN;
        file.systemError = errno;
        return file;
    }
    struct stat st {};
    QByteArray input;
    bool read = ::fstat(fd, &st) == 0;
    if (read) {
        input.resize(static_cast<qsizetype>(st.st_size));
        qsizetype done = 0;
        // The file may have grown or shrunk since it was listed.
        for (;;) {
            if (done == input.size())
                input.resize(done + 64 * 1024);
            const ssize_t n =
                ::read(fd, input.data() + done, static_cast<size_t>(input.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                read = n == 0;
                break;
            }
            done += n;
        }
        input.truncate(done);
    }
    if (!read) {
        file.zipError = ZIP_ER_READ;
        file.systemError = errno;
        ::close(fd);
        return file;
    }
    ::close(fd);
    if (!deflateInto(input, file.data)) {
        file.zipError = ZIP_ER_MEMORY;
        return file;
    }
    file.crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0),
                                                reinterpret_cast<const Bytef*>(input.constData()),
                                                static_cast<uInt>(input.size())));
    file.size = static_cast<std::uint64_t>(input.size());
    file.modified = st.st_mtime;
    file.mode = static_cast<std::uint32_t>(st.st_mode);
    return file;
}
