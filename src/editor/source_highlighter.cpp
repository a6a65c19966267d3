/*
 * Cuts a line of skin text into styled spans and supplies the colours to draw them in. Headers,
 * comments and ignored lines become one span; an entry gets a span for its key, then spans for its
 * value, cut according to the shape that belongs to the key. The helpers append to one shared list
 * from left to right, with offsets counted from the start of the line, so no span needs shifting
 * afterwards. Separators are left outside the spans and so stay plain.
 */
#include "editor/source_highlighter.h"

#include <algorithm>
#include <QPalette>

namespace SourceHighlight {
namespace {

using Shape = SkinLineIndex::Shape;

// Takes ASCII digits alone, where QChar::isDigit() would accept those of other scripts too.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isSeparator(QChar c, bool blanksSeparate) {
    return c == u'\t' || c == u'=' || (blanksSeparate && c == u' ');
}

// The fields of `line` from `from` on, between runs of tabs and "=" (and
// blanks, where they separate too).
std::vector<std::pair<int, int>> fieldsOf(QStringView line, int from, bool blanksSeparate) {
    // Each pair is a start and the place after the end. Where blanks do not separate, "my
    // pic.bmp\t12\t34" gives (0, 10), (11, 13) and (14, 16).
    std::vector<std::pair<int, int>> fields;
    int i = from;
    const int n = int(line.size());
    while (i < n) {
        // Blanks before a field are skipped even where they do not separate, and those after it
        // are cut off below; a run of separators therefore gives no empty field.
        while (i < n && (isSeparator(line[i], blanksSeparate) || line[i] == u' '))
            ++i;
        const int start = i;
        while (i < n && !isSeparator(line[i], blanksSeparate))
            ++i;
        int end = i;
        while (end > start && line[end - 1] == u' ')
            --end;
        if (end > start)
            fields.emplace_back(start, end);
    }
    return fields;
}

// Numbers as numbers, anything else as a value.
void addWords(std::vector<Span>& spans, QStringView line, int start, int end) {
    int i = start;
    while (i < end) {
        if (line[i] == u',' || line[i] == u' ') {
            ++i;
            continue;
        }
        // A minus belongs to a number just when a digit follows it.
        const bool number =
            isDigit(line[i]) || (line[i] == u'-' && i + 1 < end && isDigit(line[i + 1]));
        // Starting one past i takes at least one character, so the loop moves on even at a lone
        // minus. "Left12,-5" becomes the value "Left" and the numbers "12" and "-5".
        int j = i + 1;
        while (j < end && (number ? isDigit(line[j]) : !isDigit(line[j]) && line[j] != u','))
            ++j;
        spans.push_back({i, j - i, number ? Style::Number : Style::Value});
        i = j;
    }
}

// "r,g,b" from `start`, blanks and tabs allowed around the commas when
// `loose`; the end of the third number, or -1 when it is no colour.
int colourAt(QStringView line, int start, int end, bool loose, int rgb[3]) {
    // The text "12, 34,56" is refused when strict, because of the blank after the comma, and ends
    // at 9 when loose.
    int i = start;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            while (loose && i < end && (line[i] == u' ' || line[i] == u'\t'))
                ++i;
            if (i >= end || line[i] != u',')
                return -1;
            ++i;
            while (loose && i < end && (line[i] == u' ' || line[i] == u'\t'))
                ++i;
        }
        // Index of the first digit, past an optional minus; if j does not move beyond it, the part
        // has no digits and this is no colour.
        const int digits = i + (i < end && line[i] == u'-' ? 1 : 0);
        int j = digits;
        while (j < end && isDigit(line[j]))
            ++j;
        if (j == digits)
            return -1;
        rgb[part] = line.mid(i, j - i).toInt();
        i = j;
    }
    return i;
}

void addColourOrWords(std::vector<Span>& spans, QStringView line, int start, int end, bool loose) {
    int rgb[3];
    const int colourEnd = colourAt(line, start, end, loose, rgb);
    // A strict colour must fill the whole field. A loose one may have text after it, which is then
    // marked as ignored; the test against 0 keeps out the -1 of a failed match.
    if (colourEnd == end || (loose && colourEnd > 0)) {
        // QColor takes channels from 0 to 255, so "300,-5,20" is shown as 255, 0, 20.
        const auto channel = [](int v) { return std::clamp(v, 0, 255); };
        spans.push_back({start, colourEnd - start, Style::Colour,
                         QColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]))});
        if (colourEnd < end)
            spans.push_back({colourEnd, end - colourEnd, Style::Ignored});
        return;
    }
    addWords(spans, line, start, end);
}

void addValue(std::vector<Span>& spans, QStringView line, int valueStart, Shape shape) {
    const int n = int(line.size());
    switch (shape) {
    case Shape::Plain: {
        // Up to the next "=", as the reader takes it.
        int start = valueStart;
        int end = int(line.indexOf(u'=', valueStart));
        if (end < 0)
            end = n;
        while (start < end && (line[start] == u' ' || line[start] == u'\t'))
            ++start;
        while (end > start && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
            --end;
        if (end > start)
            spans.push_back({start, end - start, Style::Value});
        return;
    }
    case Shape::Strip: {
        // A file name (digits and all), then the cell's width and height.
        const auto fields = fieldsOf(line, valueStart, false);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            // The name is kept as one span, since addWords() would cut the digits in it out as
            // numbers.
            if (f == 0)
                spans.push_back(
                    {fields[f].first, fields[f].second - fields[f].first, Style::Value});
            else
                addWords(spans, line, fields[f].first, fields[f].second);
        }
        return;
    }
    case Shape::Rect:
        for (const auto& [start, end] : fieldsOf(line, valueStart, true))
            addWords(spans, line, start, end);
        return;
    case Shape::Caption: {
        // Location, alignment, font, colour.
        const auto fields = fieldsOf(line, valueStart, true);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            // Strict matching is enough here, as the fields have already been cut at blanks and
            // tabs.
            if (f == 3)
                addColourOrWords(spans, line, fields[f].first, fields[f].second, false);
            else
                addWords(spans, line, fields[f].first, fields[f].second);
        }
        return;
    }
    case Shape::ColorSet:
        for (const auto& [start, end] : fieldsOf(line, valueStart, true))
            addColourOrWords(spans, line, start, end, false);
        return;
    case Shape::Color: {
        // Read from the raw rest of the line and not through fieldsOf(), which would cut a colour
        // apart at the blanks allowed around its commas.
        int start = valueStart;
        while (start < n && (line[start] == u' ' || line[start] == u'\t'))
            ++start;
        if (start < n)
            addColourOrWords(spans, line, start, n, true);
        return;
    }
    }
}

} // namespace

std::vector<Span> spansOf(QStringView line, SourceOutline::Kind kind,
                          std::optional<SourceOutline::Key> key) {
    const int n = int(line.size());
    using Kind = SourceOutline::Kind;
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::Comment:
        return {{0, n, Style::Comment}};
    case Kind::Header:
        return {{0, n, Style::Section}};
    case Kind::Ignored:
        return {{0, n, Style::Ignored}};
    case Kind::Entry:
    case Kind::Background:
        break;
    }
    // A background line comes without a key of its own and takes the name of the shared list.
    const QStringView name = key ? SkinLineIndex::keyName(*key) : SkinLineIndex::kBackgroundListKey;
    std::vector<Span> spans{{0, int(name.size()), Style::Key}};
    // The search starts behind the name; a line without "=" gets its key span alone.
    const qsizetype equals = line.indexOf(u'=', name.size());
    if (equals >= 0)
        addValue(spans, line, int(equals) + 1,
                 key ? SkinLineIndex::shapeOf(*key) : SkinLineIndex::Shape::Plain);
    return spans;
}

QColor Colours::textOn(const QColor& chip) const {
    // Black on light chips, white on dark ones, by the chip's luminance.
    const double y = 0.2126 * chip.redF() + 0.7152 * chip.greenF() + 0.0722 * chip.blueF();
    return y > 0.45 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor Colours::of(Style style) const {
    switch (style) {
    case Style::Section:
        return section;
    case Style::Key:
        return key;
    case Style::Value:
        return value;
    case Style::Number:
        return number;
    case Style::Comment:
        return comment;
    case Style::Ignored:
        return ignored;
    // A Colour span carries its own colour, so this falls back to the plain one.
    case Style::Plain:
    case Style::Colour:
        break;
    }
    return plain;
}

Colours coloursFor(const QPalette& palette) {
    // Values and plain text take the palette's own text colour. The lists below are filled by
    // position and must follow the order of the fields in Colours.
    const QColor text = palette.color(QPalette::Text);
    // Each at least 4.5:1 against white, or against a dark base.
    if (palette.color(QPalette::Base).lightnessF() >= 0.5)
        return {QColor(0x6a, 0x3f, 0xb0), QColor(0x1d, 0x5f, 0xa8), text, QColor(0xa3, 0x4f, 0x00),
                QColor(0x3f, 0x6e, 0x2d), QColor(0x76, 0x76, 0x76), text};
    return {QColor(0xc9, 0xab, 0xff), QColor(0x86, 0xba, 0xff), text, QColor(0xff, 0xb8, 0x6b),
            QColor(0x95, 0xcf, 0x80), QColor(0x9a, 0x9a, 0x9a), text};
}

} // namespace SourceHighlight
