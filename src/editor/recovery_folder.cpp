#include "editor/recovery_folder.h"

#include "editor/editor_texts.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QUuid>

namespace {

// A lock is another editor's for as long as that editor runs, however old
// the lock is.
std::unique_ptr<QLockFile> lockOf(const QString& folder, const QString& id) {
    auto lock = std::make_unique<QLockFile>(folder + id + RecoveryFolder::kLockSuffix);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// Every file of a slot starts with its id and a dot: the copy, the lock, and
// the lock's own helpers and a write's temporary file, should either be left.
QString idOf(const QString& fileName) {
    return fileName.section(QLatin1Char('.'), 0, 0);
}

bool skinGone(const QString& skinPath) {
    if (skinPath.isEmpty())
        return false;
    const QFileInfo skin(skinPath);
    // A folder that is not there may be a disk not mounted now: its skins
    // may come back.
    return !skin.exists() && skin.absoluteDir().exists();
}

} // namespace

RecoverySlot::RecoverySlot(QString folder, QString id, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)), id_(std::move(id)), lock_(std::move(lock)) {}

RecoverySlot::RecoverySlot(RecoverySlot&&) noexcept = default;
RecoverySlot& RecoverySlot::operator=(RecoverySlot&&) noexcept = default;
RecoverySlot::~RecoverySlot() = default;

QString RecoverySlot::copyPath() const {
    return folder_ + id_ + RecoveryFolder::kCopySuffix;
}

void RecoverySlot::remove() {
    const QString lockName = id_ + RecoveryFolder::kLockSuffix;
    const QDir dir(folder_);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (idOf(name) == id_ && name != lockName)
            QFile::remove(dir.filePath(name));
    if (lock_)
        lock_->unlock();
    else
        QFile::remove(dir.filePath(lockName));
}

RecoveryFolder::RecoveryFolder(QString path) : path_(std::move(path)) {
    if (!path_.isEmpty() && !path_.endsWith(QLatin1Char('/')))
        path_ += QLatin1Char('/');
}

std::unique_ptr<RecoverySlot> RecoveryFolder::newSlot(QString* why) {
    // The copies hold the user's work: the folder is the user's alone.
    if (!QFileInfo(path_).isDir()) {
        if (!QDir().mkpath(path_)) {
            *why = EditorTexts::kRecoveryFolderNotMade.arg(path_);
            return nullptr;
        }
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::unique_ptr<QLockFile> lock = lockOf(path_, id);
    if (!lock) {
        *why = EditorTexts::kRecoveryFolderNotMade.arg(path_);
        return nullptr;
    }
    return std::make_unique<RecoverySlot>(path_, id, std::move(lock));
}

LeftCopies RecoveryFolder::takeLeftCopies(const QDateTime& now, int maxAgeDays) {
    LeftCopies left;
    const QDir dir(path_);
    QSet<QString> ids;
    // A slot has a copy or a lock; other files are not the editor's to take.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (const QString id = idOf(name);
            !id.isEmpty() && (name == id + kCopySuffix || name == id + kLockSuffix))
            ids.insert(id);
    for (const QString& id : ids) {
        std::unique_ptr<QLockFile> lock = lockOf(path_, id);
        if (!lock)
            continue;
        RecoverySlot slot(path_, id, std::move(lock));
        const QString path = slot.copyPath();
        RecoveryCopy copy;
        if (!QFileInfo::exists(path)) {
            slot.remove();
            continue;
        }
        if (const Outcome read = RecoveryCopy::read(path, copy); !read) {
            left.damaged.append(read.reason());
            slot.remove();
            continue;
        }
        if (copy.lastChange.secsTo(now) > qint64(maxAgeDays) * 24 * 3600 ||
            skinGone(copy.skinPath)) {
            slot.remove();
            continue;
        }
        left.copies.push_back({std::move(slot), std::move(copy)});
    }
    std::sort(left.copies.begin(), left.copies.end(), [](const LeftCopy& a, const LeftCopy& b) {
        return a.copy.lastChange > b.copy.lastChange;
    });
    return left;
}
