/*
 * Draws a strip of tabs over a framed body and lets mouse, mnemonics and arrow keys choose among
 * them. Changed captions, count, font or palette mark the layout and two pictures, the flat strip
 * and the raised tab, as stale; the layout is made again when next asked for, the pictures at the
 * next paint. Choosing another tab sets the active index, then emits AfterTabChange. The focus
 * rectangle is put on a copy of the raised picture while painting, so a change of focus needs no
 * new pictures.
 */
#include "controls/light_tab.h"

#include "document/system_colors.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace {

// Where the strip and the body frame sit on the control.
constexpr int kStripLeft = 3;
constexpr int kStripTop = 2;
constexpr int kStripHeight = 17;
constexpr int kFrameTop = 19;
constexpr int kRaisedExtraWidth = 6;
// The raised tab covers rows 0 to 20 and so hides the frame's two top lines, at 19 and 20, beneath
// it.
constexpr int kRaisedHeight = kStripHeight + 4;

const QColor kWhite(255, 255, 255);
const QColor kLightGrey(224, 224, 224);
const QColor kBlack(0, 0, 0);

// A line that leaves out its end point, so that lines drawn one after
// another meet without a pixel drawn twice and corners come out exact.
void line(QImage& img, QPoint a, QPoint b, const QColor& color) {
    const QRgb rgb = color.rgb();
    // Bresenham's line in whole numbers: dy is negative, and the doubled error tells which axis to
    // step, or both. From (0,2) to (2,0) it sets (0,2) and (1,1) and leaves (2,0) to the next
    // line.
    int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
    int err = dx + dy;
    QPoint p = a;
    while (p != b) {
        // Points outside the image are skipped but still stepped through, so the visible part
        // keeps its shape.
        if (img.rect().contains(p))
            img.setPixel(p, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.rx() += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.ry() += sy;
        }
    }
}

void polyline(QImage& img, std::initializer_list<QPoint> points, const QColor& color) {
    const QPoint* prev = nullptr;
    for (const QPoint& p : points) {
        if (prev)
            line(img, *prev, p, color);
        prev = &p;
    }
}

// The two-pass outline of a tab from left to right, height high.
void outline(QImage& img, int left, int right, int height, int bottomOffset, bool raised,
             const QColor& workspace) {
    const QColor light[2] = {kWhite, kLightGrey};
    const QColor dark[2] = {kBlack, workspace};
    // Pass 0 draws the outer edge and pass 1 the inner one, a pixel further in: with right at 50,
    // the dark edges stand at x 49 and 48.
    for (int k = 0; k < 2; ++k) {
        polyline(img,
                 {QPoint(left + k, height - bottomOffset), QPoint(left + k, 2), QPoint(left + 2, k),
                  QPoint(right - 2, k)},
                 light[k]);
        polyline(img,
                 {QPoint(right - 2, k + 1), QPoint(right - k - 1, 2),
                  QPoint(right - 1 - k, raised ? height + 1 : height)},
                 dark[k]);
    }
}

// A rectangle outline of every other pixel, inverted, like the desktop's
// focus rectangle; right and bottom lie just outside it.
void invertDotted(QImage& img, int left, int top, int right, int bottom) {
    auto flip = [&img](int x, int y) {
        if ((x + y) % 2 == 0 && img.rect().contains(x, y))
            img.setPixel(x, y, img.pixel(x, y) ^ 0x00ffffff);
    };
    for (int x = left; x < right; ++x) {
        flip(x, top);
        // Flipping a pixel twice restores it, so a rectangle one pixel high has its single row
        // flipped once. For the same reason the loop below leaves out the corner rows.
        if (bottom - 1 > top)
            flip(x, bottom - 1);
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
        flip(left, y);
        if (right - 1 > left)
            flip(right - 1, y);
    }
}

} // namespace

LightTab::LightTab(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent must fill the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Children go inside the body frame.
    setContentsMargins(2, kFrameTop + 2, 2, 2);
}

void LightTab::SetCaption(const QString& captions) {
    captions_ = captions;
    relayout();
}

void LightTab::SetCaption(int index, const QString& caption) {
    if (index < 0 || index >= kMaxTabs)
        return;
    captions_ = withCaptionField(captions_, index, caption);
    relayout();
}

void LightTab::SetNumberOfTabs(int count) {
    count = std::clamp(count, 0, kMaxTabs);
    // The active index falls back to the first tab without an AfterTabChange.
    if (active_ >= count)
        active_ = 0;
    count_ = count;
    relayout();
}

void LightTab::SetActiveTab(int index) {
    // The limit is kMaxTabs, not the present count, so a tab can be made active before it exists:
    // with 3 set, a later count of 5 keeps it and a count of 2 resets it to 0. Unlike chooseTab,
    // this emits even if the tab is active already.
    if (index < 0 || index >= kMaxTabs)
        return;
    raiseTab(index);
    emit AfterTabChange(index);
}

void LightTab::raiseTab(int index) {
    active_ = index;
    // A freshly raised tab is drawn without the focus rectangle, which a
    // click or the keyboard puts on it again.
    focusRect_ = false;
    // The flat tabs' bottom edges depend on whether tab 0 is the active one.
    picturesStale_ = true;
    update();
}

void LightTab::relayout() {
    // Mnemonics come from the captions of the counted tabs, so they are grabbed again with every
    // change.
    grabMnemonics();
    layoutStale_ = true;
    picturesStale_ = true;
    updateGeometry();
    update();
}

const TabLayout& LightTab::layout() const {
    // Measuring waits until the layout is asked for, so several changes in a row can share one
    // layout.
    if (layoutStale_) {
        const QFontMetricsF fm(font());
        layout_ = layoutTabs(captions_, count_, [&fm](const QString& s) {
            return fm.horizontalAdvance(shownCaption(s));
        });
        layoutStale_ = false;
    }
    return layout_;
}

QRect LightTab::raisedRect() const {
    const TabLayout& tabs = layout();
    if (active_ >= tabs.count)
        return {};
    const auto i = std::size_t(active_);
    // This is in the control's coordinates, while tabs.left counts from the strip's edge at 3.
    // With left 20 and width 40 the flat tab starts at 23 and the raised one at 19, 46 pixels
    // wide.
    return QRect(tabs.left[i] - 1, 0, tabs.width[i] + kRaisedExtraWidth, kRaisedHeight);
}

void LightTab::renderStrip() {
    const TabLayout& tabs = layout();
    // A painter cannot work on an empty image, so the strip is at least one pixel wide.
    strip_ = QImage(std::max(1, width()), kStripHeight, QImage::Format_RGB32);
    strip_.fill(SystemColors::color(SystemColors::kButtonFace, palette()));
    const QColor workspace = SystemColors::color(SystemColors::kAppWorkspace, palette());
    const int offset = active_ == 0 ? 0 : 1;
    QPainter p(&strip_);
    p.setFont(font());
    p.setPen(palette().color(QPalette::ButtonText));
    for (int i = 0; i < tabs.count; ++i) {
        const int l = tabs.left[std::size_t(i)];
        outline(strip_, l, tabs.right(i), kStripHeight, offset, false, workspace);
        p.drawText(QRect(l + 5, 3, tabs.width[std::size_t(i)], kStripHeight),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                   Caption(i));
    }
}

void LightTab::renderRaised() {
    const QRect r = raisedRect();
    // With no tab at the active index the picture stays null, which paintEvent takes as nothing to
    // draw.
    if (r.isEmpty()) {
        raised_ = QImage();
        return;
    }
    raised_ = QImage(r.size(), QImage::Format_RGB32);
    raised_.fill(SystemColors::color(SystemColors::kButtonFace, palette()));
    const int offset = active_ == 0 ? 0 : 2;
    outline(raised_, 0, r.width(), r.height(), offset, true,
            SystemColors::color(SystemColors::kAppWorkspace, palette()));
    QPainter p(&raised_);
    p.setFont(font());
    p.setPen(palette().color(QPalette::ButtonText));
    // The caption keeps its column and rises by one row: flat it is at 3 + left + 5 and 2 + 3,
    // raised at left - 1 + 9 and 4.
    p.drawText(QRect(9, 4, r.width(), r.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
               Caption(active_));
}

void LightTab::paintEvent(QPaintEvent*) {
    if (picturesStale_) {
        renderStrip();
        renderRaised();
        picturesStale_ = false;
    }
    QPainter p(this);
    p.fillRect(rect(), SystemColors::color(SystemColors::kButtonFace, palette()));
    // The body: an outer and an inner frame from the strip down to the
    // bottom edge.
    const int right = width() - 1, bottom = height() - 1;
    const QColor workspace = SystemColors::color(SystemColors::kAppWorkspace, palette());
    auto frame = [&p](int l, int t, int r, int b, const QColor& lightColor,
                      const QColor& darkColor) {
        p.setPen(lightColor);
        p.drawLine(l, t, r, t);
        p.drawLine(l, t, l, b);
        // The dark lines come second, so the top right and bottom left corners end up dark.
        p.setPen(darkColor);
        p.drawLine(r, t, r, b);
        p.drawLine(l, b, r, b);
    };
    frame(0, kFrameTop, right, bottom, kWhite, kBlack);
    frame(1, kFrameTop + 1, right - 1, bottom - 1, kLightGrey, workspace);

    p.drawImage(kStripLeft, kStripTop, strip_);
    if (!raised_.isNull()) {
        // The copy shares its pixels until the dots are set, and raised_ itself keeps none of
        // them.
        QImage top = raised_;
        if (focusRect_)
            invertDotted(top, 4, 3, top.width() - 3, 19);
        p.drawImage(raisedRect().topLeft(), top);
    }
}

void LightTab::resizeEvent(QResizeEvent* event) {
    // The strip picture is as wide as the control; the layout does not depend on that width and
    // stays.
    picturesStale_ = true;
    QWidget::resizeEvent(event);
}

void LightTab::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    int clicked = -1;
    if (raisedRect().contains(pos)) {
        // The raised tab lies over the strip and over its neighbours' edges;
        // what is seen there is the active tab.
        clicked = active_;
    } else if (pos.y() >= kStripTop && pos.y() < kStripTop + kStripHeight) {
        clicked = tabAt(layout(), pos.x() - kStripLeft);
    }
    if (clicked < 0)
        return QWidget::mousePressEvent(event);
    chooseTab(clicked);
    // Set after chooseTab, because raising another tab clears it.
    focusRect_ = true;
    update();
}

void LightTab::chooseTab(int index) {
    // Choosing the active tab again emits nothing.
    if (index == active_)
        return;
    raiseTab(index);
    emit AfterTabChange(index);
}

void LightTab::grabMnemonics() {
    // Old grabs are released first; 0 marks a tab without one. Each id is kept at its tab's index,
    // by which event() finds the tab.
    for (int& id : mnemonics_) {
        if (id != 0)
            releaseShortcut(id);
        id = 0;
    }
    for (int i = 0; i < count_; ++i) {
        const QKeySequence key = QKeySequence::mnemonic(Caption(i));
        if (!key.isEmpty())
            mnemonics_[std::size_t(i)] = grabShortcut(key);
    }
}

bool LightTab::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
        for (int i = 0; i < count_; ++i)
            if (mnemonics_[std::size_t(i)] == id) {
                chooseTab(i);
                return true;
            }
    }
    return QWidget::event(event);
}

void LightTab::keyPressEvent(QKeyEvent* event) {
    // Arrow keys move to the neighbouring tab, as a click on it would.
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const int next = active_ + step;
    // There is no wrapping round: at either end the key goes to the base class, like any other
    // key.
    if (step == 0 || count_ == 0 || next < 0 || next >= count_)
        return QWidget::keyPressEvent(event);
    raiseTab(next);
    focusRect_ = true;
    emit AfterTabChange(next);
}

void LightTab::focusInEvent(QFocusEvent* event) {
    // A click decides in mousePressEvent; the keyboard always shows where
    // the focus is.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        focusRect_ = true;
        update();
    }
    QWidget::focusInEvent(event);
}

void LightTab::focusOutEvent(QFocusEvent* event) {
    focusRect_ = false;
    update();
    QWidget::focusOutEvent(event);
}

void LightTab::changeEvent(QEvent* event) {
    // A new font changes the widths, a new palette the colours in the stored pictures.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        relayout();
    QWidget::changeEvent(event);
}

QSize LightTab::sizeHint() const {
    const TabLayout& tabs = layout();
    const int w = tabs.count ? kStripLeft + tabs.right(tabs.count - 1) + 6 : 40;
    // The class's own layout() hides QWidget's, hence the qualified name.
    return withContents(QSize(std::max(w, 120), 80),
                        QWidget::layout() ? QWidget::layout()->sizeHint() : QSize());
}

QSize LightTab::minimumSizeHint() const {
    const TabLayout& tabs = layout();
    const int w = tabs.count ? kStripLeft + tabs.right(tabs.count - 1) + 6 : 8;
    // 23 rows: the frame's top lines at 19 and 20 and its bottom lines at 21 and 22.
    return withContents(QSize(w, kFrameTop + 4),
                        QWidget::layout() ? QWidget::layout()->minimumSize() : QSize());
}

// Children laid out in the body make the control as large as they need.
QSize LightTab::withContents(QSize strip, QSize contents) const {
    // An invalid size stands for a control without a layout.
    if (!contents.isValid())
        return strip;
    // With the constructor's margins, contents of 100 by 50 need 104 by 73; the larger of this and
    // the strip's size is taken in each direction.
    const QMargins m = contentsMargins();
    return strip.expandedTo(contents + QSize(m.left() + m.right(), m.top() + m.bottom()));
}
