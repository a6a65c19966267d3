#pragma once

#include "editor/source_outline.h"

#include <cstdint>
#include <QColor>
#include <QStringView>
#include <vector>

class QPalette;

// How the Source pane colours a skin's line: section headers, keys, values,
// numbers, colours (each drawn on a chip of its own colour) and comments,
// and in grey the lines the device passes over.
namespace SourceHighlight {

enum class Style : std::uint8_t { Plain, Section, Key, Value, Number, Colour, Comment, Ignored };

struct Span {
    int start;
    int length;
    Style style;
    QColor colour{}; // a Colour span's value
};

// The spans of `line`, which is a line of `kind` (and the entry of `key`).
// Characters outside every span are plain.
std::vector<Span> spansOf(QStringView line, SourceOutline::Kind kind,
                          std::optional<SourceOutline::Key> key);

// The colours of the styles, readable on the palette's base colour (a light
// or a dark one).
struct Colours {
    QColor section, key, value, number, comment, ignored, plain;
    QColor textOn(const QColor& chip) const;
    QColor of(Style style) const;
};
Colours coloursFor(const QPalette& palette);

} // namespace SourceHighlight
