#pragma once

#include "check/frame_difference.h"
#include "check/picture_content.h"
#include "document/skin_diff.h"
#include "document/views.h"

#include <QImage>
#include <QString>
#include <vector>

class CGlanceway;
class SkinPictures;

// Two skins compared, A and B, as hueloom-cli diff and the editor's Compare
// tell it: the members that differ, the shared background list's changes,
// the pictures whose pixels differ under the same name, the author's own
// lines that differ, and on request the views that look different.
namespace SkinComparison {

// One side: a skin, the folder its pictures are looked up in (ending with
// a separator), and the text of its file for the author's lines (for a
// skin never saved, the text a save would write).
struct Side {
    const CGlanceway& skin;
    QString folder;
    QString text;
};

// A picture both skins name (letter case aside, as the device looks it up)
// whose files show different pixels: one missing, one unreadable, another
// size, or other pixels of the same size.
struct PictureChange {
    QString name;   // as A names it
    QString member; // the first member of A that names it ("Backgrounds", ...)
    int index;      // that member's entry, for the list; -1 otherwise
    PictureContent::Content a;
    PictureContent::Content b;
};

struct Result {
    std::vector<SkinDiff::MemberChange> members;
    std::vector<SkinDiff::ListChange> backgrounds;
    std::vector<PictureChange> pictures;
    std::vector<SkinDiff::LineHunk> lines;

    bool same() const {
        return members.empty() && backgrounds.empty() && pictures.empty() && lines.empty();
    }
    // Whether the skins can look different at all: the author's lines
    // change nothing on the screen.
    bool looksMayDiffer() const {
        return !members.empty() || !backgrounds.empty() || !pictures.empty();
    }
};

Result compare(const Side& a, const Side& b);

// A view whose pictures differ: both, and where they differ.
struct ViewChange {
    View view;
    QImage a;
    QImage b;
    FrameDifference difference;
};

// Of `views`, in their order, those whose pictures differ, as `pictures`
// paints them.
std::vector<ViewChange> changedViews(const Side& a, const Side& b, const std::vector<View>& views,
                                     SkinPictures& pictures);

} // namespace SkinComparison
