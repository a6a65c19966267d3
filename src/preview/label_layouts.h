#pragma once

#include <cstdint>
#include <memory>
#include <QString>
#include <QTextLayout>
#include <unordered_map>

class QPainter;
struct SceneLabel;

// The labels' texts laid out once and kept: a redraw mostly shows the same
// texts in the same fonts, and laying them out again (breaking lines, shaping
// glyphs) would be most of its cost.  A layout is keyed by everything it
// depends on: the text, the font, the width it wraps in and the alignment.
class LabelLayouts {
public:
    // Draws the label's text wrapped at blanks inside its box.  A wrapped line
    // that does not fit whole into the box's height is left out (the first
    // always shows, cut at the foot): fonts that stand in for the device's run
    // their lines closer, and a peeking half line would look like a fault.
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
        int align;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Kept {
        std::unique_ptr<QTextLayout> layout;
        std::uint64_t frame = 0; // the last frame that drew it
    };

    const QTextLayout& layoutFor(const SceneLabel& l);

    std::unordered_map<Key, Kept, KeyHash> layouts_;
    std::uint64_t frame_ = 1;
};
