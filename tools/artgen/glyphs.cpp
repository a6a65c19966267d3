/*
 * Holds small pictures as rows of letters, a palette that gives the letters their colours, and a
 * few shapes computed pixel by pixel or with QPainter. A grid has no colours of its own, so the
 * same picture can be stamped with another palette. '.' has no entry in the base palette and marks
 * the open parts of a picture. The shape functions write straight into the caller's image at the
 * place given and keep nothing between calls.
 */
#include "glyphs.h"

#include <algorithm>
#include <cmath>
#include <QPainterPath>

namespace art::glyphs {

// Built on the first call and shared by reference afterwards, so a caller who wants other colours
// has to change a copy. 'L' is black just like 'K', but has its own letter so that lettering can
// be recoloured while outlines stay. Capital and small letters are separate entries, often a main
// colour and its shade.
const Palette& basePalette() {
    static const Palette p{
        {QLatin1Char('K'), QColor(0, 0, 0)},       {QLatin1Char('W'), QColor(255, 255, 255)},
        {QLatin1Char('w'), QColor(200, 200, 200)}, {QLatin1Char('g'), QColor(150, 150, 150)},
        {QLatin1Char('d'), QColor(90, 90, 90)},    {QLatin1Char('R'), QColor(222, 24, 24)},
        {QLatin1Char('r'), QColor(140, 0, 0)},     {QLatin1Char('B'), QColor(16, 72, 216)},
        {QLatin1Char('b'), QColor(120, 170, 255)}, {QLatin1Char('N'), QColor(0, 30, 110)},
        {QLatin1Char('Y'), QColor(250, 200, 30)},  {QLatin1Char('y'), QColor(190, 130, 0)},
        {QLatin1Char('P'), QColor(255, 244, 200)}, {QLatin1Char('p'), QColor(190, 165, 110)},
        {QLatin1Char('O'), QColor(255, 140, 0)},   {QLatin1Char('o'), QColor(170, 105, 45)},
        {QLatin1Char('S'), QColor(250, 200, 160)}, {QLatin1Char('n'), QColor(110, 60, 20)},
        {QLatin1Char('G'), QColor(20, 160, 40)},   {QLatin1Char('L'), QColor(0, 0, 0)},
    };
    return p;
}

// clang-format off
const QStringList kCalendar{
    "KKKKKKKKKKKKK",
    "KRRRRRRRRRRRK",
    "KRKRRRRRRRKRK",
    "KKKKKKKKKKKKK",
    "KWWWWWWWWWWWK",
    "KWgWgWgWgWgWK",
    "KWWWWWWWWWWWK",
    "KWgWgWgWgWgWK",
    "KWWWWWWWWWWWK",
    "KWgWgWgWgWgWK",
    "KWWWWWWWWWWWK",
    "KWgWgWgWgWgWK",
    "KWWWWWWWWWWWK",
    "KKKKKKKKKKKKK",
};
// Nine by nine, small enough to sit on the lower right corner of the calendar. Its white face is
// filled in, so the calendar does not show through.
const QStringList kClock9{
    "..NNNNN..",
    ".NWWWWWN.",
    "NWWWKWWWN",
    "NWWWKWWWN",
    "NWWWKKKWN",
    "NWWWWWWWN",
    "NWWWWWWWN",
    ".NWWWWWN.",
    "..NNNNN..",
};
// The 'P' paper has a letter apart from the 'p' border, which lets one of two overlapping
// envelopes be tinted alone.
const QStringList kEnvelope{
    "ppppppppppppp",
    "pdPPPPPPPPPdp",
    "pPdPPPPPPPdPp",
    "pPPdPPPPPdPPp",
    "pPPPdPPPdPPPp",
    "pPPPPdPdPPPPp",
    "pPPPPPdPPPPPp",
    "pPPPPPPPPPPPp",
    "ppppppppppppp",
};
// The red tick is part of the grid, so it always comes with the clipboard.
const QStringList kClipboard{
    "....KKKK....",
    "KKKKwggwKKKK",
    "KoKwwwwwwKoK",
    "KoKKKKKKKKoK",
    "KoWWWWWWWWoK",
    "KoWWWWWWWWoK",
    "KoWWWWWWRRoK",
    "KoWWWWWRRWoK",
    "KoRWWWRRWWoK",
    "KoRRWRRWWWoK",
    "KoWRRRWWWWoK",
    "KoWWRWWWWWoK",
    "KooooooooooK",
    "KKKKKKKKKKKK",
};
// Its sixteen rows fill the whole height of a toolbar tile, so it can only be stamped from row 0.
const QStringList kRocket{
    ".....K.....",
    "....KRK....",
    "...KRRRK...",
    "..KRRRRRK..",
    "..KWWWWWK..",
    "..KWKKKWK..",
    "..KWKbKWK..",
    "..KWKKKWK..",
    "..KWWWWWK..",
    "..KWWWWWK..",
    ".KKWWWWWKK.",
    "KRKWWWWWKRK",
    "KRKKKKKKKRK",
    "KRK.OYO.KRK",
    "KK..OYO..KK",
    ".....O.....",
};
// Fourteen rows leave one free above and below in a tile of 16.
const QStringList kPerson{
    "....KKKK....",
    "...KnnnnK...",
    "..KnnnnnnK..",
    "..KSSSSSSK..",
    "..KSKSSKSK..",
    "..KSSSSSSK..",
    "...KSSSSK...",
    "....KKKK....",
    "..KKBBBBKK..",
    ".KBBBBBBBBK.",
    "KBBBBBBBBBBK",
    "KBBBBBBBBBBK",
    "KBBBBBBBBBBK",
    "KKKKKKKKKKKK",
};

// Both letters A use only 'L', so one palette entry recolours them together.
const QStringList kBigA{
    "...L...",
    "..LLL..",
    "..L.L..",
    ".LL.LL.",
    ".L...L.",
    ".LLLLL.",
    "LL...LL",
    "L.....L",
    "L.....L",
};
const QStringList kSmallA{
    "..L..",
    ".L.L.",
    ".L.L.",
    "LLLLL",
    "L...L",
    "L...L",
};
// Uses 'A', which the base palette lacks; stamp it with a palette that adds the letter.
const QStringList kDoubleArrow{
    "..A.........A...",
    ".AA.........AA..",
    "AAAAAAAAAAAAAAA.",
    ".AA.........AA..",
    "..A.........A...",
};
const QStringList kPage{
    "KKKKKKK...",
    "KWWWWWKK..",
    "KWWWWWKWK.",
    "KWgggWKKKK",
    "KWWWWWWWWK",
    "KWggggggWK",
    "KWWWWWWWWK",
    "KWggggggWK",
    "KWWWWWWWWK",
    "KWggggggWK",
    "KWWWWWWWWK",
    "KWWWWWWWWK",
    "KKKKKKKKKK",
};
// The black rim keeps the blue arrow distinct where it lies on the page.
const QStringList kDownArrow7{
    "..KKK..",
    "..KBK..",
    "..KBK..",
    "KKKBKKK",
    "KBBBBBK",
    ".KBBBK.",
    "..KBK..",
    "...K...",
};
const QStringList kBang16{
    "......rrrr......",
    ".....rRRRRr.....",
    ".....rRRRRr.....",
    ".....rRRRRr.....",
    "......rRRr......",
    "......rRRr......",
    "......rRRr......",
    "......rRRr......",
    ".......rr.......",
    "................",
    "......rrrr......",
    ".....rRRRRr.....",
    ".....rRRRRr.....",
    "......rrrr......",
};

// Light 'b' runs along the upper slanted edge inside the dark rim. Only this direction is stored;
// the opposite one comes from mirrored.
const QStringList kLeftTriangle{
    "...........",
    "......NN...",
    ".....NbN...",
    "....NbBN...",
    "...NbBBN...",
    "..NbBBBN...",
    "...NBBBN...",
    "....NBBN...",
    ".....NBN...",
    "......NN...",
    "...........",
};
// The grid is a full 11 by 11, so unlike the digits it fills a page selector tile from edge to
// edge.
const QStringList kClock11{
    "...NNNNN...",
    ".NNWWWWWNN.",
    ".NWWWKWWWN.",
    "NWWWWKWWWWN",
    "NWWWWKWWWWN",
    "NgWWWKKKWgN",
    "NWWWWWWWWWN",
    "NWWWWWWWWWN",
    ".NWWWWWWWN.",
    ".NNWWgWWNN.",
    "...NNNNN...",
};
// The index is the digit's own value, so kDigits[0] is the zero even where a strip puts it last.
// At 5 by 7, a digit centres in an 11-pixel tile with margins of 3 and 2.
const QStringList kDigits[10] = {
    {".NNN.", "N...N", "N...N", "N...N", "N...N", "N...N", ".NNN."},
    {"..N..", ".NN..", "..N..", "..N..", "..N..", "..N..", ".NNN."},
    {".NNN.", "N...N", "....N", "...N.", "..N..", ".N...", "NNNNN"},
    {"NNNNN", "...N.", "..N..", "...N.", "....N", "N...N", ".NNN."},
    {"...N.", "..NN.", ".N.N.", "N..N.", "NNNNN", "...N.", "...N."},
    {"NNNNN", "N....", "NNNN.", "....N", "....N", "N...N", ".NNN."},
    {"..NN.", ".N...", "N....", "NNNN.", "N...N", "N...N", ".NNN."},
    {"NNNNN", "....N", "...N.", "..N..", ".N...", ".N...", ".N..."},
    {".NNN.", "N...N", "N...N", ".NNN.", "N...N", "N...N", ".NNN."},
    {".NNN.", "N...N", "N...N", ".NNNN", "....N", "...N.", ".NN.."},
};

const QStringList kBang11{
    "....rRr....",
    "....RRR....",
    "....RRR....",
    "....RRR....",
    "....rRr....",
    ".....R.....",
    ".....r.....",
    "...........",
    "....rRr....",
    "....rRr....",
    "...........",
};
const QStringList kDownArrow11{
    "....NNN....",
    "....NBN....",
    "....NBN....",
    "....NBN....",
    ".NNNNBNNNN.",
    ".NbBBBBBBN.",
    "..NbBBBBN..",
    "...NbBBN...",
    "....NBN....",
    ".....N.....",
    "...........",
};
const QStringList kBell{
    ".....y.....",
    "....yYy....",
    "...yYYYy...",
    "...yYYyy...",
    "..yYYYYyy..",
    "..yYYYYyy..",
    "..yYYYYyy..",
    ".yYYYYYYyy.",
    "yyyyyyyyyyy",
    "....yny....",
    ".....y.....",
};
// The last column and the last row are blank, padding the figure to the common 11 by 11.
const QStringList kPerson11{
    "...KKKK....",
    "..KnnnnK...",
    "..KSSSSK...",
    "..KSSSSK...",
    "...KSSK....",
    ".KKBBBBKK..",
    "KBBBBBBBBK.",
    "KBBBBBBBBK.",
    "KBBBBBBBBK.",
    "KKKKKKKKKK.",
    "...........",
};
const QStringList kDownTriangle{
    "...........",
    "...........",
    ".NNNNNNNNN.",
    ".NbbbbbbBN.",
    "..NbBBBBN..",
    "...NbBBN...",
    "....NBN....",
    ".....N.....",
    "...........",
    "...........",
    "...........",
};
// The '.' between 'W' and 'Y' is the hole in the key's head.
const QStringList kKey{
    "...........",
    "...........",
    ".yyy.......",
    "yYYYyyyyyyy",
    "YW.YYYYYYYy",
    "yYYYyyYyYyy",
    ".yyy..y.y..",
    "...........",
    "...........",
    "...........",
    "...........",
};
const QStringList kRightTriangle{
    "...........",
    "...N.......",
    "...NN......",
    "...NbN.....",
    "...NbBN....",
    "...NbBBN...",
    "...NbBN....",
    "...NBN.....",
    "...NN......",
    "...N.......",
    "...........",
};
const QStringList kUpTriangle{
    "...........",
    "...........",
    "...........",
    ".....N.....",
    "....NbN....",
    "...NbBBN...",
    "..NbBBBBN..",
    ".NbBBBBBBN.",
    ".NNNNNNNNN.",
    "...........",
    "...........",
};
// clang-format on

QStringList mirrored(const QStringList& rows) {
    // Reverses each row and keeps the order of the rows, so the highlights change sides with the
    // shape. The grid passed in is not altered.
    QStringList out;
    for (const QString& r : rows) {
        QString m = r;
        std::reverse(m.begin(), m.end());
        out << m;
    }
    return out;
}

// Draws the frame and the filling first and then the tick over them, so whatever was in the square
// before is covered. The grey form changes all three colours, and the tick shows in both.
void checkBox(QImage& img, int x, int y, int size, bool ticked, bool grey) {
    const QColor border = grey ? QColor(150, 150, 150) : QColor(40, 40, 40);
    const QColor fill = grey ? QColor(212, 212, 212) : QColor(255, 255, 255);
    const QColor tick = grey ? QColor(140, 140, 140) : QColor(0, 0, 0);
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const bool edge = i == 0 || j == 0 || i == size - 1 || j == size - 1;
            img.setPixelColor(x + i, y + j, edge ? border : fill);
        }
    if (!ticked)
        return;
    // A two-pixel tick: down from the left third, then up to the right.
    const int s = size - 4; // inner area from (x+2, y+2)
    // With size 12, s is 8 and the lowest point of the tick is (x + 4, y + 8). With size 9, s is 5
    // and it is (x + 3, y + 5).
    const int bottomX = x + 2 + s / 3, bottomY = y + 2 + s - 2;
    for (int k = 0; k <= s / 3; ++k)
        for (int t = 0; t < 2; ++t)
            img.setPixelColor(bottomX - k, bottomY - k - t, tick);
    // Stops at the right or upper end of the inner area, whichever comes first. At size 9 the
    // height ends it after three columns, though the width would allow a fourth.
    for (int k = 0; bottomX + k < x + size - 2 && bottomY - k - 1 >= y + 2; ++k)
        for (int t = 0; t < 2; ++t)
            img.setPixelColor(bottomX + k, std::max(y + 2, bottomY - k - t), tick);
}

void circularArrows(QImage& img, const QRectF& box, const QColor& color, double stroke) {
    // Drawing on a clear layer leaves the coverage of each pixel in its alpha, which the loop at
    // the end needs. The layer is as large as img, so the box can use the same coordinates.
    QImage layer(img.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = box.center();
        // Leaves room for half the stroke and for the heads. A 16-pixel box with stroke 2.2 gives
        // 8 - 1.1 - 1.2 = 5.7.
        const double r = std::min(box.width(), box.height()) / 2 - stroke / 2 - 1.2;
        const QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
        p.setPen(QPen(color, stroke, Qt::SolidLine, Qt::FlatCap));
        // Two arcs of 130 degrees, each ending in an arrow head.
        for (int k = 0; k < 2; ++k) {
            // The arcs run from 20 to 150 and from 200 to 330 degrees, which leaves gaps of 50
            // degrees for the heads.
            const double start = 20 + k * 180;
            p.drawArc(ring, int(start * 16), int(130 * 16));
            const double end = (start + 130) * M_PI / 180;
            // Angles run counter-clockwise but y grows downwards, hence the minus before the sine.
            const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
            // Tangent pointing along the arc's direction (counter-clockwise).
            const QPointF dir(-std::sin(end), -std::cos(end));
            const QPointF norm(std::cos(end), -std::sin(end));
            // With stroke 2.2 a head reaches 3.52 beyond the ring. Its outer corner is then 9.22
            // from the centre, but at 150 degrees only 7.98 of that is sideways, just inside the
            // half width of 8.
            const double h = stroke * 1.6;
            QPainterPath head;
            head.moveTo(tip + dir * h);
            head.lineTo(tip + norm * h);
            head.lineTo(tip - norm * h);
            head.closeSubpath();
            p.fillPath(head, color);
        }
    }
    // Thresholded, so no edge pixel blends with what lies under it.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb q = layer.pixel(x, y);
            // From about 43 per cent coverage a pixel takes the full colour; below that it is left
            // as it was.
            if (qAlpha(q) >= 110)
                img.setPixel(x, y, color.rgb());
        }
}

void chequered(QImage& img, int x, int y, int size) {
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const bool edge = i == 0 || j == 0 || i == size - 1 || j == size - 1;
            // Squares are two pixels wide and counted from inside the border. At size 11 the nine
            // inner pixels give squares 0 to 4, the last one cut to a single pixel, and all four
            // corners come out dark.
            const bool dark = ((i - 1) / 2 + (j - 1) / 2) % 2 == 0;
            img.setPixelColor(x + i, y + j,
                              edge ? QColor(120, 120, 140)
                                   : (dark ? QColor(208, 212, 228) : QColor(250, 250, 255)));
        }
}

} // namespace art::glyphs
