/*
 * A plain text editor widget that lays out, paints and edits lines in a fixed font by itself.
 * Keys, mouse and input method are turned into positions of line and column; changes go through
 * the buffer, whose splice callback keeps marks and widths in step, and end in setCaret(), which
 * scrolls, repaints and reports a new caret line. The selection is whatever lies between anchor_
 * and caret_, in either order. The vertical scroll bar counts lines and the horizontal one pixels,
 * which the conversions between points and positions depend on. Painting uses the same character
 * advances as hit testing, so the caret lands where the text is drawn.
 */
#include "editor/source_view.h"

#include "document/skin_text.h"
#include "editor/editor_texts.h"
#include "editor/source_gutter.h"

#include <cmath>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace {

// Tabs stop every four columns: the skin file's own layout lines its values
// up so.
constexpr int kTabColumns = 4;

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// `amount` of the way from `base` to `over`: the bands behind lines stay
// faint, in the palette's own colours.
QColor tint(const QColor& base, const QColor& over, qreal amount) {
    // Each channel is mixed on its own: from 1.0 towards 0.0 with an amount of 0.16 gives 0.84.
    return QColor::fromRgbF(float(base.redF() + (over.redF() - base.redF()) * amount),
                            float(base.greenF() + (over.greenF() - base.greenF()) * amount),
                            float(base.blueF() + (over.blueF() - base.blueF()) * amount));
}

} // namespace

SourceView::SourceView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("txtSource"));
    setAccessibleName(EditorTexts::kSourceTitle);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // Created before setFont(), whose change event can lead through updateMetrics() to measuring
    // the gutter.
    gutter_ = new SourceGutter(*this);
    font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setFont(font_);
    // Marks move along with the lines they stand beside, and only the lines a change brought in
    // are measured.
    buffer_.onSplice = [this](const SourceBuffer::Splice& s) {
        marks_.splice(s);
        measureLines(s.first, s.added, false);
    };
    verticalScrollBar()->setSingleStep(1);
    updateMetrics();
}

SourceView::~SourceView() = default;

QWidget* SourceView::gutter() const {
    return gutter_;
}

// Line height and ascent are rounded up to whole pixels, so lines start on pixel rows and do not
// overlap. The widths of the first 128 characters are kept in a table because advance() asks for
// one per character. The tab width comes from the space's entry, so the table has to be filled
// first.
void SourceView::updateMetrics() {
    const QFontMetricsF fm(font_, viewport());
    lineHeight_ = int(std::ceil(fm.lineSpacing()));
    ascent_ = int(std::ceil(fm.ascent()));
    for (int c = 0; c < 128; ++c)
        asciiWidth_[std::size_t(c)] = fm.horizontalAdvance(QChar(c));
    tabWidth_ = asciiWidth_[' '] * kTabColumns;
    colours_ = SourceHighlight::coloursFor(palette());
    measureLines(0, buffer_.lineCount(), true);
}

// With `all` the widest line is found afresh; otherwise the given lines can only raise it.
// Deleting the longest line therefore leaves the scroll range as it was until the next full pass.
void SourceView::measureLines(int first, int count, bool all) {
    // The width of the widest line, for the horizontal scroll bar, counted
    // in columns of the fixed font: the lines are not laid out for it.
    int widest = all ? 0 : widestColumns_;
    for (int i = first; i < first + count; ++i) {
        int columns = 0;
        // A tab moves on to the next multiple of four: from column 5 to 8, and from column 4 also
        // to 8.
        for (const QChar c : buffer_.line(i))
            columns = c == u'\t' ? (columns / kTabColumns + 1) * kTabColumns : columns + 1;
        widest = std::max(widest, columns);
    }
    // Stored before the margins are set, since those can resize the viewport, and the resize works
    // out the scroll bars from this value.
    widestColumns_ = widest;
    // The gutter's width is asked for by line count, so it is set again whenever lines are
    // measured.
    const int gutterWidth = gutter_->widthFor(buffer_.lineCount());
    setViewportMargins(gutterWidth, 0, 0, 0);
    const QRect r = contentsRect();
    gutter_->setGeometry(r.left(), r.top(), gutterWidth, viewport()->height());
    updateScrollBars();
}

void SourceView::setText(QStringList lines) {
    // The scroll position is read before the ranges change, since a shorter range would cut it
    // down, and put back once the new ranges are known. The user's place survives as far as the
    // new text allows.
    const int top = firstVisibleLine();
    const int hScroll = horizontalScrollBar()->value();
    buffer_.setLines(std::move(lines));
    // The change marks belong to the old lines.
    marks_.change.clear();
    // The new text may be shorter. The caret is set directly, so caretLineChanged is not emitted
    // even if the clamp takes it to another line.
    caret_ = buffer_.clamp(caret_);
    anchor_ = buffer_.clamp(anchor_);
    setModified(false);
    measureLines(0, buffer_.lineCount(), true);
    verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(hScroll);
    viewport()->update();
    gutter_->update();
}

QString SourceView::text() const {
    return buffer_.lines().join(SkinText::kLineEnd);
}

// Built on demand and kept until the buffer's revision differs, as painting asks for it once per
// line. The outline refers to the buffer's own list, so a reference to it must not be kept across
// an edit.
const SourceOutline& SourceView::outline() const {
    if (!outline_ || outlineRevision_ != buffer_.revision()) {
        outline_ = std::make_unique<SourceOutline>(buffer_.lines());
        outlineRevision_ = buffer_.revision();
    }
    return *outline_;
}

void SourceView::marksChanged() {
    gutter_->update();
    viewport()->update();
}

void SourceView::setFollowedLine(int line) {
    if (line == followedLine_)
        return;
    followedLine_ = line;
    // Scrolls only when the line is outside the lines that show whole, so moving between nearby
    // controls does not make the text jump. A line of -1 just removes the band.
    if (line >= 0 && (line < firstVisibleLine() || line >= firstVisibleLine() + visibleLineCount()))
        scrollToLine(line);
    viewport()->update();
}

void SourceView::scrollToLine(int line) {
    // Into the middle, so the lines around it show too.
    verticalScrollBar()->setValue(line - visibleLineCount() / 2);
}

int SourceView::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

// Counts whole lines only: 605 pixels at 20 a line give 30. At least one is reported, so paging
// still moves in a very low pane.
int SourceView::visibleLineCount() const {
    return std::max(1, viewport()->height() / lineHeight_);
}

QRect SourceView::lineRect(int line) const {
    return {0, (line - firstVisibleLine()) * lineHeight_, viewport()->width(), lineHeight_};
}

QSize SourceView::sizeHint() const {
    // Room for the widest entry lines of a skin.
    return {gutter_->widthFor(buffer_.lineCount()) + int(asciiWidth_['0'] * 64), lineHeight_ * 30};
}

QSize SourceView::minimumSizeHint() const {
    return {gutter_->widthFor(buffer_.lineCount()) + int(asciiWidth_['0'] * 24), lineHeight_ * 6};
}

void SourceView::updateScrollBars() {
    QScrollBar* v = verticalScrollBar();
    const int visible = visibleLineCount();
    v->setRange(0, std::max(0, buffer_.lineCount() - visible));
    v->setPageStep(visible);
    QScrollBar* h = horizontalScrollBar();
    // Columns times the width of a digit, plus the padding on both sides. This is an estimate for
    // the bar only; positions are taken from xOf().
    const int content = int(std::ceil(widestColumns_ * asciiWidth_['0'])) + 2 * kPadding;
    h->setRange(0, std::max(0, content - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(int(asciiWidth_['0'] * 4));
}

void SourceView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    const QRect r = contentsRect();
    // The gutter stands in the viewport's margin, outside any layout, so it has to be given its
    // height by hand.
    gutter_->setGeometry(r.left(), r.top(), gutter_->widthFor(buffer_.lineCount()),
                         viewport()->height());
    updateScrollBars();
}

// The two bars count in different units, so nothing is shifted by the amounts passed in; both
// widgets are painted again from the bars' values.
void SourceView::scrollContentsBy(int, int) {
    viewport()->update();
    gutter_->update();
}

void SourceView::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange ||
        e->type() == QEvent::StyleChange) {
        // Takes over the widget's present font, so one set from outside is measured and painted
        // with as well.
        font_ = font();
        updateMetrics();
    }
}

// ---- Positions ----

qreal SourceView::advance(qreal x, QChar c) const {
    // x counts from the start of the line, not of the viewport, so tab stops do not shift with
    // scrolling. With tabs 32 wide, 40 goes to 64, and 64 to 96. The small addend is for sums that
    // end a hair under a stop: they would otherwise go to that same stop, leaving a tab with next
    // to no width.
    if (c == u'\t')
        return (std::floor(x / tabWidth_ + 1e-9) + 1) * tabWidth_;
    if (c.unicode() < 128)
        return x + asciiWidth_[c.unicode()];
    return x + QFontMetricsF(font_).horizontalAdvance(c);
}

// A column past the end of the line gives the x of its end.
qreal SourceView::xOf(const QString& line, int column) const {
    qreal x = 0;
    const int n = std::min(column, int(line.size()));
    for (int i = 0; i < n; ++i)
        x = advance(x, line[i]);
    return x;
}

// Picks the nearest gap between characters, so a click on the right half of one lands behind it:
// with characters 8 wide, x 3 gives column 0 and x 5 gives column 1. An x left of the text gives
// 0, one past it the line's length.
int SourceView::columnAt(const QString& line, qreal x) const {
    qreal at = 0;
    for (int i = 0; i < line.size(); ++i) {
        const qreal next = advance(at, line[i]);
        if (x < (at + next) / 2)
            return i;
        at = next;
    }
    return int(line.size());
}

// Points outside the viewport are allowed and matter for dragging. Rounding down makes y -5 the
// line above the top one, where integer division would give the top line itself. The result is
// held within the text.
TextPosition SourceView::positionAt(QPoint point) const {
    const int line =
        std::clamp(firstVisibleLine() + int(std::floor(double(point.y()) / lineHeight_)), 0,
                   buffer_.lineCount() - 1);
    const qreal x = point.x() + horizontalScrollBar()->value() - kPadding;
    return {line, columnAt(buffer_.line(line), x)};
}

// Passes over separators first and then over the word before them: in "foo, bar" column 5 goes to
// 0. From column 0 it goes to the end of the line above.
TextPosition SourceView::wordLeft(TextPosition p) const {
    if (p.column == 0)
        return p.line > 0 ? TextPosition{p.line - 1, int(buffer_.line(p.line - 1).size())} : p;
    const QString& line = buffer_.line(p.line);
    int i = p.column;
    while (i > 0 && !isWordCharacter(line[i - 1]))
        --i;
    while (i > 0 && isWordCharacter(line[i - 1]))
        --i;
    return {p.line, i};
}

// Passes over the rest of the word and then over what separates it from the next: in "foo, bar"
// column 0 goes to 5. From the end of a line it goes to the start of the next.
TextPosition SourceView::wordRight(TextPosition p) const {
    const QString& line = buffer_.line(p.line);
    if (p.column >= line.size())
        return p.line + 1 < buffer_.lineCount() ? TextPosition{p.line + 1, 0} : p;
    int i = p.column;
    while (i < line.size() && isWordCharacter(line[i]))
        ++i;
    while (i < line.size() && !isWordCharacter(line[i]))
        ++i;
    return {p.line, i};
}

void SourceView::setCaret(TextPosition p, bool select) {
    const int oldLine = caret_.line;
    caret_ = buffer_.clamp(p);
    // Leaving the anchor behind is what makes or extends a selection.
    if (!select)
        anchor_ = caret_;
    ensureVisible(caret_);
    restartBlink();
    viewport()->update();
    gutter_->update();
    // Emitted last, when caret, anchor and scroll position are settled, since a listener may read
    // them or move on from here.
    if (caret_.line != oldLine)
        emit caretLineChanged(caret_.line);
}

void SourceView::ensureVisible(TextPosition p) {
    QScrollBar* v = verticalScrollBar();
    if (p.line < v->value())
        v->setValue(p.line);
    else if (p.line >= v->value() + visibleLineCount())
        v->setValue(p.line - visibleLineCount() + 1);
    QScrollBar* h = horizontalScrollBar();
    const int x = int(xOf(buffer_.line(p.line), p.column)) + kPadding;
    const int margin = int(asciiWidth_['0'] * 4);
    if (x - margin < h->value())
        h->setValue(std::max(0, x - margin));
    else if (x + margin > h->value() + viewport()->width())
        h->setValue(x + margin - viewport()->width());
}

// ---- Painting ----

void SourceView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setFont(font_);
    const QPalette& pal = palette();
    p.fillRect(viewport()->rect(), pal.color(QPalette::Base));
    const int first = firstVisibleLine();
    // One line more than fits whole, for the one cut off at the bottom edge.
    const int last = std::min(buffer_.lineCount(), first + visibleLineCount() + 1);
    for (int line = first; line < last; ++line)
        paintLine(p, line, (line - first) * lineHeight_);
}

// Painted in layers, each over the one before: band, text, selection, caret.
void SourceView::paintLine(QPainter& p, int line, int y) const {
    const QPalette& pal = palette();
    const QString& text = buffer_.line(line);
    const qreal left = kPadding - horizontalScrollBar()->value();
    const QRect band(0, y, viewport()->width(), lineHeight_);
    const QColor base = pal.color(QPalette::Base);
    // A line gets one band at most, so the order decides: a line that failed to read outranks the
    // followed line, and that one the caret's line.
    if (line == marks_.failedLine)
        p.fillRect(band, tint(base, QColor(0xd0, 0x30, 0x2f), 0.16));
    else if (line == followedLine_)
        p.fillRect(band, tint(base, pal.color(QPalette::Highlight), 0.22));
    else if (line == caret_.line && hasFocus())
        p.fillRect(band, tint(base, pal.color(QPalette::Text), 0.05));

    // The text, span by span; characters outside every span are plain.
    const SourceOutline& o = outline();
    const std::vector<SourceHighlight::Span> spans =
        SourceHighlight::spansOf(text, o.kindOf(line), o.keyAt(line));
    const int baseline = y + ascent_;
    const auto draw = [&](int from, int to, const QColor& colour) {
        p.setPen(colour);
        // Tabs are gaps: each run between them is drawn at its own place.
        int start = from;
        // The loop runs one past the last character so that the final run is drawn too; the end is
        // tested first, so text[i] is not read there.
        for (int i = from; i <= to; ++i) {
            if (i == to || text[i] == u'\t') {
                if (i > start)
                    p.drawText(QPointF(left + xOf(text, start), baseline),
                               text.mid(start, i - start));
                start = i + 1;
            }
        }
    };
    // The end of what has been drawn so far. The gaps between spans and the rest of the line are
    // filled from it, which relies on the spans coming in rising order.
    int at = 0;
    for (const SourceHighlight::Span& s : spans) {
        if (s.start > at)
            draw(at, s.start, colours_.plain);
        if (s.style == SourceHighlight::Style::Colour) {
            const qreal x0 = left + xOf(text, s.start);
            const qreal x1 = left + xOf(text, s.start + s.length);
            // The chip reaches two pixels past the text on both sides and is painted before it, so
            // the value stays readable on top in a colour chosen for that background.
            const QRectF chip(x0 - 2, y + 1, x1 - x0 + 4, lineHeight_ - 2);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(tint(s.colour, pal.color(QPalette::Text), 0.35), 1));
            p.setBrush(s.colour);
            p.drawRoundedRect(chip, 3, 3);
            // Switched off again, so that the plain fills which follow keep sharp edges.
            p.setRenderHint(QPainter::Antialiasing, false);
            draw(s.start, s.start + s.length, colours_.textOn(s.colour));
        } else {
            draw(s.start, s.start + s.length, colours_.of(s.style));
        }
        at = s.start + s.length;
    }
    if (at < text.size())
        draw(at, int(text.size()), colours_.plain);

    // The selection over it, its text in the highlight's own colour.
    TextPosition from = std::min(anchor_, caret_);
    TextPosition to = std::max(anchor_, caret_);
    if (from != to && line >= from.line && line <= to.line) {
        const qreal x0 = line == from.line ? left + xOf(text, from.column) : left;
        const qreal x1 = line == to.line ? left + xOf(text, to.column)
                                         : left + xOf(text, int(text.size())) + asciiWidth_[' '];
        const QRectF selected(x0, y, std::max<qreal>(x1 - x0, 0), lineHeight_);
        p.fillRect(selected, pal.color(QPalette::Highlight));
        p.save();
        p.setClipRect(selected);
        // The whole line is drawn again under the clip, so the selected characters sit exactly
        // over those beneath and one cut by an edge changes colour only inside it.
        draw(0, int(text.size()), pal.color(QPalette::HighlightedText));
        p.restore();
    }

    if (line == caret_.line && hasFocus() && caretShown_) {
        const qreal x = left + xOf(text, caret_.column);
        p.fillRect(QRectF(x, y, 2, lineHeight_), pal.color(QPalette::Text));
    }
}

// The caret shows at once after a move, then changes every half flash time. A flash time of 0 or
// less, or no focus, stops the timer with the caret left on; paintLine tests the focus itself.
void SourceView::restartBlink() {
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0 && hasFocus())
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void SourceView::timerEvent(QTimerEvent* e) {
    if (e->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        // Only the caret's line is painted again, as nothing else changes with a blink.
        viewport()->update(lineRect(caret_.line));
        return;
    }
    if (e->timerId() == dragScroll_.timerId()) {
        // Dragging past the edge scrolls on.
        setCaret(positionAt(dragPoint_), true);
        return;
    }
    QAbstractScrollArea::timerEvent(e);
}

void SourceView::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    restartBlink();
    // The caret and the band of its line are painted only with the focus.
    viewport()->update();
}

void SourceView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    blink_.stop();
    viewport()->update();
}

// ---- Editing ----

void SourceView::setModified(bool modified) {
    // Signals only a real change, so a run of typing reports once.
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

// Typing, pasting and deleting all come through here: the text takes the place of the selection,
// an empty selection makes it a plain insertion, and an empty text a deletion. The buffer changes
// first because setCaret clamps against it, and edited() comes last, with the view already
// settled.
void SourceView::insert(const QString& text, bool typing) {
    const TextPosition end = buffer_.replace(anchor_, caret_, text, typing);
    wantedX_ = -1;
    setModified(true);
    setCaret(end);
    emit edited();
}

// Without a selection one is made from `other` to the caret and then removed. At either end of the
// text the two are the same position, so nothing is changed and nothing counts as modified.
void SourceView::removeSelectionOr(TextPosition other) {
    if (!hasSelection())
        anchor_ = buffer_.clamp(other);
    if (anchor_ != caret_)
        insert(QString());
}

void SourceView::undo() {
    if (!buffer_.canUndo())
        return;
    const TextPosition at = buffer_.undo();
    // Undone back to the document's text, nothing is typed any more.
    setModified(!buffer_.atStart());
    setCaret(at);
    emit edited();
}

void SourceView::redo() {
    if (!buffer_.canRedo())
        return;
    const TextPosition at = buffer_.redo();
    setModified(true);
    setCaret(at);
    emit edited();
}

void SourceView::copy() {
    if (hasSelection())
        QApplication::clipboard()->setText(buffer_.text(anchor_, caret_));
}

void SourceView::cut() {
    if (!hasSelection())
        return;
    copy();
    insert(QString());
}

void SourceView::paste() {
    const QString text = QApplication::clipboard()->text();
    // Inserting an empty text would delete the selection.
    if (!text.isEmpty())
        insert(text);
}

void SourceView::selectAll() {
    // Set before the caret, which leaves the anchor alone when selecting.
    anchor_ = {0, 0};
    setCaret(buffer_.end(), true);
}

namespace {

using K = QKeySequence;

// A character to write: printable, without Ctrl or Alt.
bool isText(QKeyEvent* e) {
    return !e->text().isEmpty() && e->text().front().isPrint() &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool isReturn(QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

} // namespace

// The caret moves that the key table in moveOf() names and moved() works out; a new one needs an
// entry in both.
enum class SourceView::Move : int {
    NextChar,
    PreviousChar,
    NextWord,
    PreviousWord,
    NextLine,
    PreviousLine,
    NextPage,
    PreviousPage,
    StartOfLine,
    EndOfLine,
    StartOfDocument,
    EndOfDocument,
};

// Ties a move to its two standard keys. Which of them matched tells handleMove whether the
// selection is extended.
struct SourceView::MoveKeys {
    Move move;
    K::StandardKey plain;
    K::StandardKey selecting;
};

// The table is static, so the pointer returned stays valid; nullptr means the key is no move.
// Matching by standard key follows the platform's own bindings.
const SourceView::MoveKeys* SourceView::moveOf(QKeyEvent* e) {
    static constexpr MoveKeys keys[] = {
        {Move::NextChar, K::MoveToNextChar, K::SelectNextChar},
        {Move::PreviousChar, K::MoveToPreviousChar, K::SelectPreviousChar},
        {Move::NextWord, K::MoveToNextWord, K::SelectNextWord},
        {Move::PreviousWord, K::MoveToPreviousWord, K::SelectPreviousWord},
        {Move::NextLine, K::MoveToNextLine, K::SelectNextLine},
        {Move::PreviousLine, K::MoveToPreviousLine, K::SelectPreviousLine},
        {Move::NextPage, K::MoveToNextPage, K::SelectNextPage},
        {Move::PreviousPage, K::MoveToPreviousPage, K::SelectPreviousPage},
        {Move::StartOfLine, K::MoveToStartOfLine, K::SelectStartOfLine},
        {Move::EndOfLine, K::MoveToEndOfLine, K::SelectEndOfLine},
        {Move::StartOfDocument, K::MoveToStartOfDocument, K::SelectStartOfDocument},
        {Move::EndOfDocument, K::MoveToEndOfDocument, K::SelectEndOfDocument},
    };
    for (const MoveKeys& m : keys)
        if (e->matches(m.plain) || e->matches(m.selecting))
            return &m;
    return nullptr;
}

// Ties a key to a member without arguments, which finds what to work on in the caret and the
// anchor. The entry for Backspace is returned by its key code, so its standard key is not
// compared.
struct SourceView::EditKey {
    K::StandardKey key;
    void (SourceView::*run)();
};

const SourceView::EditKey* SourceView::editKeyOf(QKeyEvent* e) {
    static constexpr EditKey keys[] = {
        {K::Undo, &SourceView::undo},
        {K::Redo, &SourceView::redo},
        {K::SelectAll, &SourceView::selectAll},
        {K::Copy, &SourceView::copy},
        {K::Cut, &SourceView::cut},
        {K::Paste, &SourceView::paste},
        {K::Delete, &SourceView::deleteNext},
        {K::DeleteEndOfWord, &SourceView::deleteNextWord},
        {K::DeleteStartOfWord, &SourceView::deletePreviousWord},
    };
    for (const EditKey& k : keys)
        if (e->matches(k.key))
            return &k;
    // Backspace is no standard key on every desktop: the key itself, with
    // Shift or without.
    static constexpr EditKey backspace{K::UnknownKey, &SourceView::deletePrevious};
    if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier))
        return &backspace;
    return nullptr;
}

// Only works out where the caret would go, so deleting can use it too. Its one side effect is
// wantedX_, set by moves up and down.
TextPosition SourceView::moved(Move move) {
    const TextPosition c = caret_;
    const auto lineStep = [this, c](int lines) {
        // Negative means that no x is remembered. A run of moves up or down aims at the x it
        // started from: from column 20 across a line of 5 characters the caret stops at column 5,
        // then returns to column 20 on the next long line.
        if (wantedX_ < 0)
            wantedX_ = xOf(buffer_.line(c.line), c.column);
        // A page past either end stops at the first or last line.
        const int line = std::clamp(c.line + lines, 0, buffer_.lineCount() - 1);
        return TextPosition{line, columnAt(buffer_.line(line), wantedX_)};
    };
    const int lineLength = int(buffer_.line(c.line).size());
    switch (move) {
    case Move::NextChar:
        return c.column < lineLength              ? TextPosition{c.line, c.column + 1}
               : c.line + 1 < buffer_.lineCount() ? TextPosition{c.line + 1, 0}
                                                  : c;
    case Move::PreviousChar:
        return c.column > 0 ? TextPosition{c.line, c.column - 1}
               : c.line > 0 ? TextPosition{c.line - 1, int(buffer_.line(c.line - 1).size())}
                            : c;
    case Move::NextWord:
        return wordRight(c);
    case Move::PreviousWord:
        return wordLeft(c);
    case Move::NextLine:
        return lineStep(1);
    case Move::PreviousLine:
        return lineStep(-1);
    case Move::NextPage:
        return lineStep(visibleLineCount());
    case Move::PreviousPage:
        return lineStep(-visibleLineCount());
    case Move::StartOfLine:
        return {c.line, 0};
    case Move::EndOfLine:
        return {c.line, lineLength};
    case Move::StartOfDocument:
        return {};
    case Move::EndOfDocument:
        return buffer_.end();
    }
    return c;
}

bool SourceView::handleMove(QKeyEvent* e) {
    const MoveKeys* m = moveOf(e);
    if (m == nullptr)
        return false;
    const bool select = e->matches(m->selecting);
    const bool upOrDown = m->move == Move::NextLine || m->move == Move::PreviousLine ||
                          m->move == Move::NextPage || m->move == Move::PreviousPage;
    TextPosition to;
    // Left and Right end a selection at its own end.
    if (hasSelection() && !select && m->move == Move::NextChar)
        to = std::max(anchor_, caret_);
    else if (hasSelection() && !select && m->move == Move::PreviousChar)
        to = std::min(anchor_, caret_);
    else
        to = moved(m->move);
    // Read after moved(), which may just have set it. Any move other than up or down forgets it,
    // so the next vertical run starts from the new column.
    const qreal keptX = wantedX_;
    setCaret(to, select);
    wantedX_ = upOrDown ? keptX : -1;
    return true;
}

// At the end of a line the next position is the start of the following one, so the line break goes
// and the two lines join.
void SourceView::deleteNext() {
    removeSelectionOr(moved(Move::NextChar));
}

void SourceView::deletePrevious() {
    removeSelectionOr(moved(Move::PreviousChar));
}

// Takes the separators after the word as well: at the start of "foo bar" it removes "foo" and the
// blank.
void SourceView::deleteNextWord() {
    removeSelectionOr(wordRight(caret_));
}

void SourceView::deletePreviousWord() {
    removeSelectionOr(wordLeft(caret_));
}

// The order of the tests matters: Return with Ctrl is looked at before plain Return. Escape counts
// only with something typed; otherwise the key is not handled and goes on to the base class.
bool SourceView::handleEdit(QKeyEvent* e) {
    if (const EditKey* k = editKeyOf(e)) {
        (this->*k->run)();
    } else if (isReturn(e) && (e->modifiers() & Qt::ControlModifier)) {
        emit applyRequested();
    } else if (isReturn(e)) {
        insert(QStringLiteral("\n"));
    } else if (e->key() == Qt::Key_Escape && modified_) {
        emit revertRequested();
    } else if (e->key() == Qt::Key_Tab && e->modifiers() == Qt::NoModifier) {
        insert(QStringLiteral("\t"), true);
    } else if (isText(e)) {
        insert(e->text(), true);
    } else {
        return false;
    }
    return true;
}

// Claims keys which the window might use as shortcuts. It has to cover what handleMove and
// handleEdit act on, or a window's shortcut with the same key would win.
bool SourceView::takesShortcut(QKeyEvent* e) const {
    // The window's Undo and Redo go to the skin unless there is typing to
    // take back here.
    if (e->matches(K::Undo))
        return buffer_.canUndo();
    if (e->matches(K::Redo))
        return buffer_.canRedo();
    if (e->key() == Qt::Key_Escape)
        return modified_;
    return moveOf(e) != nullptr || editKeyOf(e) != nullptr || isReturn(e) || isText(e);
}

bool SourceView::event(QEvent* e) {
    // Accepting the override makes Qt send the key here as an ordinary key press instead of
    // triggering the shortcut.
    if (e->type() == QEvent::ShortcutOverride && takesShortcut(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    // Tab writes a tab; Ctrl+Tab and Shift+Tab leave the text.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Caught here because QWidget::event would use Tab to move the focus before keyPressEvent
        // saw it.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            keyPressEvent(key);
            return true;
        }
        if ((key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) ||
            key->key() == Qt::Key_Backtab) {
            focusNextPrevChild(key->key() != Qt::Key_Backtab);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void SourceView::keyPressEvent(QKeyEvent* e) {
    if (handleMove(e) || handleEdit(e)) {
        e->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void SourceView::inputMethodEvent(QInputMethodEvent* e) {
    // Text enters the buffer only once the input method commits it.
    if (!e->commitString().isEmpty())
        insert(e->commitString(), true);
    e->accept();
}

// Tells the input method where the caret is. The surrounding text is the caret's line alone, so
// the cursor position is the column within that line; the two answers must keep to the same text.
QVariant SourceView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle: {
        const QRect r = lineRect(caret_.line);
        const int x = int(xOf(buffer_.line(caret_.line), caret_.column)) + kPadding -
                      horizontalScrollBar()->value();
        return QRect(r.left() + x, r.top(), 1, r.height());
    }
    case Qt::ImCursorPosition:
        return caret_.column;
    case Qt::ImSurroundingText:
        return buffer_.line(caret_.line);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---- Mouse ----

void SourceView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    // A double click comes after a press, so the flag it sets lasts through the drag that follows
    // and ends with the next press.
    selectingWords_ = false;
    wantedX_ = -1;
    setCaret(positionAt(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
}

void SourceView::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton))
        return;
    dragPoint_ = e->position().toPoint();
    TextPosition to = positionAt(dragPoint_);
    // The selection grows by words away from the anchor: back to the start of a word when dragging
    // before it, forward past one when dragging after it.
    if (selectingWords_)
        to = to < anchor_ ? wordLeft(to) : wordRight(to);
    setCaret(to, true);
    // Scrolling goes on by timer only while the pointer is outside. A timer already running is
    // left alone, since starting it again on every move would put off its tick.
    if (viewport()->rect().contains(dragPoint_))
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start(50, this);
}

void SourceView::mouseReleaseEvent(QMouseEvent*) {
    dragScroll_.stop();
}

void SourceView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const TextPosition at = positionAt(e->position().toPoint());
    const QString& line = buffer_.line(at.line);
    // Grows both ways from the clicked gap: in "size=40" a click between 4 and 0 selects columns 5
    // to 7. With no word character on either side the selection stays empty.
    int start = at.column;
    int end = at.column;
    while (start > 0 && isWordCharacter(line[start - 1]))
        --start;
    while (end < line.size() && isWordCharacter(line[end]))
        ++end;
    anchor_ = {at.line, start};
    selectingWords_ = true;
    setCaret({at.line, end}, true);
}

void SourceView::contextMenuEvent(QContextMenuEvent* e) {
    // A right click leaves the caret where it was, so the line comes from the pointer; a menu
    // opened from the keyboard uses the caret's line. The action keeps its own copy of the number.
    const int line = e->reason() == QContextMenuEvent::Mouse
                         ? positionAt(viewport()->mapFrom(this, e->pos())).line
                         : caret_.line;
    QMenu menu(this);
    menu.addAction(EditorTexts::kSourceGoToControl, this,
                   [this, line] { emit goToLineRequested(line); });
    menu.addSeparator();
    QAction* undoAction = menu.addAction(EditorTexts::kSourceUndoTyping, this, [this] { undo(); });
    // The actions are enabled as things stand when the menu opens, which is enough because it is
    // built anew each time.
    undoAction->setEnabled(buffer_.canUndo());
    QAction* redoAction = menu.addAction(EditorTexts::kSourceRedoTyping, this, [this] { redo(); });
    redoAction->setEnabled(buffer_.canRedo());
    menu.addSeparator();
    menu.addAction(EditorTexts::kSourceCut, this, [this] { cut(); })->setEnabled(hasSelection());
    menu.addAction(EditorTexts::kSourceCopy, this, [this] { copy(); })->setEnabled(hasSelection());
    menu.addAction(EditorTexts::kSourcePaste, this, [this] { paste(); });
    menu.addSeparator();
    menu.addAction(EditorTexts::kSourceSelectAll, this, [this] { selectAll(); });
    menu.exec(e->globalPos());
}
