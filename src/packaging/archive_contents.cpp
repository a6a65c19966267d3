/*
 * Lists a zip archive's entry names through libzip, opening it read-only; when it cannot be
 * opened, the list comes back empty and the outcome carries the reason.
 */
#include "packaging/archive_contents.h"

#include "packaging/packaging_texts.h"

#include <QFile>
#include <zip.h>

namespace ArchiveContents {

Outcome entryNames(const QString& path, QStringList& names) {
    names.clear();
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // Copied into a QString before zip_error_fini, which may free the text.
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Outcome::failure(PackagingTexts::kCannotOpen.arg(path, reason));
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // An entry whose name cannot be had adds a null string, so list positions still match
        // entry indices.
        names.append(name != nullptr ? QString::fromUtf8(name) : QString());
    }
    zip_discard(archive);
    return Outcome::success();
}

} // namespace ArchiveContents
