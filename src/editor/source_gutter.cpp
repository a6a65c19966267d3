/*
 * Paints the margin beside the source lines and answers clicks and tooltips on it. Scroll
 * position, line height, caret and marks are read from the view at each event, so nothing is
 * stored here that could fall out of step. Rows have one fixed height, which lets painting and hit
 * testing convert between a line and a y position by plain arithmetic.
 */
#include "editor/source_gutter.h"

#include "editor/editor_texts.h"
#include "editor/source_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

// Left to right: a dot for a finding, the number, the change bar.
constexpr int kDotSpace = 14;
constexpr int kBarSpace = 7;
constexpr int kNumberGap = 6;

const QColor kChanged(0x3b, 0x7d, 0xd8);
const QColor kGone(0xc0, 0x39, 0x2b);
const QColor kError(0xd0, 0x30, 0x2f);
const QColor kWarning(0xe0, 0x9a, 0x00);

} // namespace

SourceGutter::SourceGutter(SourceView& view) : QWidget(&view), view_(view) {
    setObjectName(QStringLiteral("picSourceMargin"));
    setCursor(Qt::PointingHandCursor);
}

// Leaves room for at least three digits, so the margin keeps its width up to 999 lines and widens
// at 1000.
int SourceGutter::widthFor(int lineCount) const {
    const int digits = int(QString::number(std::max(lineCount, 999)).size());
    return kDotSpace + view_.fontMetrics().horizontalAdvance(u'9') * digits + kNumberGap +
           kBarSpace;
}

int SourceGutter::lineAt(int y) const {
    const int line = view_.firstVisibleLine() + y / view_.lineHeight();
    return line < view_.buffer().lineCount() ? line : -1;
}

void SourceGutter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = view_.palette();
    p.fillRect(rect(), pal.color(QPalette::Window));
    p.setFont(view_.font_);
    p.setRenderHint(QPainter::Antialiasing);
    const SourceMarks& marks = view_.marks();
    const int h = view_.lineHeight();
    const int numberRight = width() - kBarSpace - kNumberGap / 2;
    const int first = view_.firstVisibleLine();
    // One row more than the visible count covers a line cut off at the bottom edge.
    const int last = std::min(view_.buffer().lineCount(), first + view_.visibleLineCount() + 1);
    for (int line = first; line < last; ++line) {
        const int y = (line - first) * h;
        const bool current = line == view_.caret().line;
        QColor number = pal.color(QPalette::PlaceholderText);
        if (current)
            number = pal.color(QPalette::Text);
        // Tested after the caret's line, so the error colour wins when both are the same line.
        if (line == marks.failedLine)
            number = kError;
        p.setPen(number);
        p.drawText(QRect(0, y, numberRight, h), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(line + 1));

        const SourceMarks::Change change = marks.changeOf(line);
        if (change == SourceMarks::New)
            p.fillRect(QRect(width() - kBarSpace + 1, y, 4, h), kChanged);
        // The notch is centred on the row's top edge, where the missing lines were. Its upper half
        // reaches into the row above, which is already painted because rows go from top to bottom.
        if (change == SourceMarks::GoneBefore) {
            QPainterPath notch;
            notch.moveTo(width() - kBarSpace, y - 4);
            notch.lineTo(width() - 1, y);
            notch.lineTo(width() - kBarSpace, y + 4);
            notch.closeSubpath();
            p.fillPath(notch, kGone);
        }

        const auto finding = marks.findings.find(line);
        const bool failed = line == marks.failedLine;
        if (finding != marks.findings.end() || failed) {
            // At most 10 pixels across, less in low rows so that 2 pixels stay free above and
            // below.
            const int d = std::min(h - 4, 10);
            const QRectF dot(2, y + (h - d) / 2.0, d, d);
            p.setPen(Qt::NoPen);
            // `failed` must be tested first: a refused line may have no finding, and then the
            // iterator is the map's end.
            p.setBrush(failed || finding->second.error ? kError : kWarning);
            p.drawEllipse(dot);
            // A white stroke and a point below it form an exclamation mark on the dot.
            p.setPen(QPen(Qt::white, 1.5));
            p.drawLine(QPointF(dot.center().x(), dot.top() + 2),
                       QPointF(dot.center().x(), dot.bottom() - 4));
            p.drawPoint(QPointF(dot.center().x(), dot.bottom() - 2));
        }
    }
}

void SourceGutter::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    if (const int line = lineAt(int(e->position().y())); line >= 0)
        emit view_.goToLineRequested(line);
}

bool SourceGutter::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    auto* help = static_cast<QHelpEvent*>(e);
    const int line = lineAt(help->pos().y());
    const SourceMarks& marks = view_.marks();
    QStringList tips;
    // Without the check for 0, a pointer below the text would match: lineAt() gives -1 there, and
    // failedLine is -1 when no line was refused.
    if (line >= 0 && line == marks.failedLine)
        tips << marks.failedReason;
    if (const auto f = marks.findings.find(line); f != marks.findings.end())
        tips << f->second.text;
    if (line >= 0 && marks.changeOf(line) != SourceMarks::Kept)
        tips << (marks.changeOf(line) == SourceMarks::New ? EditorTexts::kSourceLineChanged
                                                          : EditorTexts::kSourceLinesGone);
    // An earlier tooltip is taken away when the line under the pointer has nothing to tell.
    if (tips.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tips.join(u'\n'), this);
    return true;
}
