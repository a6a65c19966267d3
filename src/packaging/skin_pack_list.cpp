#include "packaging/skin_pack_list.h"

#include "document/builtin_strips.h"
#include "document/folded_name.h"
#include "document/glanceway.h"
#include "document/image_resolver.h"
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

// An image the skin names, listed only when it is set and exists, and is not
// the built-in strip `builtinFile` (empty for backgrounds, which have none).
void addExisting(PackList& list, const QString& value, const QString& workingDirectory,
                 const QString& builtinFile = QString()) {
    if (value.isEmpty())
        return;
    const QString fullPath = FullFileName(value, workingDirectory);
    const QString found = ImageResolver::resolve(fullPath);
    if (found.isEmpty())
        return;
    if (!builtinFile.isEmpty() &&
        fileNameOf(fullPath).compare(builtinFile, Qt::CaseInsensitive) == 0)
        return;
    list.add(found);
}

} // namespace

bool add(QStringList& list, const QString& fullPath) {
    PackList pack(list);
    if (!pack.add(fullPath))
        return false;
    list = std::move(pack.list());
    return true;
}

QStringList build(const CGlanceway& skin, const QString& workingDirectory,
                  const QString& skinFileName) {
    PackList list;
    for (int i = 0; i <= skin.NumBackgrounds(); ++i)
        list.add(located(FullFileName(skin.BackgroundItem(i), workingDirectory)));

    for (const QString* background :
         {&skin.BackgroundAgenda(), &skin.BackgroundEmail(), &skin.BackgroundTasks(),
          &skin.BackgroundLaunch(), &skin.BackgroundMyGlance()})
        addExisting(list, *background, workingDirectory);

    addExisting(list, skin.ImagesToolbar(), workingDirectory, BuiltinStrips::kToolFile);
    addExisting(list, skin.ImagesSecondBar(), workingDirectory, BuiltinStrips::kToolFile);
    addExisting(list, skin.ImagesPageSelect(), workingDirectory, BuiltinStrips::kPageFile);
    addExisting(list, skin.ImagesPOOM(), workingDirectory, BuiltinStrips::kPoomFile);

    list.add(located(workingDirectory + skinFileName));
    return std::move(list.list());
}

QStringList missing(const QStringList& list) {
    QStringList absent;
    for (const QString& path : list) {
        if (!QFileInfo(path).isFile())
            absent.append(path);
    }
    return absent;
}

} // namespace SkinPackList
