#pragma once

#include <QString>

// Whether a file lies in a folder as they are on disk: symbolic links
// followed (a link that leads out is outside, one that leads in is inside),
// "." and ".." resolved.  A file in a folder below counts as inside.
class InsideFolder {
public:
    explicit InsideFolder(const QString& folder);

    bool contains(const QString& path) const;

    // The file `path` stands for on disk: its path with every link followed,
    // or its clean absolute path when it cannot be followed (it is missing).
    static QString onDisk(const QString& path);

private:
    QString given_;     // the folder as given, ending with "/"
    QString canonical_; // the same with every link followed, ending with "/"
};
