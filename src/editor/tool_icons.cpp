/*
 * Makes icons that are painted when asked for instead of loaded. Each public function wraps one or
 * two drawing functions in an icon engine; when Qt wants a picture, the engine picks the function
 * for the on or off state, scales the grid to the pixels wanted and runs it. The style then
 * derives the disabled and selected looks from the result. The drawing functions keep no state and
 * take theme colours from the palette handed to them.
 */
#include "editor/tool_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

// Each picture is drawn on a 16 × 16 grid, scaled to the size asked for.
using Drawing = void (*)(QPainter&, const QPalette&);

// `on` draws the picture of a checked tool; without it both states look alike.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(Drawing draw, Drawing on = nullptr) : draw_(draw), on_(on) {}

    // Renders in device pixels and then labels the result with the ratio: at ratio 2, a 16 × 16
    // rectangle gets a 32 × 32 picture that still covers 16 × 16 logical units, so it stays sharp.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels here.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        // The shorter side decides, so a drawing is never distorted: 24 × 16 gives a 16 × 16
        // picture.
        const int side = std::min(size.width(), size.height());
        QPixmap picture(side, side);
        // A new pixmap holds undefined pixels until it is filled.
        picture.fill(Qt::transparent);
        // Read at each drawing and not stored, so an icon made earlier follows a change of theme.
        const QPalette palette = QApplication::palette();
        {
            // The inner block ends the painter before the picture is returned or given to the
            // style; a pixmap should not be copied while it is being painted on.
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            // One grid unit becomes side / 16 pixels: at 32 a pen of width 1 is 2 pixels wide, and
            // (3.5, 1.5) lands on (7, 3).
            p.scale(side / 16.0, side / 16.0);
            (state == QIcon::On && on_ != nullptr ? on_ : draw_)(p, palette);
        }
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return picture;
        QStyleOption option;
        option.palette = palette;
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    // Reports the same square that scaledPixmap draws, so the two must change together.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
    QIconEngine* clone() const override { return new DrawnIconEngine(draw_, on_); }

private:
    Drawing draw_;
    Drawing on_;
};

// QIcon takes ownership of the engine, so nothing here deletes it.
QIcon drawn(Drawing draw, Drawing on = nullptr) {
    return QIcon(new DrawnIconEngine(draw, on));
}

// The outlines run along half units so that a line of width 1 fills whole pixels at size 16: at x
// = 3.5 it covers 3 to 4.
QPen outline(const QPalette& palette) {
    return QPen(palette.color(QPalette::ButtonText), 1.0, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

const QColor kBlue(0, 90, 160);
const QColor kGreen(0, 128, 64);

void drawNew(QPainter& p, const QPalette& palette) {
    p.setPen(outline(palette));
    p.setBrush(QColor(Qt::white));
    p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(9.5, 1.5), QPointF(12.5, 4.5),
                             QPointF(12.5, 14.5), QPointF(3.5, 14.5)}));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
    // A spark in the corner: the page is new.
    p.setPen(QPen(QColor(230, 160, 0), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 10), QPointF(13, 15));
    p.drawLine(QPointF(10.5, 12.5), QPointF(15.5, 12.5));
}

void drawOpen(QPainter& p, const QPalette& palette) {
    p.setPen(outline(palette));
    p.setBrush(QColor(214, 164, 60));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                             QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    p.setBrush(QColor(246, 204, 96));
    p.drawPolygon(
        QPolygonF({QPointF(1.5, 13.5), QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5)}));
}

void drawSave(QPainter& p, const QPalette&) {
    p.setPen(QPen(kBlue.darker(140), 1.0));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Qt::white));
    p.drawRect(QRectF(4, 2, 8, 5));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(4.5, 10, 7, 4.5));
    // Drawn last because later shapes cover earlier ones: this slot has to lie on the white label.
    p.setBrush(kBlue);
    p.drawRect(QRectF(9, 3, 2, 3));
}

// An arrow bending back (undo) or on (redo).
void drawBend(QPainter& p) {
    // The painter arrives without a brush, and the shaft relies on that: a brush set before
    // drawPath would fill the inside of the bend. The brush for the arrow head is therefore set
    // afterwards.
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath bend;
    bend.moveTo(4, 6);
    bend.lineTo(10, 6);
    bend.cubicTo(15, 6, 15, 14, 10, 14);
    bend.lineTo(7, 14);
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // The tip is at x = 1, and the base reaches 4.5 units to each side of the shaft at y = 6.
    p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(6, 1.5), QPointF(6, 10.5)}));
}

void drawUndo(QPainter& p, const QPalette&) {
    drawBend(p);
}

void drawRedo(QPainter& p, const QPalette&) {
    // Together these turn x into 16 - x, so the arrow tip at 1 lands on 15. The scaling alone
    // would mirror the picture to negative x, outside the pixmap.
    p.translate(16, 0);
    p.scale(-1, 1);
    drawBend(p);
}

void drawImport(QPainter& p, const QPalette& palette) {
    p.setPen(QPen(kGreen, 2));
    // The shaft stops at y = 9, inside the head that spans 7 to 11.5, so no gap shows and the tip
    // stays pointed.
    p.drawLine(QPointF(8, 1), QPointF(8, 9));
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(4, 7), QPointF(12, 7), QPointF(8, 11.5)}));
    p.setPen(QPen(palette.color(QPalette::ButtonText), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({QPointF(2, 10), QPointF(2, 14.5), QPointF(14, 14.5), QPointF(14, 10)}));
}

// A check box: empty while the tool is off.
void drawUnchecked(QPainter& p, const QPalette& palette) {
    p.setPen(QPen(palette.color(QPalette::ButtonText), 1.2));
    p.setBrush(palette.color(QPalette::Base));
    // The same box as in drawChecked, so that it does not shift when the tool is switched.
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.5, 1.5);
}

// Filled in the highlight colour with a tick when it is on.
void drawChecked(QPainter& p, const QPalette& palette) {
    const QColor fill = palette.color(QPalette::Highlight);
    p.setPen(QPen(fill.darker(140), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.5, 1.5);
    p.setPen(QPen(palette.color(QPalette::HighlightedText), 2.0, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(5, 8.2), QPointF(7.2, 10.5), QPointF(11.2, 5.5)}));
}

} // namespace

QIcon newIcon() {
    return drawn(drawNew);
}
QIcon openIcon() {
    return drawn(drawOpen);
}
QIcon saveIcon() {
    return drawn(drawSave);
}
QIcon undoIcon() {
    return drawn(drawUndo);
}
QIcon redoIcon() {
    return drawn(drawRedo);
}
QIcon importIcon() {
    return drawn(drawImport);
}
QIcon toggleIcon() {
    return drawn(drawUnchecked, drawChecked);
}
