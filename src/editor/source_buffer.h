#pragma once

#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

// A place in the text: a line and a column (characters), both from 0.
struct TextPosition {
    int line = 0;
    int column = 0;
    friend bool operator==(TextPosition a, TextPosition b) {
        return a.line == b.line && a.column == b.column;
    }
    friend bool operator!=(TextPosition a, TextPosition b) { return !(a == b); }
    friend bool operator<(TextPosition a, TextPosition b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    }
};

// The lines of the Source pane as the author edits them, with the undo and
// redo of that typing.  The document is not touched: the pane applies the
// text as a whole when the author asks.
class SourceBuffer {
public:
    // Lines [first, first + removed) were replaced by [first, first + added).
    struct Splice {
        int first;
        int removed;
        int added;
    };

    SourceBuffer() : lines_{QString()} {}

    // Takes a new text: nothing typed, no history.
    void setLines(QStringList lines);
    const QStringList& lines() const { return lines_; }
    int lineCount() const { return int(lines_.size()); }
    const QString& line(int i) const { return lines_[i]; }
    // Counts every change of the text, so that what is worked out from it
    // can tell it is out of date.
    int revision() const { return revision_; }

    // The position within the text nearest to `p`.
    TextPosition clamp(TextPosition p) const;
    TextPosition end() const;
    // The text from `from` to `to` (in either order), lines joined by "\n".
    QString text(TextPosition from, TextPosition to) const;

    // Replaces the text from `from` to `to` by `text` ("\n" or "\r\n"
    // between lines) and returns where the new text ends.  Characters typed
    // one after another on a line are one step of the history.
    TextPosition replace(TextPosition from, TextPosition to, const QString& text,
                         bool typing = false);

    // Every edit since setLines has been undone.
    bool atStart() const { return done_ == 0 && !trimmed_; }
    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < int(history_.size()); }
    // Each returns where the caret goes.
    TextPosition undo();
    TextPosition redo();

    // Told of every change of the lines, so marks on them can move along.
    std::function<void(const Splice&)> onSplice;

private:
    struct Step {
        TextPosition from;
        QString removed;
        QString inserted;
        bool typing;
    };
    TextPosition edit(TextPosition from, TextPosition to, const QString& text);
    static TextPosition endOf(TextPosition from, const QString& text);

    QStringList lines_;
    std::vector<Step> history_;
    int done_ = 0;         // steps of the history in effect
    bool trimmed_ = false; // the oldest steps were let go
    int revision_ = 0;
};
