#pragma once

#include <cstdint>
#include <memory>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTextLayout>
#include <unordered_map>

class QPainter;
struct SceneLabel;

// The labels' texts laid out once and kept, and so are the pixels each label
// last drew: a redraw mostly shows the same texts in the same fonts, and
// laying them out again (breaking lines, shaping glyphs) and blending every
// glyph would be most of its cost.  A label is keyed by everything its
// pixels depend on: the text, the font, the colour, the box's size and the
// alignment.  Its pixels are taken again when what lies under its text (the
// picture, the strips) is what lay under it when they were drawn, wherever
// the label stands; then they are the very pixels drawing would give.
class LabelLayouts {
public:
    // Draws the label's text wrapped at blanks inside its box.  A wrapped line
    // that does not fit whole into the box's height is left out (the first
    // always shows, cut at the foot): fonts that stand in for the device's run
    // their lines closer, and a peeking half line would look like a fault.
    // `p` paints on a 32-bit picture, moved by whole pixels, and clipped to
    // the surface.
    void draw(QPainter& p, const SceneLabel& l);

    // Ends a frame: when many layouts are kept, those the frame did not draw
    // go.
    void endFrame();

    std::size_t size() const { return layouts_.size(); }

private:
    struct Key {
        QString text;
        QString fontName;
        int pixelSize;
        bool bold;
        int width;
        int height;
        int align;
        QRgb color;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Kept {
        std::unique_ptr<QTextLayout> layout;
        int shown = 0; // the lines that fit into the box
        QRect ink;     // where the shown lines may put a pixel, in the box
        // The part of the picture the label last drew into (in the box), as
        // it was before and after.
        QRect drawn;
        QImage under;
        QImage over;
        std::uint64_t frame = 0; // the last frame that drew it
    };

    Kept& keptFor(const SceneLabel& l);

    std::unordered_map<Key, Kept, KeyHash> layouts_;
    std::uint64_t frame_ = 1;
};
