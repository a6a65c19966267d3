/*
 * Puts the result of comparing two skins, a and b, into text lines or a JSON object. Both forms go
 * through members, backgrounds, pictures and then changed lines, and share contentText for the
 * pictures. The functions for single lines return their text unescaped; reportLines escapes
 * everything at its end, so a caller that prints one of those lines itself has to see to control
 * characters. JSON keeps indexes from 0 and empty values empty, where the text counts from 1 and
 * shows a pair of quotes.
 */
#include "check/comparison_report.h"

#include "check/check_texts.h"
#include "document/skin_members.h"

#include <QJsonArray>

namespace SkinComparison {

namespace {

using namespace CheckTexts;
using SkinDiff::ListChange;

// C0, DEL and C1, which a terminal may take for a command.
bool isControl(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

// Has no short forms: a line feed becomes "\x0a" here, where withControlsEscaped gives "\n".
QString escaped(const QString& text) {
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString out;
    for (const QChar c : text)
        out += isControl(c)
                   ? QStringLiteral("\\x%1").arg(unsigned(c.unicode()), 2, 16, QLatin1Char('0'))
                   : QString(c);
    return out;
}

QString valueShown(const QString& value) {
    return value.isEmpty() ? kNoValue : value;
}

// "N" for one line, "N,K" for K (none included).
QString hunkSide(int line, qsizetype count) {
    return count == 1 ? QString::number(line) : QStringLiteral("%1,%2").arg(line).arg(count);
}

// A negative index means there is no such entry and becomes null, so that a reader cannot take it
// for a position.
QJsonValue entry(int index) {
    return index >= 0 ? QJsonValue(index) : QJsonValue();
}

QString changeName(ListChange::Kind kind) {
    // Without a default, a compiler can warn when a new kind is not handled. Moved leaves the
    // switch for the return after it.
    switch (kind) {
    case ListChange::Kind::Added:
        return QStringLiteral("added");
    case ListChange::Kind::Removed:
        return QStringLiteral("removed");
    case ListChange::Kind::Moved:
        break;
    }
    return QStringLiteral("moved");
}

} // namespace

QString memberLine(const SkinDiff::MemberChange& c) {
    return kMemberChange.arg(c.member->name, valueShown(c.a), valueShown(c.b));
}

// a and b are positions from 0 in the first and second skin. An added picture is placed by b, a
// removed one by a, and a move from 0 to 2 reads "entry 1 → 3".
QString backgroundLine(const ListChange& c) {
    switch (c.kind) {
    case ListChange::Kind::Added:
        return kBackgroundAdded.arg(c.name).arg(c.b + 1);
    case ListChange::Kind::Removed:
        return kBackgroundRemoved.arg(c.name).arg(c.a + 1);
    case ListChange::Kind::Moved:
        break;
    }
    return kBackgroundMoved.arg(c.name).arg(c.a + 1).arg(c.b + 1);
}

QString contentText(const PictureContent::Content& c) {
    using State = PictureContent::Content::State;
    // Only a picture that was read has a size to show; the other two states return before it is
    // asked for.
    switch (c.state) {
    case State::Missing:
        return kPictureMissing;
    case State::Unreadable:
        return kPictureUnreadable;
    case State::Read:
        break;
    }
    return kPictureSize.arg(c.size().width()).arg(c.size().height());
}

QString pictureLine(const PictureChange& c) {
    const QString a = contentText(c.a);
    const QString b = contentText(c.b);
    // Equal texts of two pictures that were read mean equal sizes, so the difference is in the
    // pixels. Without the test of the state, two missing pictures would be said to have other
    // pixels.
    return a == b && c.a.state == PictureContent::Content::State::Read
               ? kPictureOtherPixels.arg(c.name, a)
               : kPictureChange.arg(c.name, a, b);
}

QString hunkHead(const SkinDiff::LineHunk& h) {
    return kLinesHunk.arg(hunkSide(h.lineA, h.removed.size()), hunkSide(h.lineB, h.added.size()));
}

QStringList reportLines(const Result& r, const QString& nameA, const QString& nameB) {
    QStringList lines;
    for (const SkinDiff::MemberChange& c : r.members)
        lines.append(memberLine(c));
    for (const ListChange& c : r.backgrounds)
        lines.append(backgroundLine(c));
    for (const PictureChange& c : r.pictures)
        lines.append(pictureLine(c));
    // The two file heads stand once, before the first hunk, and are left out when no line differs.
    if (!r.lines.empty()) {
        lines.append(kLinesFromA.arg(nameA));
        lines.append(kLinesFromB.arg(nameB));
    }
    for (const SkinDiff::LineHunk& h : r.lines) {
        lines.append(hunkHead(h));
        for (const QString& l : h.removed)
            lines.append(QLatin1Char('-') + l);
        for (const QString& l : h.added)
            lines.append(QLatin1Char('+') + l);
    }
    // Done last and on whole lines, so that names, values and quoted skin lines are all covered in
    // one place.
    for (QString& l : lines)
        l = escaped(l);
    return lines;
}

QJsonObject reportJson(const Result& r, const QString& nameA, const QString& nameB) {
    QJsonArray members;
    for (const SkinDiff::MemberChange& c : r.members)
        members.append(QJsonObject{{QStringLiteral("member"), c.member->name},
                                   {QStringLiteral("a"), c.a},
                                   {QStringLiteral("b"), c.b}});
    QJsonArray backgrounds;
    for (const ListChange& c : r.backgrounds)
        backgrounds.append(QJsonObject{{QStringLiteral("change"), changeName(c.kind)},
                                       {QStringLiteral("name"), c.name},
                                       {QStringLiteral("a"), entry(c.a)},
                                       {QStringLiteral("b"), entry(c.b)}});
    // Two pictures of one size that differ in their pixels have the same text under a and b here;
    // being listed at all is what marks them as changed.
    QJsonArray pictures;
    for (const PictureChange& c : r.pictures)
        pictures.append(QJsonObject{{QStringLiteral("name"), c.name},
                                    {QStringLiteral("member"), c.member},
                                    {QStringLiteral("index"), entry(c.index)},
                                    {QStringLiteral("a"), contentText(c.a)},
                                    {QStringLiteral("b"), contentText(c.b)}});
    QJsonArray lines;
    for (const SkinDiff::LineHunk& h : r.lines)
        lines.append(QJsonObject{{QStringLiteral("a"), h.lineA},
                                 {QStringLiteral("b"), h.lineB},
                                 {QStringLiteral("removed"), QJsonArray::fromStringList(h.removed)},
                                 {QStringLiteral("added"), QJsonArray::fromStringList(h.added)}});
    return {{QStringLiteral("a"), nameA},
            {QStringLiteral("b"), nameB},
            {QStringLiteral("same"), r.same()},
            {QStringLiteral("members"), members},
            {QStringLiteral("backgrounds"), backgrounds},
            {QStringLiteral("pictures"), pictures},
            {QStringLiteral("lines"), lines}};
}

} // namespace SkinComparison
