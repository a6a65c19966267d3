#include "document/kept_attributes.h"

#include "document/document_texts.h"

#include <grp.h>
#include <pwd.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace KeptAttributes {

namespace {

QString userName(uid_t uid) {
    const passwd* user = ::getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

QString groupName(gid_t gid) {
    const group* g = ::getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}

QString ownerText(uid_t uid, gid_t gid) {
    return DocumentTexts::kUserAndGroup.arg(userName(uid), groupName(gid));
}

QString modeText(mode_t mode) {
    return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0'));
}

} // namespace

Old of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), st.st_nlink};
}

QStringList giveTo(int fd, const Old& old, const QString& path) {
    if (!old.existed)
        return {};
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return {};
    if (now.st_uid != old.owner || now.st_gid != old.group) {
        // Without the right to give the file away, a member of the old group
        // may still hand it to that group.
        // What still differs afterwards is reported below.
        if (::fchown(fd, old.owner, old.group) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), old.group) != 0) {
        }
    }
    // After the owner: changing the owner clears the set-ID bits.  The system
    // drops set-group-ID silently for a group the saver is not in.
    if (::fchmod(fd, old.mode) != 0) {
    }

    QStringList notKept;
    if (::fstat(fd, &now) != 0)
        return {};
    if (now.st_uid != old.owner || now.st_gid != old.group)
        notKept.append(DocumentTexts::kOwnerNotKept.arg(path, ownerText(now.st_uid, now.st_gid),
                                                        ownerText(old.owner, old.group)));
    if ((now.st_mode & 07777) != old.mode)
        notKept.append(
            DocumentTexts::kModeNotKept.arg(path, modeText(now.st_mode), modeText(old.mode)));
    if (old.links > 1)
        notKept.append(DocumentTexts::kLinksSeparated.arg(path).arg(old.links - 1));
    return notKept;
}

} // namespace KeptAttributes
