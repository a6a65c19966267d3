#include "check/frame_difference.h"

#include <algorithm>
#include <QPainter>

namespace {

// Changed pixels in cells of this size that touch, side or corner, are one
// place: a line of text that changed is one place, not one per letter.
constexpr int kCell = 4;
// How far an outline stands off its place, so it hides no changed pixel.
constexpr int kOutlineOff = 2;

QRgb faded(QRgb c) {
    const int grey = qGray(c);
    const int light = 255 - (255 - grey) / 3;
    return qRgb(light, light, light);
}

// A changed pixel in red, darker where B is dark, so that what stands in a
// place that changed as a whole (a new background) still shows.
QRgb marked(QRgb c) {
    const int grey = qGray(c);
    return qRgb(170 + grey * 85 / 255, grey * 110 / 255, grey * 110 / 255);
}

// Groups the changed cells into places by a flood over neighbouring cells;
// each place is the box around its changed pixels.
std::vector<QRect> placesOf(const std::vector<QRect>& cellBoxes, int columns, int rows) {
    std::vector<int> group(cellBoxes.size(), -1);
    std::vector<QRect> places;
    std::vector<int> stack;
    for (int start = 0; start < int(cellBoxes.size()); ++start) {
        if (cellBoxes[std::size_t(start)].isNull() || group[std::size_t(start)] >= 0)
            continue;
        const int id = int(places.size());
        QRect box;
        stack.push_back(start);
        group[std::size_t(start)] = id;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            box |= cellBoxes[std::size_t(cell)];
            const int cx = cell % columns;
            const int cy = cell / columns;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = cx + dx;
                    const int y = cy + dy;
                    if (x < 0 || y < 0 || x >= columns || y >= rows)
                        continue;
                    const int next = y * columns + x;
                    if (!cellBoxes[std::size_t(next)].isNull() && group[std::size_t(next)] < 0) {
                        group[std::size_t(next)] = id;
                        stack.push_back(next);
                    }
                }
        }
        places.push_back(box);
    }
    // Boxes of places that overlap (an L round a dot) are one place.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < places.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < places.size() && !merged; ++j)
                if (places[i].intersects(places[j])) {
                    places[i] |= places[j];
                    places.erase(places.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    std::sort(places.begin(), places.end(), [](const QRect& x, const QRect& y) {
        return std::pair(x.top(), x.left()) < std::pair(y.top(), y.left());
    });
    return places;
}

} // namespace

FrameDifference differenceOf(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_RGB32);
    const QImage pb = b.convertToFormat(QImage::Format_RGB32);
    const int width = std::max(pa.width(), pb.width());
    const int height = std::max(pa.height(), pb.height());
    const int columns = (width + kCell - 1) / kCell;
    const int rows = (height + kCell - 1) / kCell;

    FrameDifference d;
    d.marked = QImage(width, height, QImage::Format_RGB32);
    d.marked.fill(Qt::white);
    std::vector<QRect> cellBoxes(std::size_t(columns) * std::size_t(rows));
    for (int y = 0; y < height; ++y) {
        const bool rowA = y < pa.height();
        const bool rowB = y < pb.height();
        const auto* lineA = rowA ? reinterpret_cast<const QRgb*>(pa.constScanLine(y)) : nullptr;
        const auto* lineB = rowB ? reinterpret_cast<const QRgb*>(pb.constScanLine(y)) : nullptr;
        auto* out = reinterpret_cast<QRgb*>(d.marked.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool inA = rowA && x < pa.width();
            const bool inB = rowB && x < pb.width();
            const bool changed = inA != inB || (inA && lineA[x] != lineB[x]);
            if (!changed) {
                out[x] = inB ? faded(lineB[x]) : out[x];
                continue;
            }
            out[x] = inB ? marked(lineB[x]) : marked(qRgb(0, 0, 0));
            ++d.changedPixels;
            cellBoxes[std::size_t((y / kCell) * columns + x / kCell)] |= QRect(x, y, 1, 1);
        }
    }
    d.places = placesOf(cellBoxes, columns, rows);
    QPainter p(&d.marked);
    p.setPen(QColor(kPlaceOutline));
    for (const QRect& place : d.places)
        p.drawRect(place.adjusted(-kOutlineOff, -kOutlineOff, kOutlineOff - 1, kOutlineOff - 1));
    return d;
}
