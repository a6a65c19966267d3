#include "check/skin_comparison.h"

#include "document/glanceway.h"
#include "document/named_pictures.h"
#include "preview/skin_pictures.h"

#include <QHash>

namespace SkinComparison {

namespace {

// The pictures a skin names, each name once (the device looks them up
// without regard to case), with the file the device would find.
struct Named {
    std::vector<NamedPictures::Picture> inOrder;
    QHash<QString, std::size_t> byName;
};

Named namedPictures(const Side& side) {
    Named n;
    for (NamedPictures::Picture& p : NamedPictures::of(side.skin, side.folder)) {
        const QString key = p.name.toCaseFolded();
        if (n.byName.contains(key))
            continue;
        n.byName.insert(key, n.inOrder.size());
        n.inOrder.push_back(std::move(p));
    }
    return n;
}

std::vector<PictureChange> pictureChanges(const Side& a, const Side& b) {
    const Named inA = namedPictures(a);
    const Named inB = namedPictures(b);
    std::vector<PictureChange> changes;
    for (const NamedPictures::Picture& p : inA.inOrder) {
        const auto other = inB.byName.constFind(p.name.toCaseFolded());
        if (other == inB.byName.constEnd())
            continue; // a member change tells it
        const QString& found = inB.inOrder[*other].found;
        // Both in one folder, or both missing: nothing to read.
        if (found == p.found)
            continue;
        PictureContent::Content contentA = PictureContent::of(p.found);
        PictureContent::Content contentB = PictureContent::of(found);
        if (contentA != contentB)
            changes.push_back(
                {p.name, p.member, p.index, std::move(contentA), std::move(contentB)});
    }
    return changes;
}

} // namespace

Result compare(const Side& a, const Side& b) {
    Result r;
    r.members = SkinDiff::members(a.skin, b.skin);
    r.backgrounds = SkinDiff::backgrounds(a.skin.Backgrounds(), b.skin.Backgrounds());
    r.pictures = pictureChanges(a, b);
    r.lines = SkinDiff::authorLines(a.text, b.text);
    return r;
}

std::vector<ViewChange> changedViews(const Side& a, const Side& b, const std::vector<View>& views,
                                     SkinPictures& pictures) {
    std::vector<ViewChange> changed;
    for (View v : views) {
        QImage frameA = pictures.view(a.skin, a.folder, v);
        QImage frameB = pictures.view(b.skin, b.folder, v);
        if (frameA == frameB)
            continue;
        FrameDifference difference = differenceOf(frameA, frameB);
        changed.push_back({v, std::move(frameA), std::move(frameB), std::move(difference)});
    }
    return changed;
}

} // namespace SkinComparison
