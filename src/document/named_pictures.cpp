/*
 * Turns the picture names held by a skin document into a list of paths, then checks each path on
 * disk. The listing step reads the document alone; the full one builds on its result and fills in
 * the two disk fields, so both give the same entries in the same order.
 */
#include "document/named_pictures.h"

#include "document/builtin_strips.h"
#include "document/glanceway.h"
#include "document/image_resolver.h"
#include "document/inside_folder.h"
#include "document/path_helpers.h"

namespace NamedPictures {

std::vector<Picture> of(const CGlanceway& skin, const QString& workingDirectory) {
    const InsideFolder folder(workingDirectory);
    std::vector<Picture> pictures = named(skin, workingDirectory);
    for (Picture& p : pictures) {
        // An entry with no file stays in the list with `found` empty, so callers can report it as
        // missing.
        p.found = ImageResolver::resolve(p.wanted);
        if (!p.found.isEmpty() && !folder.contains(p.found))
            p.outside = InsideFolder::onDisk(p.found);
    }
    return pictures;
}

std::vector<Picture> named(const CGlanceway& skin, const QString& workingDirectory) {
    std::vector<Picture> pictures;
    const auto add = [&](const QString& member, int index, const QString& value) {
        const QString name = value.trimmed();
        // A blank value names no picture; without this test it would become a path to the working
        // directory itself.
        if (!name.isEmpty())
            pictures.push_back({member, index, name, FullFileName(name, workingDirectory), {}, {}});
    };
    const QStringList& shared = skin.Backgrounds();
    // Nine more at most: five view backgrounds and four strips.
    pictures.reserve(static_cast<std::size_t>(shared.size()) + 9);
    for (int i = 0; i < static_cast<int>(shared.size()); ++i)
        add(QStringLiteral("Backgrounds"), i, shared[i]);
    add(QStringLiteral("BackgroundAgenda"), -1, skin.BackgroundAgenda());
    add(QStringLiteral("BackgroundEmail"), -1, skin.BackgroundEmail());
    add(QStringLiteral("BackgroundTasks"), -1, skin.BackgroundTasks());
    add(QStringLiteral("BackgroundLaunch"), -1, skin.BackgroundLaunch());
    add(QStringLiteral("BackgroundMyGlance"), -1, skin.BackgroundMyGlance());
    const struct {
        const char* member;
        const QString& value;
        const QString& builtinFile;
    } strips[] = {
        {"ImagesToolbar", skin.ImagesToolbar(), BuiltinStrips::kToolFile},
        {"ImagesSecondBar", skin.ImagesSecondBar(), BuiltinStrips::kToolFile},
        {"ImagesPOOM", skin.ImagesPOOM(), BuiltinStrips::kPoomFile},
        {"ImagesPageSelect", skin.ImagesPageSelect(), BuiltinStrips::kPageFile},
    };
    for (const auto& s : strips) {
        // Each value is tested against the built-in file of its own place; both toolbars share
        // one.
        if (!BuiltinStrips::isBuiltin(s.value, s.builtinFile))
            add(QString::fromLatin1(s.member), -1, s.value);
    }
    return pictures;
}

} // namespace NamedPictures
