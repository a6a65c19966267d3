#pragma once

#include "document/same_folder.h"

#include <optional>
#include <QHash>
#include <QString>

// Whether files lie inside one folder (in it, or in a folder below it) on
// the disk, links resolved: "../x.bmp", "/elsewhere/x.bmp" and a link that
// leads out are outside, a link that leads back in is inside.  Folders are
// told apart as isSameFolder tells them.  Made once and asked about many
// files, it resolves each folder holding them once and looks at each file
// once.
class InsideFolder {
public:
    explicit InsideFolder(const QString& folder);

    // `file` is a full path.  A file that is not there is placed by its
    // name, in the folder its path gives.
    bool contains(const QString& file) const;

    // The file `path` stands for on disk: its path with every link followed,
    // or its clean absolute path when it cannot be followed (it is missing).
    static QString onDisk(const QString& path);

private:
    QString resolvedFolderOf(const QString& parent) const;
    bool belowByIdentity(const QString& resolvedFile) const;

    QString folder_;
    std::optional<FolderOnDisk> folderOnDisk_;
    mutable QHash<QString, QString> resolvedParents_;
};

inline bool isInsideFolder(const QString& file, const QString& folder) {
    return InsideFolder(folder).contains(file);
}
