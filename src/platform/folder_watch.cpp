/*
 * Reports changes in a set of folders through the signal changed, with file names where inotify
 * gives them and an empty list where only the folder is known. With inotify, readEvents runs
 * whenever the descriptor has something to read; otherwise a QFileSystemWatcher does the work, and
 * the other functions go by whether fallback_ is set. ids_ leads from a folder to its watch and
 * names_ from a watch to its folders, so the two must change together.
 */
#include "platform/folder_watch.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSet>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <array>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// A folder's own watch reports what happens to the files in it, including
// writes in place, which a watch of the folder by QFileSystemWatcher misses.
constexpr std::uint32_t kFolderEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE |
                                        IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                        IN_MOVE_SELF | IN_ONLYDIR;
#endif

} // namespace

FolderWatch::FolderWatch(QObject* parent) : QObject(parent) {
#ifdef Q_OS_LINUX
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
        return;
    }
#endif
    // Elsewhere (or without inotify) a change in a folder is known, not
    // which file it was.
    fallback_ = new QFileSystemWatcher(this);
    connect(fallback_, &QFileSystemWatcher::directoryChanged, this,
            [this](const QString& folder) { emit changed(folder, {}); });
}

FolderWatch::~FolderWatch() {
#ifdef Q_OS_LINUX
    if (fd_ >= 0) {
        // The notifier goes first, as it must not outlive the descriptor it listens on; left to
        // QObject, it would be deleted only after the close.
        delete notifier_;
        ::close(fd_);
    }
#endif
}

QStringList FolderWatch::folders() const {
    if (fallback_)
        return fallback_->directories();
    return ids_.keys();
}

void FolderWatch::setFolders(const QStringList& folders) {
    const QSet<QString> wanted(folders.begin(), folders.end());
    if (fallback_) {
        const QStringList now = fallback_->directories();
        for (const QString& folder : now)
            if (!wanted.contains(folder))
                fallback_->removePath(folder);
        for (const QString& folder : wanted)
            if (!now.contains(folder))
                fallback_->addPath(folder);
        return;
    }
#ifdef Q_OS_LINUX
    for (const QString& folder : ids_.keys()) {
        if (wanted.contains(folder))
            continue;
        const int id = ids_.take(folder);
        QStringList& given = names_[id];
        given.removeAll(folder);
        // Two paths to one folder, such as a link and its target, share one watch id, so the watch
        // ends only with its last name.
        if (given.isEmpty()) {
            names_.remove(id);
            ::inotify_rm_watch(fd_, id);
        }
    }
    for (const QString& folder : wanted)
        if (!ids_.contains(folder))
            watch(folder);
#endif
}

void FolderWatch::watch(const QString& folder) {
#ifdef Q_OS_LINUX
    const int id = ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), kFolderEvents);
    // A folder that can't be watched, for instance because it does not exist, stays out of ids_,
    // so the next setFolders tries it again.
    if (id < 0)
        return;
    ids_.insert(folder, id);
    if (!names_[id].contains(folder))
        names_[id].append(folder);
#else
    Q_UNUSED(folder);
#endif
}

void FolderWatch::readEvents() {
#ifdef Q_OS_LINUX
    // Events are gathered until the queue is empty and reported afterwards, so many writes to one
    // file give its name once.
    QHash<int, QSet<QString>> files;
    QSet<int> whole;
    alignas(inotify_event) std::array<char, 16 * 1024> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
        // The descriptor does not block: an empty queue makes read fail, which ends the loop,
        // while an interrupted read is repeated.
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            // Records differ in length, len being the size of the name with its padding. The step
            // is taken before the checks below, so that their continue moves on to the next
            // record.
            at += ssize_t(sizeof(inotify_event) + event->len);
            // Lost events may concern any folder, so all of them count as changed. This record
            // belongs to no watch and has to be handled before the lookup by id.
            if (event->mask & IN_Q_OVERFLOW) {
                for (auto i = names_.cbegin(); i != names_.cend(); ++i)
                    whole.insert(i.key());
                continue;
            }
            // Events queued before a watch was removed still arrive, as does the IN_IGNORED that
            // the removal itself causes.
            if (!names_.contains(event->wd))
                continue;
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                whole.insert(event->wd);
                continue;
            }
            if (event->len > 0)
                files[event->wd].insert(QFile::decodeName(event->name));
        }
    }
    for (auto i = files.cbegin(); i != files.cend(); ++i) {
        if (whole.contains(i.key()))
            continue;
        const QStringList changedFiles(i.value().begin(), i.value().end());
        for (const QString& folder : names_.value(i.key()))
            emit changed(folder, changedFiles);
    }
    for (const int id : whole) {
        // The folder went away or overflowed: a watch is set afresh on
        // whatever folder now has its name, or, when none has, by a later
        // setFolders.
        const QStringList given = names_.take(id);
        ::inotify_rm_watch(fd_, id);
        // The old id has to go even if the new watch fails; otherwise setFolders would take the
        // folder as watched and not try again.
        for (const QString& folder : given)
            ids_.remove(folder);
        for (const QString& folder : given)
            watch(folder);
        // Told after the new watch is set, so a change made while a receiver reads the folder
        // again is not missed.
        for (const QString& folder : given)
            emit changed(folder, {});
    }
#endif
}
