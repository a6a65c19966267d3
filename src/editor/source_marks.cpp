/*
 * Collects the margin's marks and carries them along when lines are inserted or removed, merging
 * findings that meet on one line.
 */
#include "editor/source_marks.h"

void SourceMarks::addFinding(int line, bool error, const QString& text) {
    Finding& f = findings[line];
    f.error = f.error || error;
    f.text = f.text.isEmpty() ? text : f.text + u'\n' + text;
}

void SourceMarks::splice(const SourceBuffer::Splice& s) {
    const int shift = s.added - s.removed;
    if (s.first < int(change.size())) {
        const auto at = change.begin() + s.first;
        // The list may end inside the removed lines, as it need not reach the last line.
        const auto removed = std::min<std::ptrdiff_t>(s.removed, change.end() - at);
        change.erase(at, at + removed);
    }
    // Filled up with Kept, which is what missing entries mean, so that the insertion point exists.
    if (int(change.size()) < s.first)
        change.resize(std::size_t(s.first), Kept);
    change.insert(change.begin() + s.first, std::size_t(s.added), New);

    // A finding on a line the edit wrote stays on the edit's first line.
    std::map<int, Finding> moved;
    for (auto& [line, finding] : findings) {
        const int to = line < s.first ? line : line >= s.first + s.removed ? line + shift : s.first;
        Finding& f = moved[to];
        f.error = f.error || finding.error;
        f.text = f.text.isEmpty() ? finding.text : f.text + u'\n' + finding.text;
    }
    findings = std::move(moved);
    if (failedLine >= s.first + s.removed)
        failedLine += shift;
    else if (failedLine >= s.first)
        failedLine = s.first;
}
