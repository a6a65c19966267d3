#pragma once

#include "check/skin_comparison.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The forms a comparison of two skins is told in: lines of text, as diff
// prints them, and JSON.  `nameA` and `nameB` name the skins as the caller
// was given them.
namespace SkinComparison {

// A member's line, "RectMain: 5,45,235,265 → 5,40,235,265"; an empty value
// shows as "".
QString memberLine(const SkinDiff::MemberChange& c);
// "Backgrounds: moved sky.bmp, entry 3 → 1", entries counted from 1.
QString backgroundLine(const SkinDiff::ListChange& c);
// "240 x 269", "missing" or "unreadable".
QString contentText(const PictureContent::Content& c);
// "picture sky.bmp: other pixels, 240 x 269", "picture sky.bmp: missing → 240 x 269".
QString pictureLine(const PictureChange& c);
// "@@ -12 +13,2 @@": where the run starts in each file and, unless one, how
// many lines each side has there.
QString hunkHead(const SkinDiff::LineHunk& h);

// Every difference a line: the members, the background list, the pictures,
// then the author's lines as a unified diff under "--- nameA" and
// "+++ nameB".  Nothing for skins that are the same.  Control characters
// from the skins are shown escaped ("\x1b"; a tab stays), so that a line
// never moves a terminal's cursor.
QStringList reportLines(const Result& r, const QString& nameA, const QString& nameB);

// { "a", "b", "same", "members": [{member, a, b}], "backgrounds": [{change
// (added, removed or moved), name, a, b (entries from 0, null for none)}],
// "pictures": [{name, member, index, a, b}], "lines": [{a, b, removed,
// added}] }.
QJsonObject reportJson(const Result& r, const QString& nameA, const QString& nameB);

} // namespace SkinComparison
