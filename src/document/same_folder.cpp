/*
 * Decides whether two paths name one folder: by device and inode when the disk knows at least one
 * of them, by their text otherwise.
 */
#include "document/same_folder.h"

#include <QFile>
#include <sys/stat.h>

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

QStringView withoutTrailingSeparators(const QString& path) {
    QStringView view(path);
    // One character is left, so "/" stays itself, while "skins//" becomes "skins".
    while (view.size() > 1 && isSeparator(view.back()))
        view.chop(1);
    return view;
}

} // namespace

std::optional<FolderOnDisk> FolderOnDisk::of(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 ||
        !S_ISDIR(st.st_mode))
        return std::nullopt;
    return FolderOnDisk{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

bool isSameFolder(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const std::optional<FolderOnDisk> folderA = FolderOnDisk::of(a);
    const std::optional<FolderOnDisk> folderB = FolderOnDisk::of(b);
    // With just one of them on disk the comparison is between a value and nothing, hence false,
    // even if the texts differ only in letter case.
    if (folderA || folderB)
        return folderA == folderB;
    return withoutTrailingSeparators(a).compare(withoutTrailingSeparators(b),
                                                Qt::CaseInsensitive) == 0;
}
