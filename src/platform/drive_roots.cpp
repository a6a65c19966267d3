/*
 * Collects the roots and finds the one that holds a folder, comparing paths as text with case
 * counted and links not followed. Paths go through trimmedRoot before they are compared, so a
 * trailing slash makes no difference.
 */
#include "platform/drive_roots.h"

#include <algorithm>
#include <QDir>
#include <QStorageInfo>

namespace {

// "/mnt/usb/" -> "/mnt/usb"; "/" and a drive's root such as "C:/" stay.
QString trimmedRoot(QString root) {
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')) &&
           !root.endsWith(QLatin1String(":/")))
        root.chop(1);
    return root;
}

} // namespace

QStringList driveRoots() {
    QStringList roots;
    for (const QFileInfo& d : QDir::drives())
        roots.append(trimmedRoot(d.absoluteFilePath()));
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady())
            roots.append(trimmedRoot(v.rootPath()));
    // The same root can come from both sources; it is found as a duplicate only because both
    // spellings were trimmed first.
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        if ((a == QLatin1String("/")) != (b == QLatin1String("/")))
            return a == QLatin1String("/");
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return roots;
}

bool isUnderRoot(const QString& path, const QString& root) {
    const QString r = trimmedRoot(root);
    const QString p = trimmedRoot(path);
    if (r.isEmpty() || p.isEmpty())
        return false;
    if (p == r)
        return true;
    // The added slash keeps "/mnt/usb2" from counting as below "/mnt/usb". "/" already ends in
    // one, and a second would make "/home" miss it.
    const QString prefix = r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/');
    return p.startsWith(prefix);
}

QString driveRootOf(const QString& folder, const QStringList& roots) {
    QString best;
    // For "/mnt/usb/a" both "/" and "/mnt/usb" fit, and the longer one wins.
    for (const QString& r : roots)
        if (isUnderRoot(folder, r) && r.size() > best.size())
            best = r;
    return best;
}
