/*
 * Appends a problem to the caller's list for stored values that would not survive being saved and
 * read again, or that break a rule of their member. values runs the checks in a fixed order: skin
 * name, font names, the texts of the file, then the background count. textValues first flattens
 * the member table, so single texts and list entries go through the same two checks. The checks do
 * not stop one another, so one value can be reported more than once.
 */
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "document/glanceway.h"
#include "document/skin_members.h"
#include "document/windows1252.h"

namespace DocumentChecks {

namespace {

using SkinCheck::Problem;

struct TextValue {
    // member and index together say where a problem is shown: index is the entry's position in a
    // list, counted from 0, and -1 for a member with a single text.
    QString member;
    int index;
    QString text;
    SkinLineIndex::Shape shape; // of the line the value is kept on
};

// Every text the file keeps: names, pictures (the shared backgrounds' one an
// entry) and the captions' words.
std::vector<TextValue> textValues(const CGlanceway& s) {
    std::vector<TextValue> values;
    for (const SkinMember& m : skinMembers()) {
        if (m.kind == MemberKind::List) {
            const QStringList entries = m.entries(s);
            for (int i = 0; i < static_cast<int>(entries.size()); ++i)
                values.push_back({m.name, i, entries[i], SkinLineIndex::Shape::Plain});
        } else if (m.kind == MemberKind::Text || m.kind == MemberKind::ImageName) {
            // The key is dereferenced without a test, so a Text or ImageName member in the table
            // must have one.
            values.push_back({m.name, -1, m.text(s), SkinLineIndex::shapeOf(*m.key)});
        }
    }
    return values;
}

// The character's code point, a pair of surrogates taken together.
char32_t codePointAt(const QString& text, qsizetype i) {
    // The pair D83D DE00 gives 1F600. A surrogate without its partner is returned as it stands,
    // and the length test keeps a high surrogate at the end of the text from reading past it.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

void checkEncoding(const TextValue& v, std::vector<Problem>& out) {
    Windows1252::EncodeError bad{};
    if (Windows1252::encode(v.text, &bad))
        return;
    // Only the character at the reported position is named, so a text with several such characters
    // gives one problem. The code is padded to four digits: 416 hex is shown as 0416, while 1F600
    // keeps its five.
    const char32_t c = codePointAt(v.text, bad.position);
    out.push_back(SkinCheck::problem(
        SkinCheck::kNotWindows1252,
        CheckTexts::kCannotStore.arg(v.member, QString::fromUcs4(&c, 1),
                                     QString::number(c, 16).toUpper().rightJustified(4, u'0')),
        v.member, v.index));
}

// What the file cannot carry back: "~~" is a line break to the reader, and a
// plain value ends at "=" (a strip's name at a tab too); a caption's words
// have their own check.
void checkCarried(const TextValue& v, std::vector<Problem>& out) {
    auto report = [&](const SkinCheck::Code& code, const QString& what) {
        out.push_back(SkinCheck::problem(code, CheckTexts::kCannotCarry.arg(v.member, v.text, what),
                                         v.member, v.index));
    };
    // The tests form one chain, so a value gets at most one problem here: one with both "~~" and
    // "=" is reported for the tildes alone.
    if (v.text.contains(u"~~"))
        report(SkinCheck::kLineSplit, CheckTexts::kTildes);
    else if (v.text.contains(QLatin1Char('=')) && v.shape != SkinLineIndex::Shape::Caption)
        report(SkinCheck::kValueCut, CheckTexts::kEqualsSign);
    else if (v.shape == SkinLineIndex::Shape::Strip && v.text.contains(QLatin1Char('\t')))
        report(SkinCheck::kValueCut, CheckTexts::kTab);
}

void checkFontName(const SkinMember& member, const QString& name, std::vector<Problem>& out) {
    for (const QChar c : {QChar(u' '), QChar(u'\t'), QChar(u','), QChar(u'=')}) {
        if (name.contains(c)) {
            out.push_back(SkinCheck::problem(
                SkinCheck::kFontName, CheckTexts::kFontNameCannotBeRead.arg(name), member.name));
            // One problem per font name is enough, however many of these characters it has.
            return;
        }
    }
}

void checkSkinName(const QString& name, std::vector<Problem>& out) {
    const QString member = QStringLiteral("SkinName");
    if (name.isEmpty())
        out.push_back(SkinCheck::problem(SkinCheck::kSkinName, CheckTexts::kSkinNameEmpty, member));
    // A name of exactly the maximum length passes. size counts UTF-16 units, so a surrogate pair
    // counts as two. The tests are separate, so a name that is too long and has a blank gives two
    // problems.
    if (name.size() > CheckTexts::kSkinNameMaxLength)
        out.push_back(SkinCheck::problem(
            SkinCheck::kSkinName,
            CheckTexts::kSkinNameTooLong.arg(name, QString::number(name.size()),
                                             QString::number(CheckTexts::kSkinNameMaxLength)),
            member));
    if (name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char(',')) ||
        name.contains(QLatin1Char('=')))
        out.push_back(
            SkinCheck::problem(SkinCheck::kSkinName, CheckTexts::kSkinNameChars.arg(name), member));
}

void checkBackgroundCount(const CGlanceway& skin, std::vector<Problem>& out) {
    const int marker = skin.BackgroundCountMarker();
    const int listed = static_cast<int>(skin.Backgrounds().size());
    const QString member = QStringLiteral("NbrBackgroundAll");
    // A negative marker is reported only when backgrounds are listed; with an empty list it
    // passes. A marker of 3 with 2 entries goes to the second branch, and 0 with no entries is no
    // problem.
    if (marker < 0 && listed > 0)
        out.push_back(SkinCheck::problem(
            SkinCheck::kBackgroundCount,
            CheckTexts::kNegativeCount.arg(QString::number(marker), QString::number(listed)),
            member));
    else if (marker >= 0 && marker != listed)
        out.push_back(SkinCheck::problem(
            SkinCheck::kBackgroundCount,
            CheckTexts::kCountDiffers.arg(QString::number(marker), QString::number(listed)),
            member));
}

} // namespace

void values(const CGlanceway& skin, std::vector<Problem>& out) {
    checkSkinName(skin.SkinName(), out);
    for (const SkinMember& m : skinMembers())
        if (m.field() == u"FontName")
            checkFontName(m, m.text(skin), out);
    for (const TextValue& v : textValues(skin)) {
        checkEncoding(v, out);
        checkCarried(v, out);
    }
    checkBackgroundCount(skin, out);
}

} // namespace DocumentChecks
