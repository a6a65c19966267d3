#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class QSocketNotifier;
class QFileSystemWatcher;

// Tells which files of a few folders change on disk, whichever program
// changes them: written in place, replaced by a file renamed over them,
// deleted and written again, created, renamed, or given other rights.  It
// costs one watch a folder however many files the folder holds, so a skin
// of thousands of pictures is watched as cheaply as one of three.
class FolderWatch : public QObject {
    Q_OBJECT

public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // Watches these folders and no others.  A folder that cannot be watched
    // (not there, say) is tried again by the next call.
    void setFolders(const QStringList& folders);
    // The folders watched now, as they were given.
    QStringList folders() const;

signals:
    // Files of `folder` (as it was given) changed: their names, without
    // folder.  No names: anything in it may have changed (the folder itself
    // went away, or the system dropped events).
    void changed(const QString& folder, const QStringList& names);

private:
    void readEvents();
    void watch(const QString& folder);

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QFileSystemWatcher* fallback_ = nullptr;
    // The system's watch of a folder, and the names it was given under (two
    // spellings of one folder share one watch).
    QHash<int, QStringList> names_;
    QHash<QString, int> ids_;
};
