#pragma once

#include "document/outcome.h"
#include "document/recovery_copy.h"

#include <memory>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class QLockFile;

// One editor's place in the folder of recovery copies: a name of its own for
// its copy, beside a lock that tells other editors it is still running.  A
// slot found without a running editor's lock belongs to whoever takes it.
class RecoverySlot {
public:
    RecoverySlot(QString folder, QString id, std::unique_ptr<QLockFile> lock);
    RecoverySlot(RecoverySlot&&) noexcept;
    RecoverySlot& operator=(RecoverySlot&&) noexcept;
    // The copy stays; the lock is given up.
    ~RecoverySlot();

    const QString& id() const { return id_; }
    QString copyPath() const;
    // Deletes the copy and whatever else of the slot is in the folder (what
    // a write cut short left), the lock last.
    void remove();

private:
    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
};

// A copy that no running editor holds, its slot held by this one.
struct LeftCopy {
    RecoverySlot slot;
    RecoveryCopy copy;
};

struct LeftCopies {
    // Newest first.
    std::vector<LeftCopy> copies;
    // The copies that could not be read, each with why; they are gone.
    QStringList damaged;
};

// The folder of recovery copies, shared by every editor of the user.
class RecoveryFolder {
public:
    explicit RecoveryFolder(QString path);

    const QString& path() const { return path_; }

    // A slot of a new name for this editor, its lock taken; the folder is
    // made when it is missing.  Nothing, and why, when that cannot be done.
    std::unique_ptr<RecoverySlot> newSlot(QString* why);

    // Takes every slot no running editor holds.  A copy that cannot be read,
    // one whose last change is older than `maxAgeDays`, one whose skin file
    // is gone from a folder that is there, and a slot without a copy are
    // removed; the others come back, held until they are removed or let go.
    LeftCopies takeLeftCopies(const QDateTime& now, int maxAgeDays = kMaxAgeDays);

    static constexpr int kMaxAgeDays = 30;
    static inline const QString kCopySuffix = QStringLiteral(".recovery");
    static inline const QString kLockSuffix = QStringLiteral(".lock");

private:
    QString path_;
};
