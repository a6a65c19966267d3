/*
 * Paints picture strips: rows of equal tiles laid left to right, so that tile n starts at n times
 * the tile width. Each strip starts blank from newStrip; character grids are then stamped into it
 * through a palette, and a few shapes are drawn by code. Where grey twins are wanted, the coloured
 * tiles are finished first and greyed derives the second set from them.
 */
#include "art_canvas.h"
#include "art_pictures.h"
#include "glyphs.h"

namespace art {

using namespace glyphs;

namespace {

// Copies base and lays extra over the copy, so an entry for a letter already in base replaces it
// and the shared palette stays unchanged.
Palette with(std::initializer_list<std::pair<char, QColor>> extra,
             const Palette& base = basePalette()) {
    Palette p = base;
    for (const auto& [ch, c] : extra)
        p[QLatin1Char(ch)] = c;
    return p;
}

} // namespace

// x is the left edge of the tile, and a view outside 0 to 4 draws nothing.
void toolbarPicture(QImage& img, int view, int x, const Palette& p) {
    switch (view) {
    case 0: // Agenda: calendar with a clock
        stamp(img, x + 3, 1, kCalendar, p);
        stamp(img, x + 11, 7, kClock9, p);
        break;
    case 1: // Email: two envelopes
        // The rear envelope goes first, on bluish paper: the front one overlaps it in columns 7 to
        // 14 and rows 6 to 9 and must win there.
        stamp(img, x + 7, 1, kEnvelope, with({{'P', QColor(225, 236, 255)}}, p));
        stamp(img, x + 2, 6, kEnvelope, p);
        break;
    case 2: // Tasks: clipboard with a red tick
        stamp(img, x + 5, 1, kClipboard, p);
        break;
    case 3: // Launcher: rocket
        stamp(img, x + 5, 0, kRocket, p);
        break;
    case 4: // My Glance: person
        stamp(img, x + 5, 1, kPerson, p);
        break;
    }
}

QImage toolbarStrip() {
    QImage current = newStrip(5, 22, 16);
    for (int v = 0; v < 5; ++v)
        toolbarPicture(current, v, v * 22, basePalette());
    // View v has its grey twin 110 pixels, or five tiles of 22, further right.
    const QImage other = greyed(current, kStripBack);
    QImage strip = newStrip(10, 22, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 110; ++x) {
            strip.setPixel(x, y, current.pixel(x, y));
            strip.setPixel(x + 110, y, other.pixel(x, y));
        }
    return strip;
}

QImage secondBarStrip() {
    QImage strip = newStrip(10, 16, 16);
    // 0 to 2: font size, in three colourings.
    const QColor letters[3] = {QColor(0, 0, 0), QColor(16, 72, 216), QColor(140, 0, 0)};
    const QColor arrows[3] = {QColor(16, 72, 216), QColor(0, 0, 0), QColor(20, 140, 40)};
    for (int k = 0; k < 3; ++k) {
        // 'A' has no entry in the base palette, so the arrow grid needs this one.
        const Palette p = with({{'L', letters[k]}, {'A', arrows[k]}});
        stamp(strip, k * 16 + 1, 0, kBigA, p);
        // Six rows from row 3 end at row 8, where the nine rows of the big letter also end, so
        // both share a baseline.
        stamp(strip, k * 16 + 9, 3, kSmallA, p);
        stamp(strip, k * 16, 10, kDoubleArrow, p);
    }
    checkBox(strip, 3 * 16 + 2, 2, 12, false, false);
    checkBox(strip, 4 * 16 + 2, 2, 12, true, false);
    checkBox(strip, 5 * 16 + 2, 2, 12, false, true);
    checkBox(strip, 6 * 16 + 2, 2, 12, true, true);
    circularArrows(strip, QRectF(7 * 16, 0, 16, 16), QColor(20, 140, 40), 2.2);
    stamp(strip, 8 * 16 + 1, 1, kPage, basePalette());
    stamp(strip, 8 * 16 + 8, 7, kDownArrow7, basePalette());
    stamp(strip, 9 * 16, 1, kBang16, basePalette());
    return strip;
}

QImage pageSelectStrip() {
    QImage strip = newStrip(17, 11, 11);
    const Palette& p = basePalette();
    const QStringList right = mirrored(kLeftTriangle);
    stamp(strip, 0, 0, kLeftTriangle, p);
    chequered(strip, 11, 0, 11);
    stamp(strip, 22, 0, right, p);
    // The grey tiles are built apart, since greyed works on a whole image and the coloured ones
    // must survive.
    QImage greys = newStrip(3, 11, 11);
    stamp(greys, 0, 0, kLeftTriangle, p);
    chequered(greys, 11, 0, 11);
    stamp(greys, 22, 0, right, p);
    greys = greyed(greys, kStripBack);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 33; ++x)
            strip.setPixel(33 + x, y, greys.pixel(x, y));
    // 6 to 15: the digits 1 to 9 and 0, drawn to lie over the chequered
    // square, so they have no background of their own.
    for (int k = 0; k < 10; ++k)
        stamp(strip, (6 + k) * 11 + 3, 2, kDigits[(k + 1) % 10], p);
    stamp(strip, 16 * 11, 0, kClock11, p);
    return strip;
}

QImage poomStrip() {
    return poomStrip(basePalette(), QColor(20, 140, 40));
}

// The palette reaches the stamped grids only; the check boxes keep their fixed colours and the
// arrows take cycle.
QImage poomStrip(const Palette& p, const QColor& cycle) {
    QImage strip = newStrip(12, 11, 11);
    // 0 stays empty.
    stamp(strip, 1 * 11, 0, kBang11, p);
    stamp(strip, 2 * 11, 0, kDownArrow11, p);
    checkBox(strip, 3 * 11 + 1, 1, 9, false, false);
    checkBox(strip, 4 * 11 + 1, 1, 9, true, false);
    circularArrows(strip, QRectF(5 * 11, 0, 11, 11), cycle, 1.7);
    stamp(strip, 6 * 11, 0, kBell, p);
    stamp(strip, 7 * 11, 0, kPerson11, p);
    stamp(strip, 8 * 11, 0, kDownTriangle, p);
    stamp(strip, 9 * 11, 0, kKey, p);
    stamp(strip, 10 * 11, 0, kRightTriangle, p);
    stamp(strip, 11 * 11, 0, kUpTriangle, p);
    return strip;
}

} // namespace art
