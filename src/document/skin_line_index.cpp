/*
 * Finds in one pass where each known entry of a skin file stands, without reading its value. A
 * constructor splits the text into numbered lines and hands them to take(), which opens sections,
 * collects the background list and records the first line of each key in the section now open.
 * Entries are views, not copies, so the text under them must outlive the index. The fixed tables
 * give each key its section and shape, and a key's place in them is also its bit in a KeySet.
 */
#include "document/skin_line_index.h"

#include "document/char_scan.h"

#include <bit>

namespace {

using Key = SkinLineIndex::Key;
using Section = SkinLineIndex::Section;
using Shape = SkinLineIndex::Shape;

// Views of literals: their lengths are known when compiled, not counted on
// every line.
struct KeyInfo {
    QStringView name;
    // A key counts only under this section's header.
    Section section;
    Shape shape;
};

// In the order of the Key enumeration.
constexpr std::array<KeyInfo, SkinLineIndex::kKeyCount> kKeys{{
    {u"SkinName", Section::Name, Shape::Plain},
    {u"NbrBackgroundAll", Section::Bitmaps, Shape::Plain},
    {u"BackgroundLaunch", Section::Bitmaps, Shape::Plain},
    {u"BackgroundAgenda", Section::Bitmaps, Shape::Plain},
    {u"BackgroundEmail", Section::Bitmaps, Shape::Plain},
    {u"BackgroundTasks", Section::Bitmaps, Shape::Plain},
    {u"BackgroundMyGlance", Section::Bitmaps, Shape::Plain},
    {u"ImagesToolbar", Section::Bitmaps, Shape::Strip},
    {u"ImagesSecondBar", Section::Bitmaps, Shape::Strip},
    {u"ImagesPOOM", Section::Bitmaps, Shape::Strip},
    {u"ImagesPageSelect", Section::Bitmaps, Shape::Strip},
    {u"Toolbar1", Section::Areas, Shape::Rect},
    {u"Toolbar2", Section::Areas, Shape::Rect},
    {u"PageSelect", Section::Areas, Shape::Rect},
    {u"OptionBtn", Section::Areas, Shape::Rect},
    {u"Main", Section::Areas, Shape::Rect},
    {u"Tool1_Agenda", Section::Areas, Shape::Rect},
    {u"Tool1_Mail", Section::Areas, Shape::Rect},
    {u"Tool1_Tasks", Section::Areas, Shape::Rect},
    {u"Tool1_Launcher", Section::Areas, Shape::Rect},
    {u"Tool1_MyGlance", Section::Areas, Shape::Rect},
    {u"Date", Section::Text, Shape::Caption},
    {u"Toolbar", Section::Text, Shape::Caption},
    {u"ColorNormalText", Section::MainText, Shape::ColorSet},
    {u"ColorAgendaText", Section::MainText, Shape::ColorSet},
    {u"ColorMailText", Section::MainText, Shape::ColorSet},
    {u"ColorTasksText", Section::MainText, Shape::ColorSet},
    {u"ColorLauncherText", Section::MainText, Shape::ColorSet},
    {u"ColorMyGlanceText", Section::MainText, Shape::ColorSet},
    {u"ColorHeadingText", Section::MainText, Shape::Color},
    {u"ColorHighPriorityText", Section::MainText, Shape::Color},
    {u"ColorLowPriorityText", Section::MainText, Shape::Color},
}};

// The headers as they open a section, in the order of the Section enumeration.
constexpr std::array<QStringView, SkinLineIndex::kSectionCount> kHeaders{
    u"[Name]", u"[Bitmaps]", u"[Areas]", u"[Text]", u"[MainText]"};

// For each section and each ASCII first letter (in lower case), the keys of
// that section that start with it: most lines are told apart by one look.
// The last row holds the keys of every section.
struct FirstLetters {
    // 128 columns cover ASCII, so a letter must be checked against 128 before it is used as an
    // index.
    std::array<std::array<SkinLineIndex::KeySet, 128>, SkinLineIndex::kSectionCount + 1> keys{};

    // The table lists 32 keys, so the bits run from 0 to 31 and a KeySet needs at least that many.
    // Each key is entered twice, in its section's row and in the last row.
    FirstLetters() {
        for (int k = 0; k < SkinLineIndex::kKeyCount; ++k) {
            const char16_t first = SkinText::foldedFirst(kKeys[k].name);
            const SkinLineIndex::KeySet bit = SkinLineIndex::KeySet{1} << k;
            keys[static_cast<int>(kKeys[k].section)][first] |= bit;
            keys[SkinLineIndex::kSectionCount][first] |= bit;
        }
    }
};

// Built on the first call and shared from then on.
const FirstLetters& firstLetters() {
    static const FirstLetters table;
    return table;
}

// Only slashes at the very start count; a line with blanks before them is no comment here.
bool isComment(QStringView line) {
    return line.size() >= 2 && line[0] == u'/' && line[1] == u'/';
}

} // namespace

SkinLineIndex::SkinLineIndex(const QString& text) {
    const char16_t* all = reinterpret_cast<const char16_t*>(text.constData());
    if (CharScan::find(all, 0, text.size(), u'~') != text.size()) {
        // Rare: "~~" breaks lines and runs of tildes shrink, which the
        // general splitter works out.
        SkinText::ReaderLines lines = SkinText::readerLines(text);
        text_ = std::move(lines.text); // the lines keep pointing into it
        hadTildes_ = true;
        // Comments need no test here: no header or key starts with a slash, so take() passes over
        // them.
        for (const Line& line : lines.lines)
            take(line.text, line.number);
        return;
    }
    // Held by the index, so that the views stay good after the caller's string is gone.
    text_ = text;
    const char16_t* c = reinterpret_cast<const char16_t*>(text_.constData());
    const qsizetype size = text_.size();
    int number = 0;
    for (qsizetype start = 0;;) {
        qsizetype end = CharScan::find(c, start, size, u'\r');
        // Only CR LF ends a line; a lone CR is part of it. In "a\rb\r\nc" the CR at 1 is passed
        // over, the one at 3 ends the line "a\rb", and the next starts at 5. The test for the end
        // comes first, so that nothing past the text is looked at.
        while (end < size && (end + 1 == size || c[end + 1] != u'\n'))
            end = CharScan::find(c, end + 1, size, u'\r');
        const QStringView line(c + start, end - start);
        // Empty lines and comments are counted too, to keep the numbers those of the file.
        ++number;
        if (!line.isEmpty() && !isComment(line))
            take(line, number);
        if (end == size)
            break;
        start = end + 2;
    }
}

// Here the views point into the caller's strings, which must stay alive and unchanged while the
// index is used. A single tilde in any line sends them all, joined, through the other constructor,
// which holds its own text.
SkinLineIndex::SkinLineIndex(std::span<const QString> lines) {
    for (const QString& line : lines) {
        if (line.contains(u'~')) {
            QStringList all(lines.begin(), lines.end());
            *this = SkinLineIndex(all.join(SkinText::kLineEnd));
            return;
        }
    }
    int number = 0;
    for (const QString& line : lines) {
        ++number;
        if (!line.isEmpty() && !isComment(line))
            take(line, number);
    }
}

QStringView SkinLineIndex::keyName(Key key) {
    return kKeys[static_cast<int>(key)].name;
}

SkinLineIndex::Section SkinLineIndex::sectionOf(Key key) {
    return kKeys[static_cast<int>(key)].section;
}

SkinLineIndex::Shape SkinLineIndex::shapeOf(Key key) {
    return kKeys[static_cast<int>(key)].shape;
}

QStringView SkinLineIndex::sectionHeader(Section section) {
    return kHeaders[index(section)];
}

// Compares exactly, letter case included, unlike the search in take(). Gives -1 for an unknown
// name.
int SkinLineIndex::keyNamed(QStringView name) {
    for (int k = 0; k < kKeyCount; ++k) {
        if (name == kKeys[k].name)
            return k;
    }
    return -1;
}

// Expects the letter already in lower case. A negative section asks for the keys of all sections.
SkinLineIndex::KeySet SkinLineIndex::keysStartingWith(int section, char16_t first) {
    if (first >= 128)
        return 0;
    return firstLetters().keys[section < 0 ? kSectionCount : section][first];
}

// Only the start of the line is compared, in any letter case, so "[name] x" opens Name as well.
int SkinLineIndex::sectionOpenedBy(QStringView line) {
    for (int s = 0; s < kSectionCount; ++s) {
        if (SkinText::startsWithNoCase(line, kHeaders[s]))
            return s;
    }
    return -1;
}

// The pointer leads into the index itself and is null when the key was not found.
const SkinLineIndex::Line* SkinLineIndex::entry(Key key) const {
    const int k = static_cast<int>(key);
    return (found_ >> k) & 1u ? &entries_[k] : nullptr;
}

void SkinLineIndex::take(QStringView line, int number) {
    if (line.isEmpty())
        return;
    const char16_t first = SkinText::foldedFirst(line);
    if (first == u'[') {
        openSection(line);
        return;
    }
    // No key is a start of this one, so such a line is nothing else.
    if (first == u'b' && SkinText::startsWithNoCase(line, kBackgroundListKey)) {
        // Taken before the section is looked at, so list entries count anywhere in the file, and
        // repeated ones are all kept in file order.
        backgrounds_.push_back({line, number});
        return;
    }
    if (current_ < 0)
        return;
    // Keys already found are masked out, so the first line of a key wins. Each round drops the
    // lowest bit: under [Areas] a "t" leaves bits 11, 12 and 16 to 20 to try, seven keys out of
    // 32.
    for (KeySet keys = keysStartingWith(current_, first) & ~found_; keys != 0; keys &= keys - 1) {
        const int k = std::countr_zero(keys);
        // A match on the start is enough only because no key in a section is the start of another
        // there. "Toolbar" does begin "Toolbar1", but they belong to different sections.
        if (SkinText::startsWithNoCase(line, kKeys[k].name)) {
            entries_[k] = {line, number};
            found_ |= KeySet{1} << k;
        }
    }
}

// Any line starting with "[" ends the open section, even an unknown header. endsAtHeader_ stays
// unset for a section that runs to the end of the text.
void SkinLineIndex::openSection(QStringView line) {
    if (current_ >= 0)
        endsAtHeader_[current_] = true;
    // Only the first header of a section counts; the lines under a later
    // copy are never searched.
    const int s = sectionOpenedBy(line);
    // An unknown or repeated header gives -1, and take() then skips keys until a new section
    // opens.
    current_ = s >= 0 && !headers_[s] ? s : -1;
    if (current_ >= 0)
        headers_[s] = true;
}
