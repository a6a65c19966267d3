#include "document/folder_names.h"

#include "document/folded_name.h"

#include <algorithm>
#include <dirent.h>
#include <QFile>

FolderNames FolderNames::read(const QString& folder) {
    FolderNames names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0')))
            continue;
        const QString name = QFile::decodeName(raw);
        names.byFolded_[foldedName(name)].append(name);
        ++names.count_;
    }
    ::closedir(dir);
    // Names that differ in case only are rare; those few keep the order a
    // sorted listing gives them, so the same one is always found first.
    for (QStringList& same : names.byFolded_)
        if (same.size() > 1)
            std::sort(same.begin(), same.end());
    return names;
}

QStringList FolderNames::matches(const QString& name) const {
    return byFolded_.value(foldedName(name));
}
