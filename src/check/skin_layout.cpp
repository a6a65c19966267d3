/*
 * Cuts a skin file's text into lines and works out what each one is read as. The constructor
 * splits the text in one scan and then calls place, which fills in the lines already stored, so
 * the split has to come first. place walks the lines in file order and carries the current section
 * from a header to the lines below it. Lines refer to the text by offset, and sections and keys
 * are indexes into the SkinKeys tables, with -1 for none.
 */
#include "check/skin_layout.h"

#include "check/entry_fields.h"
#include "check/skin_keys.h"
#include "document/skin_text.h"

namespace {

constexpr char16_t kFileHeader[] = u"[Tallowick Glanceway Skin File v";

// The first word of an entry line: up to the first blank, tab or "=".
QStringView firstWord(QStringView line) {
    qsizetype end = 0;
    while (end < line.size() && line[end] != QLatin1Char(' ') && line[end] != QLatin1Char('\t') &&
           line[end] != QLatin1Char('='))
        ++end;
    return line.left(end);
}

int backgroundKey() {
    return SkinKeys::keyNamed(SkinLineIndex::kBackgroundListKey);
}

} // namespace

SkinLayout::SkinLayout(QString text) : text_(std::move(text)) {
    // Lines end at CR LF only; the text editor's numbers count every LF.
    int number = 1;
    int startNumber = 1;
    qsizetype start = 0;
    const QChar* c = text_.constData();
    for (qsizetype i = 0; i < text_.size(); ++i) {
        if (c[i] != QLatin1Char('\n'))
            continue;
        ++number;
        if (i > 0 && c[i - 1] == QLatin1Char('\r')) {
            lines_.push_back({start, i - 1 - start, startNumber});
            start = i + 1;
            startNumber = number;
        } else if (++loneLfs_ == 1) {
            firstLoneLf_ = number - 1;
        }
    }
    // What follows the last CR LF is a line even when empty, so lines_ holds at least one element,
    // and hasCrLf can test for more than one.
    lines_.push_back({start, text_.size() - start, startNumber});
    place();
}

QStringView SkinLayout::lineText(int i) const {
    return QStringView(text_).mid(lines_[i].start, lines_[i].length);
}

void SkinLayout::place() {
    const auto sections = SkinKeys::sections();
    const auto keys = SkinKeys::keys();
    const int background = backgroundKey();
    headers_.assign(sections.size(), -1);
    firstEntries_.assign(keys.size(), -1);

    // Each section's header and keys, looked up once for all lines.
    std::vector<QString> headerTexts;
    std::vector<std::vector<int>> sectionKeys(sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
        headerTexts.push_back(QLatin1Char('[') + sections[s].toString() + QLatin1Char(']'));
        for (int k = 0; k < static_cast<int>(keys.size()); ++k) {
            // The background list key is left out because its lines are matched in any section by
            // a branch of their own.
            if (k != background && keys[k].section == sections[s])
                sectionKeys[s].push_back(k);
        }
    }

    Place place = Place::TopOfFile;
    int section = -1;
    bool listStarted = false;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        Line& line = lines_[i];
        const QStringView text = lineText(i);
        if (text.startsWith(QLatin1Char('['))) {
            // The file's own header line opens no section.
            if (place == Place::TopOfFile && SkinText::startsWithNoCase(text, kFileHeader)) {
                line.place = Place::Header;
                continue;
            }
            // The first header of a section opens its range; the range ends at
            // the next line that starts with "[".
            line.place = Place::Header;
            place = Place::UnknownSection;
            section = -1;
            for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
                // Only the start of the line is compared, closing bracket included, so text after
                // the bracket does not matter.
                if (!SkinText::startsWithNoCase(text, headerTexts[s]))
                    continue;
                section = s;
                // Must be decided before headers_ is set below, or the first header would count as
                // a repeat.
                place = headers_[s] < 0 ? Place::Section : Place::RepeatedSection;
                if (headers_[s] < 0)
                    headers_[s] = i;
                break;
            }
            line.section = section;
            continue;
        }
        line.place = place;
        line.section = section;
        line.comment = text.startsWith(u"//");
        if (line.comment || text.isEmpty())
            continue;
        // wordKey needs the whole first word to equal a key and is set in any place. entryKey
        // below needs only a line that starts with the key, so a longer word can have an entryKey
        // and no wordKey.
        line.wordKey = SkinKeys::keyNamed(firstWord(text));
        if (SkinText::startsWithNoCase(text, SkinLineIndex::kBackgroundListKey)) {
            // Read wherever it stands.  Empty values ahead of the first one
            // drop out of the list.
            line.entryKey = background;
            // Values of empty, "x", empty give a list of two lines: the first is dropped, the last
            // is kept because the list has started. The dropped line still has its entryKey.
            if (listStarted || !EntryFields::plainValue(text).isEmpty()) {
                listStarted = true;
                backgrounds_.push_back(i);
            }
        } else if (place == Place::Section) {
            for (const int k : sectionKeys[section]) {
                if (SkinText::startsWithNoCase(text, keys[k].key)) {
                    line.entryKey = k;
                    break;
                }
            }
        }
        if (line.entryKey >= 0 && firstEntries_[line.entryKey] < 0)
            firstEntries_[line.entryKey] = i;
    }
}

int SkinLayout::firstEntry(int key) const {
    // Accepts -1, so the result of a failed key lookup can be passed straight in.
    return key < 0 ? -1 : firstEntries_[key];
}

int SkinLayout::numberOfLine(int n) const {
    if (n < 1 || n > static_cast<int>(lines_.size()))
        return 0;
    return lines_[n - 1].number;
}
