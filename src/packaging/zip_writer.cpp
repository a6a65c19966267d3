#include "packaging/zip_writer.h"

#include "packaging/archive_folder_lock.h"
#include "packaging/deflate_ahead.h"
#include "packaging/deflated_source.h"
#include "packaging/empty_archive.h"
#include "packaging/new_archive_file.h"
#include "packaging/packaging_texts.h"
#include "packaging/stale_temp_files.h"
#include "packaging/zip_entries.h"

#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A leftover of an interrupted write that has not changed for this long is no
// longer being written by anyone, even while other writers are at work.
constexpr std::chrono::seconds kStaleAfter{60};

// Removes what killed writers left of `target`: of any age when no other writer
// is at work in its folder.
QStringList removeLeftovers(const QString& target, const ArchiveFolderLock& lock) {
    return StaleTempFiles::remove(target, lock.alone() ? std::chrono::seconds{0} : kStaleAfter);
}

QString reasonOf(zip_error_t* error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString reasonOfCode(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = reasonOf(&error);
    zip_error_fini(&error);
    return reason;
}

// An archive open for changes.  Unless close() succeeds it is discarded, which
// leaves the file on disk as it was.
class OpenArchive {
public:
    OpenArchive(const QString& path, int flags)
        : path_(path), keepsEntries_((flags & ZIP_TRUNCATE) == 0) {
        if (!keepsEntries_) {
            openNew();
            return;
        }
        int code = 0;
        archive_ = zip_open(QFile::encodeName(path).constData(), flags, &code);
        if (archive_ == nullptr)
            openFailure_ = PackagingTexts::kCannotOpen.arg(path, reasonOfCode(code));
    }
    ~OpenArchive() {
        if (archive_ != nullptr)
            zip_discard(archive_);
    }
    OpenArchive(const OpenArchive&) = delete;
    OpenArchive& operator=(const OpenArchive&) = delete;

    bool isOpen() const { return archive_ != nullptr; }
    const QString& openFailure() const { return openFailure_; }
    zip_t* get() const { return archive_; }

    Outcome addFolder(const QString& name) {
        if (zip_name_locate(archive_, name.toUtf8().constData(), 0) >= 0)
            return Outcome::success();
        if (zip_dir_add(archive_, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
            return Outcome::failure(
                PackagingTexts::kCannotAdd.arg(name, reasonOf(zip_get_error(archive_))));
        return Outcome::success();
    }

    // The file is read only when the archive is closed, where a failure would
    // name the archive; so it is tried here first.  With `ahead`, it comes
    // deflated from there, as its file `aheadIndex`.
    Outcome addFile(const ZipEntries::Entry& entry, DeflateAhead* ahead = nullptr,
                    int aheadIndex = -1) {
        // As the process itself opens it: with its effective rights.
        if (::faccessat(AT_FDCWD, QFile::encodeName(entry.source).constData(), R_OK, AT_EACCESS) !=
            0)
            return Outcome::failure(
                PackagingTexts::kCannotRead.arg(entry.source, qt_error_string(errno)));
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source =
            ahead ? deflatedSource(*ahead, aheadIndex, entry.source, &error)
                  : zip_source_file_create(QFile::encodeName(entry.source).constData(), 0, -1,
                                           &error);
        if (source == nullptr) {
            const QString reason = reasonOf(&error);
            zip_error_fini(&error);
            return Outcome::failure(PackagingTexts::kCannotAdd.arg(entry.source, reason));
        }
        zip_error_fini(&error);
        // The device finds files without regard to case, so an entry whose name
        // differs only in case is the same file and goes.
        const QByteArray name = entry.name.toUtf8();
        const zip_int64_t same =
            keepsEntries_ ? zip_name_locate(archive_, name.constData(), ZIP_FL_NOCASE) : -1;
        if (same >= 0 && zip_delete(archive_, static_cast<zip_uint64_t>(same)) < 0) {
            zip_source_free(source);
            return Outcome::failure(
                PackagingTexts::kCannotAdd.arg(entry.source, reasonOf(zip_get_error(archive_))));
        }
        const zip_int64_t index =
            zip_file_add(archive_, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return Outcome::failure(
                PackagingTexts::kCannotAdd.arg(entry.source, reasonOf(zip_get_error(archive_))));
        }
        if (!ahead && zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index),
                                               ZIP_CM_DEFLATE, 0) < 0)
            return Outcome::failure(
                PackagingTexts::kCannotAdd.arg(entry.source, reasonOf(zip_get_error(archive_))));
        return Outcome::success();
    }

    // For the update modes: whether the file is to join the archive or replace
    // its entry of the same name, which it does only when it is newer.
    bool takes(const ZipEntries::Entry& entry, bool onlyExisting) const {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archive_, entry.name.toUtf8().constData(), ZIP_FL_NOCASE, &stat) != 0)
            return !onlyExisting;
        if ((stat.valid & ZIP_STAT_MTIME) == 0)
            return true;
        const qint64 fileTime = QFileInfo(entry.source).lastModified().toSecsSinceEpoch();
        // Entry times are kept to two seconds.
        return fileTime > static_cast<qint64>(stat.mtime) + 1;
    }

    // The hooks hear how far close() has got, and may stop it.
    void watch(cZip::ProgressHook& progress, cZip::CancelHook& cancel) {
        if (progress)
            zip_register_progress_callback_with_state(archive_, kProgressStep, reportProgress,
                                                      nullptr, &progress);
        if (cancel)
            zip_register_cancel_callback_with_state(archive_, askCancel, nullptr, &cancel);
    }

    // Writes the archive beside its place and renames it over the old file.
    Outcome close() {
        if (zip_close(archive_) < 0)
            return Outcome::failure(
                PackagingTexts::kCannotWrite.arg(path_, reasonOf(zip_get_error(archive_))));
        archive_ = nullptr;
        return Outcome::success();
    }

private:
    // An archive that replaces whatever is at the path, written through a
    // file of our own.
    void openNew() {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* file = newArchiveFile(path_, &error);
        if (file != nullptr) {
            archive_ = zip_open_from_source(file, ZIP_CREATE | ZIP_TRUNCATE, &error);
            if (archive_ == nullptr)
                zip_source_free(file);
        }
        if (archive_ == nullptr)
            openFailure_ = PackagingTexts::kCannotOpen.arg(path_, reasonOf(&error));
        zip_error_fini(&error);
    }

    // The smallest change of progress worth telling: a tenth of a percent.
    static constexpr double kProgressStep = 0.001;

    static void reportProgress(zip_t*, double done, void* hook) {
        (*static_cast<cZip::ProgressHook*>(hook))(done);
    }
    static int askCancel(zip_t*, void* hook) {
        return (*static_cast<cZip::CancelHook*>(hook))() ? 1 : 0;
    }

    QString path_;
    bool keepsEntries_;
    zip_t* archive_ = nullptr;
    QString openFailure_;
};

Outcome checkTarget(const QString& target) {
    const QFileInfo info(target);
    if (!info.absoluteDir().exists())
        return Outcome::failure(PackagingTexts::kFolderMissing.arg(info.absolutePath()));
    if (info.isDir())
        return Outcome::failure(PackagingTexts::kArchiveIsFolder.arg(target));
    return Outcome::success();
}

// Whether the archive would be renamed over a file it is still to read: a
// source that is the target, by its path with every link followed.  Only a
// file that is the target's very file can be, so the paths are worked out for
// that one alone.
class TargetFile {
public:
    explicit TargetFile(const QString& target) : path_(target) {
        struct stat st {};
        exists_ = ::stat(QFile::encodeName(target).constData(), &st) == 0;
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }

    bool isSource(const QString& source) const {
        if (!exists_)
            return false;
        struct stat st {};
        if (::stat(QFile::encodeName(source).constData(), &st) != 0 || st.st_dev != device_ ||
            st.st_ino != inode_)
            return false;
        const QString canonical = QFileInfo(source).canonicalFilePath();
        return !canonical.isEmpty() && canonical == QFileInfo(path_).canonicalFilePath();
    }

private:
    QString path_;
    bool exists_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace

void cZip::SetMessageLevel(int v) {
    if (v >= 0 && v <= 2)
        messageLevel_ = v;
}

Outcome cZip::refusedOption() const {
    const std::pair<bool, const char*> options[] = {
        {encrypt_, "Encrypt"},
        {convertCRLFToLF_, "ConvertCRLFToLF"},
        {convertLFToCRLF_, "ConvertLFToCRLF"},
    };
    for (const auto& [set, name] : options) {
        if (set)
            return Outcome::failure(PackagingTexts::kOptionUnsupported.arg(QLatin1String(name)));
    }
    return Outcome::success();
}

Outcome cZip::Zip() {
    leftoversRemoved_.clear();
    if (zipFile_.trimmed().isEmpty())
        return Outcome::failure(PackagingTexts::kNoArchiveName);
    if (Outcome refused = refusedOption(); !refused)
        return refused;
    const QString target = ZipEntries::absolutePath(zipFile_.trimmed(), basePath_);

    QList<ZipEntries::Entry> entries;
    const ZipEntries::Rules rules{basePath_, storeFolderNames_, true, recurseSubDirs_,
                                  includeSystemAndHiddenFiles_};
    if (Outcome planned = ZipEntries::plan(fileSpecs_, rules, entries); !planned)
        return planned;
    if (Outcome checked = checkTarget(target); !checked)
        return checked;
    const TargetFile targetFile(target);
    for (const ZipEntries::Entry& entry : entries) {
        if (targetFile.isSource(entry.source))
            return Outcome::failure(PackagingTexts::kArchiveIsSource.arg(target));
    }

    // Held until the archive is renamed into place, when the function returns.
    const ArchiveFolderLock lock(QFileInfo(target).absolutePath());
    leftoversRemoved_ = removeLeftovers(target, lock);
    const bool exists = QFileInfo::exists(target);
    if (freshenFiles_ && !exists)
        return Outcome::failure(PackagingTexts::kArchiveMissing.arg(target));
    const bool updating = updateOnlyIfNewer_ || freshenFiles_;
    const bool keepEntries = exists && (allowAppend_ || updating);
    if (entries.isEmpty())
        return keepEntries ? Outcome::success() : EmptyArchive::write(target);

    // Outlives the archive, whose sources read from it until it is closed.
    std::unique_ptr<DeflateAhead> ahead;
    OpenArchive archive(target, keepEntries ? ZIP_CREATE : ZIP_CREATE | ZIP_TRUNCATE);
    if (!archive.isOpen())
        return Outcome::failure(archive.openFailure());
    if (storeDirectories_ && storeFolderNames_ && !freshenFiles_) {
        for (const QString& folder : ZipEntries::folderEntries(entries)) {
            if (Outcome added = archive.addFolder(folder); !added)
                return added;
        }
    }
    QList<ZipEntries::Entry> adding;
    for (const ZipEntries::Entry& entry : entries) {
        if (!keepEntries || !updating || archive.takes(entry, freshenFiles_))
            adding.append(entry);
    }
    // Files of a usual size are deflated beside the writing; a very large
    // one streams through the zip library.
    QStringList inMemory;
    std::vector<std::int64_t> sizes;
    std::vector<int> aheadIndex;
    for (const ZipEntries::Entry& entry : adding) {
        const std::int64_t size = QFileInfo(entry.source).size();
        const bool small = size <= DeflatedFile::kInMemoryLimit;
        aheadIndex.push_back(small ? static_cast<int>(inMemory.size()) : -1);
        if (small) {
            inMemory.append(entry.source);
            sizes.push_back(size);
        }
    }
    ahead = std::make_unique<DeflateAhead>(inMemory, std::move(sizes));
    for (qsizetype i = 0; i < adding.size(); ++i) {
        const int index = aheadIndex[static_cast<std::size_t>(i)];
        if (Outcome added = archive.addFile(adding[i], index >= 0 ? ahead.get() : nullptr, index);
            !added)
            return added;
    }
    archive.watch(progressHook_, cancelHook_);
    // Unchanged, the archive is left as it is.
    return archive.close();
}

Outcome cZip::Delete() {
    leftoversRemoved_.clear();
    if (zipFile_.trimmed().isEmpty())
        return Outcome::failure(PackagingTexts::kNoArchiveName);
    const QString target = ZipEntries::absolutePath(zipFile_.trimmed(), basePath_);
    if (!QFileInfo(target).isFile())
        return Outcome::failure(PackagingTexts::kArchiveMissing.arg(target));

    QList<ZipEntries::Entry> entries;
    const ZipEntries::Rules rules{basePath_, storeFolderNames_, false};
    if (Outcome planned = ZipEntries::plan(fileSpecs_, rules, entries); !planned)
        return planned;

    const ArchiveFolderLock lock(QFileInfo(target).absolutePath());
    leftoversRemoved_ = removeLeftovers(target, lock);
    OpenArchive archive(target, 0);
    if (!archive.isOpen())
        return Outcome::failure(archive.openFailure());
    const zip_int64_t before = zip_get_num_entries(archive.get(), 0);
    zip_int64_t removed = 0;
    for (const ZipEntries::Entry& entry : entries) {
        const zip_int64_t index =
            zip_name_locate(archive.get(), entry.name.toUtf8().constData(), 0);
        if (index < 0)
            continue;
        if (zip_delete(archive.get(), static_cast<zip_uint64_t>(index)) < 0)
            return Outcome::failure(PackagingTexts::kCannotRemove.arg(
                entry.name, target, reasonOf(zip_get_error(archive.get()))));
        ++removed;
    }
    if (removed == 0)
        return Outcome::failure(PackagingTexts::kNothingToDelete.arg(target));
    // Closed without entries, the zip library would delete the archive.
    if (removed == before)
        return EmptyArchive::write(target);
    return archive.close();
}
