#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class CGlanceway;
struct SkinMember;

// What differs between two skins, A and B, in their values and in the
// author's own lines: the document side of comparing skins (their pictures
// and how they look are compared above, where pictures are read).
namespace SkinDiff {

// A member whose value differs, each side as SkinMember::valueText gives it.
struct MemberChange {
    const SkinMember* member;
    QString a;
    QString b;
};

// Every member of the table whose value differs, in the table's order, but
// for the shared background list (see backgrounds()).  Its count is left
// out where it only follows the list on both sides, and a plain colour and
// the member the file keeps it through are one change when they change
// alike, told under the plain colour's name.
std::vector<MemberChange> members(const CGlanceway& a, const CGlanceway& b);

// An entry of the shared background list that only B has, that only A has,
// or that both have but at another place among the rest.
struct ListChange {
    enum class Kind { Added, Removed, Moved };
    Kind kind;
    QString name;
    int a = -1; // its entry in A's list, from 0; -1 when added
    int b = -1; // in B's; -1 when removed
};

// The fewest additions and removals that make A's list B's (names compare
// exactly), with a name removed at one place and added at another taken as
// moved.  Removals come first, then moves and additions, each in list order.
std::vector<ListChange> backgrounds(const QStringList& a, const QStringList& b);

// A run of the author's own lines (AuthorLines) that differs, as a unified
// diff without context tells it: where it starts in each file and the lines
// A has there and B has instead.  A side without lines names the line of
// its author's line before the run (0 for none), as "-12,0" does.
struct LineHunk {
    int lineA = 0;
    int lineB = 0;
    QStringList removed;
    QStringList added;
};

std::vector<LineHunk> authorLines(const QString& fileTextA, const QString& fileTextB);

} // namespace SkinDiff
