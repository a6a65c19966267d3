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
        QString folded = foldedName(name);
        if (folded == name)
            folded = name; // one copy of the characters for both
        const auto first = names.byFolded_.find(folded);
        if (first == names.byFolded_.end()) {
            names.byFolded_.insert(folded, name);
            continue;
        }
        // Names that differ in case only keep the order a sorted listing
        // gives them, so that the same one is always found first.
        QStringList& others = names.others_[folded];
        if (name < *first) {
            others.append(*first);
            *first = name;
        } else {
            others.append(name);
        }
        std::sort(others.begin(), others.end());
    }
    ::closedir(dir);
    return names;
}

QStringList FolderNames::matches(const QString& name) const {
    const QString folded = foldedName(name);
    const auto first = byFolded_.constFind(folded);
    if (first == byFolded_.constEnd())
        return {};
    return QStringList{*first} + others_.value(folded);
}
