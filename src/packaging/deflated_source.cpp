#include "packaging/deflated_source.h"

#include "packaging/deflate_ahead.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <QFile>
#include <sys/stat.h>

namespace {

struct Source {
    DeflateAhead* ahead;
    int index;
    std::optional<mode_t> mode; // the file's, when the entry was added
    std::shared_ptr<const DeflatedFile> file;
    zip_uint64_t compressedSize = 0;
    bool released = false; // the bytes are gone, read once
    zip_uint64_t offset = 0;
    zip_error_t error;

    // The deflated file, or null with the error set when it could not be read.
    const DeflatedFile* deflated() {
        if (!file) {
            file = ahead->take(index);
            compressedSize = static_cast<zip_uint64_t>(file->data.size());
        }
        if (file->zipError != 0) {
            zip_error_set(&error, file->zipError, file->systemError);
            return nullptr;
        }
        return file.get();
    }

    zip_int64_t stat(void* data, zip_uint64_t length) {
        auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error);
        const DeflatedFile* f = st ? deflated() : nullptr;
        if (!f)
            return -1;
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                    ZIP_STAT_MTIME | ZIP_STAT_ENCRYPTION_METHOD;
        st->size = f->size;
        st->comp_size = compressedSize;
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        st->crc = f->crc;
        st->mtime = f->modified;
        return sizeof(*st);
    }

    // The zip library keeps every source until the archive is written
    // whole; the bytes go once they are read, so that an archive of tens of
    // thousands of pictures does not hold them all.  What the entry's record
    // needs stays.
    void release() {
        if (!file || file->zipError != 0)
            return;
        auto kept = std::make_shared<DeflatedFile>();
        kept->crc = file->crc;
        kept->size = file->size;
        kept->modified = file->modified;
        kept->mode = file->mode;
        file = std::move(kept);
        released = true;
    }

    zip_int64_t read(void* data, zip_uint64_t length) {
        const auto available = static_cast<zip_uint64_t>(file->data.size()) - offset;
        const zip_uint64_t n = std::min(length, available);
        std::memcpy(data, file->data.constData() + offset, n);
        offset += n;
        return static_cast<zip_int64_t>(n);
    }

    // As the zip library's own file source tells them: the Unix mode, and
    // the DOS read-only bit for a file its owner may not write.
    zip_int64_t attributes(void* data, zip_uint64_t length) {
        auto* a = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, &error);
        if (!a)
            return -1;
        if (!mode)
            return 0;
        a->valid |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        a->host_system = ZIP_OPSYS_UNIX;
        a->external_file_attributes =
            (static_cast<zip_uint32_t>(*mode) << 16) | ((*mode & S_IWUSR) != 0 ? 0 : 1);
        return 0;
    }
};

zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* s = static_cast<Source*>(state);
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
            ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
    case ZIP_SOURCE_OPEN:
        if (s->released) { // never read twice
            zip_error_set(&s->error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
        s->offset = 0;
        return s->deflated() ? 0 : -1;
    case ZIP_SOURCE_READ:
        return s->read(data, length);
    case ZIP_SOURCE_CLOSE:
        s->release();
        return 0;
    case ZIP_SOURCE_STAT:
        return s->stat(data, length);
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES:
        return s->attributes(data, length);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&s->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&s->error);
        delete s;
        return 0;
    default:
        zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

zip_source_t* deflatedSource(DeflateAhead& ahead, int index, const QString& path,
                             zip_error_t* error) {
    auto state = std::make_unique<Source>(Source{&ahead, index, {}, {}, 0, false, 0, {}});
    if (struct stat st{}; ::stat(QFile::encodeName(path).constData(), &st) == 0)
        state->mode = st.st_mode;
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function_create(callback, state.get(), error);
    if (source == nullptr) {
        zip_error_fini(&state->error);
        return nullptr;
    }
    state.release(); // the source frees it
    return source;
}
