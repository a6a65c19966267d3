/*
 * Makes 16 by 16 icons in two ways. launcherIcons passes each painting function to draw, which
 * prepares the image and the painter, while mailIcon stamps a character grid with a changed
 * palette. The painting functions build a picture from back to front, so the order of their calls
 * decides what stays visible. Pen and brush carry over from one step to the next, which is why
 * they are reset in places.
 */
#include "art_canvas.h"
#include "art_pictures.h"
#include "glyphs.h"

#include <cmath>
#include <functional>
#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

const QColor kOutline(40, 40, 50);

// Takes any callable, so plain painting functions and lambdas that bind extra arguments both fit.
// Each call gets a fresh image and painter, so no pen or brush leaks from one icon into the next.
QImage draw(const std::function<void(QPainter&)>& body) {
    QImage img = newIcon(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0.5, 0.5); // one-pixel lines fall on pixel centres
    body(p);
    return img;
}

// Sets both pen and brush and leaves them set, so lines drawn after the shape keep the outline
// colour.
void outlined(QPainter& p, const QColor& fill) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(fill);
}

void calendar(QPainter& p) {
    outlined(p, Qt::white);
    p.drawRoundedRect(QRectF(1, 2, 13, 12), 1.5, 1.5);
    // After the half-pixel shift the band spans 2 to 14 across and starts at 3, exactly inside the
    // one-pixel outline.
    p.fillRect(QRectF(1.5, 2.5, 12, 3.5), QColor(214, 40, 40));
    p.setPen(QPen(QColor(150, 150, 160), 1));
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 11; x += 2)
            p.drawPoint(QPointF(x, y));
    p.setPen(QPen(kOutline, 1));
    p.drawLine(QPointF(4, 0.5), QPointF(4, 3.5));
    p.drawLine(QPointF(10, 0.5), QPointF(10, 3.5));
}

void contacts(QPainter& p) {
    outlined(p, QColor(40, 110, 220));
    // Angles are in sixteenths of a degree. Only the upper half of the circle is drawn, with its
    // flat side at 14.5 as the bottom of the shoulders.
    p.drawChord(QRectF(1.5, 8.5, 12, 12), 0, 180 * 16);
    outlined(p, QColor(250, 205, 165));
    p.drawEllipse(QRectF(4, 1.5, 7, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 60, 20));
    // From 10 to 170 degrees, even on both sides of the top; it comes after the face so that the
    // hair lies on it.
    p.drawChord(QRectF(4, 1.5, 7, 6), 10 * 16, 160 * 16);
}

void inbox(QPainter& p) {
    outlined(p, QColor(90, 140, 210));
    QPainterPath tray;
    tray.moveTo(0.5, 9);
    tray.lineTo(3, 5);
    tray.lineTo(12, 5);
    tray.lineTo(14.5, 9);
    tray.lineTo(14.5, 14);
    tray.lineTo(0.5, 14);
    tray.closeSubpath();
    p.drawPath(tray);
    outlined(p, QColor(255, 244, 200));
    // The letter comes after the back of the tray and hides part of its upper edge, so it seems to
    // stand inside.
    p.drawRect(QRectF(3.5, 1, 8, 7));
    // Both flap lines meet at x 7.5, halfway between the letter's sides at 3.5 and 11.5.
    p.drawLine(QPointF(3.5, 1), QPointF(7.5, 4.5));
    p.drawLine(QPointF(11.5, 1), QPointF(7.5, 4.5));
    outlined(p, QColor(60, 110, 190));
    p.drawRect(QRectF(0.5, 9, 14, 5));
    p.setPen(QPen(QColor(200, 225, 255), 1));
    p.drawLine(QPointF(5, 11.5), QPointF(10, 11.5));
}

void tasks(QPainter& p) {
    outlined(p, QColor(170, 110, 50));
    p.drawRoundedRect(QRectF(1.5, 1.5, 12, 13), 1.5, 1.5);
    outlined(p, Qt::white);
    p.drawRect(QRectF(3, 3.5, 9, 10));
    outlined(p, QColor(190, 190, 200));
    p.drawRoundedRect(QRectF(5, 0.5, 5, 3), 1, 1);
    p.setPen(QPen(QColor(20, 150, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the open tick would be filled as if closed, in the grey of the clip.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(4.5, 8.5);
    tick.lineTo(6.5, 10.5);
    tick.lineTo(10.5, 5.5);
    p.drawPath(tick);
}

void notes(QPainter& p) {
    outlined(p, QColor(255, 230, 90));
    QPainterPath note;
    note.moveTo(1.5, 1.5);
    note.lineTo(13.5, 1.5);
    // The page stops short of its lower right corner, and the fold below fills in the triangle
    // between the same two points.
    note.lineTo(13.5, 10);
    note.lineTo(10, 13.5);
    note.lineTo(1.5, 13.5);
    note.closeSubpath();
    p.drawPath(note);
    outlined(p, QColor(220, 180, 40));
    QPainterPath fold;
    fold.moveTo(13.5, 10);
    fold.lineTo(10, 10);
    fold.lineTo(10, 13.5);
    fold.closeSubpath();
    p.drawPath(fold);
    p.setPen(QPen(QColor(150, 120, 40), 1));
    // The line at y 10 ends at x 8 instead of 11.5, to stay clear of the fold that starts at x 10.
    for (int y = 4; y <= 10; y += 2)
        p.drawLine(QPointF(3.5, y), QPointF(y < 9 ? 11.5 : 8, y));
}

void calculator(QPainter& p) {
    outlined(p, QColor(90, 95, 110));
    p.drawRoundedRect(QRectF(2, 0.5, 11, 14), 2, 2);
    outlined(p, QColor(170, 220, 160));
    p.drawRect(QRectF(4, 2.5, 7, 3));
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(c == 2 && r == 2 ? QColor(255, 140, 0) : QColor(230, 230, 235));
            // Keys are 2 wide at a step of 3 and end at 11.5; the lowest row ends at 13.6, inside
            // the body's edge at 14.5.
            p.drawRect(QRectF(3.5 + c * 3, 7 + r * 2.5, 2, 1.6));
        }
}

void pictures(QPainter& p) {
    outlined(p, QColor(140, 200, 250));
    p.drawRect(QRectF(0.5, 2, 14, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(QRectF(9, 3.5, 3.5, 3.5));
    p.setBrush(QColor(40, 150, 60));
    QPainterPath hill;
    hill.moveTo(1, 12.5);
    hill.lineTo(5, 7);
    hill.lineTo(8, 10);
    hill.lineTo(10, 8);
    hill.lineTo(14, 12.5);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setPen(QPen(kOutline, 1));
    // The frame is drawn again over the hill. With the green brush still set, this rectangle would
    // paint over the whole picture.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 2, 14, 11));
}

void mediaPlayer(QPainter& p) {
    // The bright point lies up and left of the disc's centre at (7.5, 7.5), so the light seems to
    // fall from there.
    QRadialGradient g(QPointF(5.5, 4.5), 10);
    g.setColorAt(0, QColor(255, 190, 90));
    g.setColorAt(1, QColor(220, 90, 0));
    p.setPen(QPen(QColor(150, 60, 0), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath play;
    // The corners average to (7.5, 7.5), so the triangle's weight rests on the disc's centre.
    play.moveTo(5.5, 4);
    play.lineTo(11.5, 7.5);
    play.lineTo(5.5, 11);
    play.closeSubpath();
    p.drawPath(play);
}

void explorer(QPainter& p) {
    outlined(p, QColor(230, 180, 50));
    QPainterPath back;
    back.moveTo(0.5, 3);
    back.lineTo(5, 3);
    back.lineTo(6.5, 4.5);
    back.lineTo(14.5, 4.5);
    back.lineTo(14.5, 13.5);
    back.lineTo(0.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    outlined(p, QColor(255, 215, 90));
    // The front leans to the right and is drawn last, leaving the back visible above it and along
    // its left side.
    QPainterPath front;
    front.moveTo(0.5, 13.5);
    front.lineTo(2.5, 7);
    front.lineTo(15, 7);
    front.lineTo(13.5, 13.5);
    front.closeSubpath();
    p.drawPath(front);
}

void games(QPainter& p) {
    outlined(p, QColor(215, 40, 50));
    p.drawRoundedRect(QRectF(1, 1, 13, 13), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF c : {QPointF(4.5, 4.5), QPointF(7.5, 7.5), QPointF(10.5, 10.5),
                            QPointF(10.5, 4.5), QPointF(4.5, 10.5)})
        p.drawEllipse(c, 1.4, 1.4);
}

void settings(QPainter& p) {
    QPainterPath gear;
    const QPointF c(7.5, 7.5);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        // Even steps are the eight teeth and odd ones the gaps between them. A step is 22.5
        // degrees, and its two points lie about 10.3 degrees to either side, so the flanks come
        // out steep.
        const double r = (k % 2 == 0) ? 7.0 : 5.2;
        const QPointF pt(c.x() + r * std::cos(a - 0.18), c.y() + r * std::sin(a - 0.18));
        const QPointF pt2(c.x() + r * std::cos(a + 0.18), c.y() + r * std::sin(a + 0.18));
        if (k == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
        gear.lineTo(pt2);
    }
    gear.closeSubpath();
    // The ellipse lies within the gear's outline, so under the odd-even rule its inside is
    // enclosed twice and stays unpainted as the hole.
    gear.addEllipse(c, 2.2, 2.2);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(QColor(60, 65, 75), 1));
    p.setBrush(QColor(160, 168, 180));
    p.drawPath(gear);
}

// With grid the page gets a table, otherwise lines of text and a block at the top; band colours
// either one.
void document(QPainter& p, const QColor& band, bool grid) {
    outlined(p, Qt::white);
    QPainterPath page;
    page.moveTo(2.5, 0.5);
    page.lineTo(10, 0.5);
    page.lineTo(13.5, 4);
    page.lineTo(13.5, 14.5);
    page.lineTo(2.5, 14.5);
    page.closeSubpath();
    p.drawPath(page);
    p.drawLine(QPointF(10, 0.5), QPointF(10, 4));
    p.drawLine(QPointF(10, 4), QPointF(13.5, 4));
    p.setPen(QPen(band, 1));
    if (grid) {
        for (int y = 6; y <= 12; y += 2)
            p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
        p.drawLine(QPointF(7.5, 6), QPointF(7.5, 12));
        // Comes last, so that the header row covers the first line and the top of the column line.
        p.fillRect(QRectF(4, 5.5, 8, 1.5), band);
    } else {
        // The last line is shorter, like the end of a paragraph.
        for (int y = 6; y <= 12; y += 2)
            p.drawLine(QPointF(4.5, y), QPointF(y == 12 ? 8.5 : 11.5, y));
        p.fillRect(QRectF(3, 1.5, 4, 3), band);
    }
}

} // namespace

QImage mailIcon() {
    // clang-format off
    const QStringList closed{
        "pppppppppppppp",
        "pdPPPPPPPPPPdp",
        "pPdPPPPPPPPdPp",
        "pPPdPPPPPPdPPp",
        "pPPPdPPPPdPPPp",
        "pPPPPddddPPPPp",
        "pPPPPPPPPPPPPp",
        "pPPPPPPPPPPPPp",
        "pPPPPPPPPPPPPp",
        "pppppppppppppp",
    };
    // clang-format on
    QImage img = newIcon(16, 16);
    // A copy, so the darker border and lighter folds set here do not reach other users of the
    // shared palette.
    Palette p = glyphs::basePalette();
    p[QLatin1Char('p')] = QColor(120, 95, 50);
    p[QLatin1Char('d')] = QColor(180, 150, 95);
    // Fourteen columns from 1 and ten rows from 3 leave equal margins on opposite sides.
    stamp(img, 1, 3, closed, p);
    return img;
}

// The icons come back in the order listed, and only the position tells them apart.
std::vector<QImage> launcherIcons() {
    return {
        draw(calendar),
        draw(contacts),
        draw(inbox),
        draw(tasks),
        draw(notes),
        draw(calculator),
        draw(pictures),
        draw(mediaPlayer),
        draw(explorer),
        draw(games),
        draw(settings),
        draw([](QPainter& p) { document(p, QColor(40, 90, 200), false); }),
        draw([](QPainter& p) { document(p, QColor(30, 140, 60), true); }),
    };
}

} // namespace art
