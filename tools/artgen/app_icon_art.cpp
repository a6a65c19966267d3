// The program's icon: a hand-held device whose screen is a little piece of
// woven cloth, coloured threads over and under one another.  One list of
// shapes on a 16 x 16 grid gives both the SVG and the PNGs, so every size
// shows the same picture.
#include "art_pictures.h"

#include <array>
#include <QPainter>
#include <vector>

namespace art {

namespace {

struct IconShape {
    enum class Kind { Box, Disc };
    Kind kind;
    QRectF box; // in units of the 16 x 16 grid
    qreal radius;
    QColor colour;
};

const QColor kBody(43, 54, 69);
const QColor kRim(74, 90, 112);
const QColor kCloth(246, 242, 232);
const QColor kWarp(91, 63, 168);
const std::array<QColor, 3> kWeft{QColor(224, 79, 60), QColor(240, 180, 41), QColor(43, 176, 160)};

// Threads start at these grid lines and are two units wide.
constexpr std::array<int, 3> kWeftRows{3, 6, 9};
constexpr std::array<int, 3> kWarpColumns{4, 7, 10};

std::vector<IconShape> iconShapes() {
    using K = IconShape::Kind;
    std::vector<IconShape> s;
    s.push_back({K::Box, QRectF(2, 0, 12, 16), 2, kRim});
    s.push_back({K::Box, QRectF(2.5, 0.5, 11, 15), 1.5, kBody});
    s.push_back({K::Box, QRectF(3, 2, 10, 10), 0, kCloth});
    for (size_t i = 0; i < kWeftRows.size(); ++i)
        s.push_back({K::Box, QRectF(3, kWeftRows[i], 10, 2), 0, kWeft[i]});
    for (int x : kWarpColumns)
        s.push_back({K::Box, QRectF(x, 2, 2, 10), 0, kWarp});
    // Where the weft passes over the warp, its colour comes back on top.
    for (size_t i = 0; i < kWeftRows.size(); ++i)
        for (size_t j = 0; j < kWarpColumns.size(); ++j)
            if ((i + j) % 2 == 0)
                s.push_back({K::Box, QRectF(kWarpColumns[j], kWeftRows[i], 2, 2), 0, kWeft[i]});
    s.push_back({K::Disc, QRectF(7, 13, 2, 2), 0, kRim});
    return s;
}

// Edges land on whole pixels at every size, so small icons stay sharp.
QRect onPixels(const QRectF& box, qreal unit) {
    const int left = qRound(box.left() * unit);
    const int top = qRound(box.top() * unit);
    const int right = qRound(box.right() * unit);
    const int bottom = qRound(box.bottom() * unit);
    return QRect(left, top, right - left, bottom - top);
}

QString number(qreal v) {
    return QString::number(v, 'g', 4);
}

} // namespace

QImage appIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    const qreal unit = size / 16.0;
    for (const IconShape& s : iconShapes()) {
        const QRect r = onPixels(s.box, unit);
        p.setBrush(s.colour);
        if (s.kind == IconShape::Kind::Disc) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.drawEllipse(r);
        } else if (s.radius > 0) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.drawRoundedRect(r, s.radius * unit, s.radius * unit);
        } else {
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(r, s.colour);
        }
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray appIconSvg() {
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                       "viewBox=\"0 0 16 16\">\n"
                       "  <title>Hueloom</title>\n");
    for (const IconShape& s : iconShapes()) {
        const QString fill = s.colour.name(QColor::HexRgb);
        if (s.kind == IconShape::Kind::Disc) {
            svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                       .arg(number(s.box.center().x()), number(s.box.center().y()),
                            number(s.box.width() / 2), fill);
        } else {
            QString corner;
            if (s.radius > 0)
                corner = QStringLiteral(" rx=\"%1\"").arg(number(s.radius));
            svg += QStringLiteral(
                       "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5 fill=\"%6\"/>\n")
                       .arg(number(s.box.x()), number(s.box.y()), number(s.box.width()),
                            number(s.box.height()), corner, fill);
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace art
