/*
 * Compares two skins in two separate ways. compare works from the documents and the file texts:
 * SkinDiff supplies the member, background and author-line differences, while the picture changes
 * are found here by pairing names and going from cheap tests to decoding. changedViews instead has
 * both sides painted view by view and keeps the pairs of frames that differ.
 */
#include "check/skin_comparison.h"

#include "document/glanceway.h"
#include "document/image_resolver.h"
#include "document/named_pictures.h"
#include "preview/skin_pictures.h"

#include <QFile>
#include <QHash>

namespace SkinComparison {

namespace {

// The pictures a skin names, each name once (the device looks them up
// without regard to case), not looked for yet.
struct Named {
    std::vector<NamedPictures::Picture> inOrder;
    QHash<QString, std::size_t> byName;
};

Named namedPictures(const Side& side) {
    Named n;
    for (NamedPictures::Picture& p : NamedPictures::named(side.skin, side.folder)) {
        // The folded name is only the lookup key. When two members spell one name differently, the
        // first spelling and its member are kept and the later one is dropped.
        const QString key = p.name.toCaseFolded();
        if (n.byName.contains(key))
            continue;
        // The size before push_back is the index the picture is about to get, so the two
        // statements must stay in this order.
        n.byName.insert(key, n.inOrder.size());
        n.inOrder.push_back(std::move(p));
    }
    return n;
}

// Files of the same bytes show the same pixels, with nothing decoded.
bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 16;
    // The sizes already match, so reading both files in equal steps keeps them aligned. An empty
    // chunk before the end is a failed read; it gives false, which sends the caller on to compare
    // the decoded content.
    while (!fa.atEnd()) {
        const QByteArray chunk = fa.read(kChunk);
        if (chunk.isEmpty() || chunk != fb.read(kChunk))
            return false;
    }
    return true;
}

std::vector<PictureChange> pictureChanges(const Side& a, const Side& b) {
    const Named inA = namedPictures(a);
    const Named inB = namedPictures(b);
    std::vector<PictureChange> changes;
    for (const NamedPictures::Picture& p : inA.inOrder) {
        const auto other = inB.byName.constFind(p.name.toCaseFolded());
        if (other == inB.byName.constEnd())
            continue; // a member change tells it
        // The same name in the same folder is the same file.
        const QString& wantedB = inB.inOrder[*other].wanted;
        if (wantedB == p.wanted)
            continue;
        const QString foundA = ImageResolver::resolve(p.wanted);
        const QString foundB = ImageResolver::resolve(wantedB);
        // A picture found on neither side gives two empty paths, which are equal and so no change.
        // With just one path empty, the byte comparison is skipped and the content comparison
        // decides.
        if (foundA == foundB ||
            (!foundA.isEmpty() && !foundB.isEmpty() && sameBytes(foundA, foundB)))
            continue;
        PictureContent::Content contentA = PictureContent::of(foundA);
        PictureContent::Content contentB = PictureContent::of(foundB);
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
        // Worked out before the next statement moves the frames away.
        FrameDifference difference = differenceOf(frameA, frameB);
        changed.push_back({v, std::move(frameA), std::move(frameB), std::move(difference)});
    }
    return changed;
}

} // namespace SkinComparison
