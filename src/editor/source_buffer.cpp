/*
 * Holds a text as a list of lines that is never empty, with its undo history. Edits, undo and redo
 * all go through edit(), which splices the lines, raises the revision and tells onSplice;
 * setLines() raises the revision without a splice. done_ divides the history: steps before it are
 * in effect, steps from it on can be redone.
 */
#include "editor/source_buffer.h"

#include <algorithm>
#include <utility>

namespace {

// A history long enough for any session of typing, bounded all the same.
constexpr std::size_t kMaxSteps = 1000;

} // namespace

void SourceBuffer::setLines(QStringList lines) {
    lines_ = std::move(lines);
    if (lines_.isEmpty())
        lines_.append(QString());
    history_.clear();
    done_ = 0;
    trimmed_ = false;
    ++revision_;
}

TextPosition SourceBuffer::clamp(TextPosition p) const {
    // The line is settled first because the column's limit is that line's length; a column equal
    // to the length is the place after the last character.
    p.line = std::clamp(p.line, 0, lineCount() - 1);
    p.column = std::clamp(p.column, 0, int(lines_[p.line].size()));
    return p;
}

TextPosition SourceBuffer::end() const {
    return {lineCount() - 1, int(lines_.back().size())};
}

QString SourceBuffer::text(TextPosition from, TextPosition to) const {
    from = clamp(from);
    to = clamp(to);
    if (to < from)
        std::swap(from, to);
    if (from.line == to.line)
        return lines_[from.line].mid(from.column, to.column - from.column);
    QString result = lines_[from.line].mid(from.column);
    for (int i = from.line + 1; i < to.line; ++i)
        result += u'\n' + lines_[i];
    result += u'\n' + lines_[to.line].left(to.column);
    return result;
}

// Works out where `text` ends when put at `from`: "ab" at {2, 5} ends at {2, 7}, "ab\ncde" at {3,
// 3}.
TextPosition SourceBuffer::endOf(TextPosition from, const QString& text) {
    const qsizetype lastBreak = text.lastIndexOf(u'\n');
    if (lastBreak < 0)
        return {from.line, from.column + int(text.size())};
    return {from.line + int(text.count(u'\n')), int(text.size() - lastBreak - 1)};
}

TextPosition SourceBuffer::edit(TextPosition from, TextPosition to, const QString& text) {
    const QString head = lines_[from.line].left(from.column);
    const QString tail = lines_[to.line].mid(to.column);
    QStringList added = text.split(u'\n');
    const int lastAdded = int(added.size()) - 1;
    // Taken before head and tail are joined on, which would lengthen the last added line.
    const TextPosition end{from.line + lastAdded,
                           int(added.back().size()) + (lastAdded == 0 ? from.column : 0)};
    added.front().prepend(head);
    added.back().append(tail);
    const int removed = to.line - from.line + 1;
    // The lines in place are written over; only the difference is moved.
    const int kept = std::min(removed, int(added.size()));
    for (int i = 0; i < kept; ++i)
        lines_[from.line + i] = std::move(added[i]);
    if (removed > kept)
        lines_.remove(from.line + kept, removed - kept);
    if (int(added.size()) > kept) {
        lines_.insert(from.line + kept, added.size() - kept, QString());
        for (int i = kept; i < int(added.size()); ++i)
            lines_[from.line + i] = std::move(added[i]);
    }
    ++revision_;
    // Called last, so that the listener sees the new lines and revision.
    if (onSplice)
        onSplice({from.line, removed, int(added.size())});
    return end;
}

TextPosition SourceBuffer::replace(TextPosition from, TextPosition to, const QString& text,
                                   bool typing) {
    from = clamp(from);
    to = clamp(to);
    if (to < from)
        std::swap(from, to);
    QString inserted = text;
    inserted.remove(u'\r');
    // Read before the edit, as undo needs the text that is about to go.
    const QString removed = this->text(from, to);
    if (removed.isEmpty() && inserted.isEmpty())
        return from;
    const TextPosition end = edit(from, to, inserted);

    // A new edit drops the undone steps, so redo has nothing left.
    history_.resize(std::size_t(done_));
    // A run of characters typed one after another, up to a blank, is one
    // step, as in any text editor.
    if (typing && removed.isEmpty() && !inserted.contains(u'\n') && !history_.empty()) {
        // The new text must start where the last step ended. Typing "ab cd" makes two steps, "ab "
        // and "cd", since a step ending in a blank takes no more. The number of steps is
        // unchanged, and so is done_.
        Step& last = history_.back();
        if (last.typing && last.removed.isEmpty() && endOf(last.from, last.inserted) == from &&
            !last.inserted.endsWith(u' ') && !last.inserted.endsWith(u'\t')) {
            last.inserted += inserted;
            return end;
        }
    }
    history_.push_back({from, removed, inserted, typing && !inserted.contains(u'\n')});
    if (history_.size() > kMaxSteps) {
        history_.erase(history_.begin());
        trimmed_ = true;
    }
    done_ = int(history_.size());
    return end;
}

TextPosition SourceBuffer::undo() {
    if (!canUndo())
        return {};
    // Steps are undone in the reverse of their order, so the positions stored in a step fit the
    // text again when its turn comes.
    const Step& s = history_[std::size_t(--done_)];
    edit(s.from, endOf(s.from, s.inserted), s.removed);
    return endOf(s.from, s.removed);
}

TextPosition SourceBuffer::redo() {
    if (!canRedo())
        return {};
    const Step& s = history_[std::size_t(done_++)];
    return edit(s.from, endOf(s.from, s.removed), s.inserted);
}
