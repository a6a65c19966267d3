/*
 * Splits a background switch into a choice and its application. The choose functions look only at
 * texts and files and return a BackgroundChange; applyBackground alone touches the picture. The
 * show functions chain the two, and choosing for a view may also move the selection that later
 * choices fall back on.
 */
#include "preview/view_switch.h"

#include "document/image_resolver.h"
#include "document/path_helpers.h"
#include "preview/picture_cache.h"
#include "preview/skin_image_reader.h"

BackgroundChange chooseSharedBackground(const BackgroundSources& sources) {
    // Covers both -1 and an index past the end of the list; either way the result is Keep.
    if (sources.selected < 0 || sources.selected >= sources.shared.size())
        return {};
    const QString found = ImageResolver::resolve(
        FullFileName(sources.shared[sources.selected], sources.workingDirectory));
    // A missing file leaves the picture as it was, over the white surface.
    if (found.isEmpty())
        return {};
    return {BackgroundChange::Kind::Load, found};
}

BackgroundChange chooseViewBackground(BackgroundSources& sources, View v) {
    const int n = viewIndex(v);
    const QString& own = sources.ownBoxes[static_cast<std::size_t>(n)];
    // An own picture whose file is missing falls through to the shared list instead of ending in
    // Keep.
    if (!own.isEmpty()) {
        const QString found = ImageResolver::resolve(FullFileName(own, sources.workingDirectory));
        if (!found.isEmpty())
            return {BackgroundChange::Kind::Load, found};
    }
    // The n-th shared background stands in for the n-th view.
    if (sources.shared.size() > n) {
        // The selection moves before the file is looked up, so it stays on n even when the result
        // is Keep. With three shared entries, view index 2 selects entry 2, while index 3 leaves
        // the selection alone.
        sources.selected = n;
        return chooseSharedBackground(sources);
    }
    // Keep would leave the previous view's picture showing here, so the picture is removed.
    if (sources.selected < 0)
        return {BackgroundChange::Kind::Remove, QString()};
    return chooseSharedBackground(sources);
}

SkinImageReader::Fault applyBackground(const BackgroundChange& change, QImage& background,
                                       PictureCache* pictures) {
    switch (change.kind) {
    case BackgroundChange::Kind::Keep:
        break;
    case BackgroundChange::Kind::Remove:
        background = QImage();
        break;
    case BackgroundChange::Kind::Load: {
        SkinImageReader::Picture p =
            pictures != nullptr
                ? pictures->read(change.path, QImage::Format_ARGB32_Premultiplied)
                : SkinImageReader::readPicture(change.path, QImage::Format_ARGB32_Premultiplied);
        // Assigned whatever the fault, so the former picture does not survive a failed read.
        background = std::move(p.image);
        return p.fault;
    }
    }
    return SkinImageReader::Fault::None;
}

View showView(BackgroundSources& sources, View v, QImage& background, PictureCache* pictures) {
    applyBackground(chooseViewBackground(sources, v), background, pictures);
    return v;
}

void showSharedBackground(const BackgroundSources& sources, QImage& background,
                          PictureCache* pictures) {
    applyBackground(chooseSharedBackground(sources), background, pictures);
}
