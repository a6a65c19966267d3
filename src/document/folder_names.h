#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The names of one folder's entries, found by a name in any letter case.
// Listing a folder costs as much as the folder is large, so it is listed
// once and every name looked up in the list.
class FolderNames {
public:
    // The entries of `folder` (files, links, folders alike: the caller looks
    // at what it finds).  A folder that cannot be read gives no names.
    static FolderNames read(const QString& folder);

    // The names equal to `name` without regard to case, in the order of a
    // sorted listing.
    QStringList matches(const QString& name) const;

private:
    // Case-folded name -> the first name folding to it (in sorted order), and
    // the others of the few that differ from another in case only.
    QHash<QString, QString> byFolded_;
    QHash<QString, QStringList> others_;
};
