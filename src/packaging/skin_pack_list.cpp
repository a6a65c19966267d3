/*
 * Collects the paths of a skin's files into one list in which no file name comes twice. PackList
 * does the checking: the first path with a given name stays and later ones are refused. Both
 * build() overloads end in the one that takes pictures, which feeds them in member by member and
 * the skin file last.
 */
#include "packaging/skin_pack_list.h"

#include "document/folded_name.h"
#include "document/image_resolver.h"
#include "document/named_pictures.h"
#include "document/path_helpers.h"

#include <QFileInfo>
#include <unordered_set>

namespace SkinPackList {

namespace {

QString fileNameOf(const QString& path) {
    CPathParse parse;
    parse.SetFullPath(path);
    return parse.file();
}

// The list being built, and the names it holds, so that each new file is
// checked by one look instead of against every entry.
class PackList {
public:
    PackList() = default;
    explicit PackList(const QStringList& list) {
        for (const QString& entry : list)
            add(entry);
    }

    bool add(const QString& fullPath) {
        const QString name = fileNameOf(fullPath);
        if (name.isEmpty()) {
            // No name is recorded for such a path, so `names_` may hold fewer items than `list_`.
            if (!list_.isEmpty())
                return false;
        } else if (!names_.insert(foldedName(name)).second) {
            return false;
        }
        list_.append(fullPath);
        return true;
    }

    QStringList& list() { return list_; }

private:
    QStringList list_;
    std::unordered_set<QString> names_;
};

// The path the device would find `fullPath` at, or `fullPath` itself when
// there is no such file.
QString located(const QString& fullPath) {
    const QString found = ImageResolver::resolve(fullPath);
    return found.isEmpty() ? fullPath : found;
}

} // namespace

// The caller's list is replaced only on success; by then the rebuild has also dropped entries that
// repeat an earlier name.
bool add(QStringList& list, const QString& fullPath) {
    PackList pack(list);
    if (!pack.add(fullPath))
        return false;
    list = std::move(pack.list());
    return true;
}

QStringList build(const CGlanceway& skin, const QString& workingDirectory,
                  const QString& skinFileName) {
    return build(NamedPictures::of(skin, workingDirectory), workingDirectory, skinFileName);
}

QStringList build(const std::vector<NamedPictures::Picture>& pictures,
                  const QString& workingDirectory, const QString& skinFileName) {
    PackList list;
    // Unfound pictures go in by their wanted path, so that missing() can report them.
    const auto addNamed = [&](QStringView member) {
        for (const NamedPictures::Picture& p : pictures) {
            if (p.member == member)
                list.add(p.found.isEmpty() ? p.wanted : p.found);
        }
    };
    // The order decides which path stays when two members name files alike.
    for (const QStringView member :
         {u"Backgrounds", u"BackgroundAgenda", u"BackgroundEmail", u"BackgroundTasks",
          u"BackgroundLaunch", u"BackgroundMyGlance", u"ImagesToolbar", u"ImagesSecondBar",
          u"ImagesPageSelect", u"ImagesPOOM"})
        addNamed(member);
    // Joined without a separator, so `workingDirectory` must end with one.
    list.add(located(workingDirectory + skinFileName));
    return std::move(list.list());
}

QStringList missing(const QStringList& list) {
    QStringList absent;
    for (const QString& path : list) {
        // A folder at the path counts as missing too.
        if (!QFileInfo(path).isFile())
            absent.append(path);
    }
    return absent;
}

} // namespace SkinPackList
