#pragma once

#include <QStringView>
#include <span>
#include <vector>

// Which lines of a text are the lines of an earlier one, as a text editor's
// change bar tells it: lines kept in the same order are matched, every other
// line of the new text is new (or changed), every other earlier line is gone.
//
// Built for a skin file against its update: a few lines replaced, inserted or
// removed among thousands kept.  The common start and end are matched first,
// then the lines that occur once in both texts, which split the rest into
// small pieces compared in full.  A piece too large to compare and without
// such a line is taken as all changed, so the work stays in proportion to
// the texts however they differ.
class LineChanges {
public:
    LineChanges() = default;
    LineChanges(std::span<const QStringView> before, std::span<const QStringView> after);

    // The earlier line (from 0) that `afterLine` is, or -1 for a new line.
    int beforeOf(int afterLine) const { return beforeOf_[std::size_t(afterLine)]; }
    // The line of the new text that `beforeLine` is, or -1 for a line gone.
    int afterOf(int beforeLine) const { return afterOf_[std::size_t(beforeLine)]; }
    // Where an earlier line stands in the new text: its own line when it is
    // there, else the line that took its place (the one after the last
    // earlier line kept before it).
    int placeOf(int beforeLine) const;
    // Earlier lines gone from just before `afterLine`, which is itself kept.
    bool removedBefore(int afterLine) const;

    int beforeCount() const { return int(afterOf_.size()); }
    int afterCount() const { return int(beforeOf_.size()); }

private:
    std::vector<int> beforeOf_;
    std::vector<int> afterOf_;
};
