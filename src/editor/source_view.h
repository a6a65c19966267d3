#pragma once

#include "editor/source_buffer.h"
#include "editor/source_highlighter.h"
#include "editor/source_marks.h"
#include "editor/source_outline.h"

#include <array>
#include <memory>
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QFont>

class SourceGutter;

// The text of the Source pane: a plain text editor for a skin's lines, drawn
// line by line from the lines themselves, so that a file of 100,000 lines is
// shown, scrolled and edited as fast as one of a hundred.  Lines are coloured
// by what they are to the device's reader; the margin numbers them and shows
// the marks; one line can stand out as the focused control's.
class SourceView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit SourceView(QWidget* parent = nullptr);
    ~SourceView() override;

    // Shows the document's text: nothing typed, the scroll place and the
    // caret kept where the text still reaches.
    void setText(QStringList lines);
    const SourceBuffer& buffer() const { return buffer_; }
    // The lines joined by CR LF, as a skin file holds them.
    QString text() const;
    // Typed into since setText.
    bool modified() const { return modified_; }

    // What each line is, worked out again once the text has changed.
    const SourceOutline& outline() const;

    SourceMarks& marks() { return marks_; }
    const SourceMarks& marks() const { return marks_; }
    // The marks were changed from outside: draw them again.
    void marksChanged();

    // The line that stands out as the focused control's (-1: none); brought
    // into view when it is out of it.
    void setFollowedLine(int line);
    int followedLine() const { return followedLine_; }

    TextPosition caret() const { return caret_; }
    // Moves the caret, selecting from where it was when `select`.
    void setCaret(TextPosition p, bool select = false);
    bool hasSelection() const { return anchor_ != caret_; }
    int firstVisibleLine() const;
    int visibleLineCount() const;
    // Where line `line` is drawn, in the viewport's coordinates (the
    // margin's too).
    QRect lineRect(int line) const;
    QWidget* gutter() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void caretLineChanged(int line);
    // The author changed the text.
    void edited();
    void modifiedChanged(bool modified);
    // Ctrl+Return and Escape.
    void applyRequested();
    void revertRequested();
    // A click on a line's number, or Go to Control on the context menu.
    void goToLineRequested(int line);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void changeEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class SourceGutter;

    // Editing.
    void insert(const QString& text, bool typing = false);
    void removeSelectionOr(TextPosition other);
    void undo();
    void redo();
    void copy();
    void cut();
    void paste();
    void selectAll();
    void deleteNext();
    void deletePrevious();
    void deleteNextWord();
    void deletePreviousWord();
    // The keys the text takes, which the window's shortcuts leave to it.
    struct EditKey;
    static const EditKey* editKeyOf(QKeyEvent* e);
    bool handleMove(QKeyEvent* e);
    bool handleEdit(QKeyEvent* e);
    bool takesShortcut(QKeyEvent* e) const;
    void setModified(bool modified);

    // The keys that move the caret, each beside the one that selects as it
    // moves.
    enum class Move : int;
    struct MoveKeys;
    static const MoveKeys* moveOf(QKeyEvent* e);
    // Positions.
    TextPosition moved(Move move);
    TextPosition wordLeft(TextPosition p) const;
    TextPosition wordRight(TextPosition p) const;
    TextPosition positionAt(QPoint viewportPoint) const;
    qreal xOf(const QString& line, int column) const;
    int columnAt(const QString& line, qreal x) const;
    qreal advance(qreal x, QChar c) const;
    int lineHeight() const { return lineHeight_; }

    // Looks.
    void updateMetrics();
    // Takes the width of lines [first, first + count) into account (of all
    // the lines when `all`), and lays out the margin and the scroll bars.
    void measureLines(int first, int count, bool all);
    void updateScrollBars();
    void ensureVisible(TextPosition p);
    void scrollToLine(int line);
    void paintLine(QPainter& p, int line, int y) const;
    void restartBlink();

    SourceBuffer buffer_;
    SourceMarks marks_;
    mutable std::unique_ptr<SourceOutline> outline_;
    mutable int outlineRevision_ = -1;
    SourceHighlight::Colours colours_{};
    SourceGutter* gutter_ = nullptr;

    TextPosition caret_;
    TextPosition anchor_;
    // The x the caret keeps going up and down, past shorter lines.
    qreal wantedX_ = -1;
    int followedLine_ = -1;
    bool modified_ = false;
    bool caretShown_ = true;
    bool selectingWords_ = false;
    QBasicTimer blink_;
    QBasicTimer dragScroll_;
    QPoint dragPoint_;

    QFont font_;
    int lineHeight_ = 16;
    int ascent_ = 12;
    qreal tabWidth_ = 64;
    std::array<qreal, 128> asciiWidth_{};
    int widestColumns_ = 0;
    static constexpr int kPadding = 4;
};
