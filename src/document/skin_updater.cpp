#include "document/skin_updater.h"

#include "document/char_scan.h"
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_entries.h"
#include "document/skin_line_index.h"
#include "document/skin_text.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using SkinEntries::Entry;

const QString kHeader = QStringLiteral("[Tallowick Glanceway Skin File v1.1]");
const QString kHeaderStart = QStringLiteral("[Tallowick Glanceway Skin File v");

// The file's lines as elements, each the file's own line until the update
// replaces it.  Lines are never added or removed while the update runs: an
// insertion is kept with the element it stands in front of, and a removed
// line becomes empty (so it joins the empty lines around it).  Searches and
// replacements look at an element's own line only, so lines inserted beside
// it are never matched or overwritten.
//
// The lines are filed as they are split: the first header of each section,
// for each key the first line in its section's range that starts with it,
// and the shared background lines.  A search checks that its line still
// starts with the key: a line the update changed starts with its own key
// then, or is empty, and only such a line could make the first match another.
class LineList {
public:
    using Key = SkinLineIndex::Key;
    using Section = SkinLineIndex::Section;

    explicit LineList(const QString& text) : text_(text) {
        const char16_t* c = reinterpret_cast<const char16_t*>(text_.constData());
        const qsizetype size = text_.size();
        elements_.reserve(static_cast<std::size_t>(size / 24 + 1));
        for (qsizetype start = 0;;) {
            qsizetype end = CharScan::find(c, start, size, u'\r');
            while (end < size && (end + 1 == size || c[end + 1] != u'\n'))
                end = CharScan::find(c, end + 1, size, u'\r');
            file(QStringView(c + start, end - start));
            if (end == size)
                break;
            start = end + 2;
        }
    }

    int size() const { return static_cast<int>(elements_.size()); }
    QStringView at(int i) const {
        const Element& e = elements_[i];
        return e.change >= 0 && changes_[e.change].replaced ? QStringView(changes_[e.change].line)
                                                            : e.line;
    }

    int findSection(Section s) const { return headers_[static_cast<int>(s)]; }
    int headerLine() const { return headerLine_; }
    const std::vector<int>& backgroundLines() const { return backgrounds_; }

    // From the section's header (or the first line when it has none) down to
    // the next line that opens a section.
    int findKey(Key key) const {
        const int k = static_cast<int>(key);
        const QStringView name = SkinLineIndex::keyName(key);
        const int section = static_cast<int>(SkinLineIndex::sectionOf(key));
        const int filed = headers_[section] >= 0 ? entries_[section][k] : firstBlock_[k];
        if (filed < 0 || SkinText::startsWithNoCase(at(filed), name))
            return filed;
        const int start = std::max(headers_[section], 0);
        for (int i = start; i < size(); ++i) {
            const QStringView line = at(i);
            if (line.isEmpty())
                continue;
            if (SkinText::startsWithNoCase(line, name))
                return i;
            if (i > start && line.front() == u'[')
                return -1;
        }
        return -1;
    }

    bool isBackgroundLine(int i) const {
        return SkinText::startsWithNoCase(at(i), u"BACKGROUNDALL");
    }

    void replace(int i, const QString& line) {
        Change& c = changeOf(i);
        c.line = line;
        c.replaced = true;
    }
    void remove(int i) {
        if (elements_[i].change >= 0)
            replace(i, QString());
        else
            elements_[i].line = QStringView();
    }
    void insertBefore(int i, const QString& line) {
        Change& c = changeOf(i);
        c.before = line + SkinText::kLineEnd + c.before;
    }

    // In front of the line after the header; after the header when it is the
    // last line; at the start of the file when there is no header.  Returns
    // the element the entry went into.
    int insertAfterHeader(Section section, const QString& line) {
        const int header = findSection(section);
        if (header < 0) {
            insertBefore(0, line);
            return 0;
        }
        if (header + 1 < size()) {
            insertBefore(header + 1, line);
            return header + 1;
        }
        changeOf(header).after += SkinText::kLineEnd + line;
        return header;
    }

    // The lines joined with CR LF, with room for the file's last CR LF.
    QString joined() const {
        qsizetype total = 0;
        for (const Element& e : elements_)
            total += e.line.size() + 2;
        for (const Change& c : changes_)
            total += c.before.size() + c.line.size() + c.after.size();
        QString text(total, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        const auto put = [&out](QStringView piece) {
            if (piece.isEmpty())
                return; // an empty view may point nowhere
            std::memcpy(out, piece.utf16(), piece.size() * sizeof(char16_t));
            out += piece.size();
        };
        for (int i = 0; i < size(); ++i) {
            if (i > 0)
                put(SkinText::kLineEnd);
            const Element& e = elements_[i];
            if (e.change < 0) {
                put(e.line);
                continue;
            }
            const Change& c = changes_[e.change];
            put(c.before);
            put(at(i));
            put(c.after);
        }
        text.truncate(out - reinterpret_cast<const char16_t*>(text.constData()));
        return text;
    }

private:
    struct Element {
        QStringView line; // the file's own line, into text_
        int change = -1;  // its entry in changes_, if any
    };
    struct Change {
        QString before; // inserted lines, each followed by CR LF
        QString line;   // the replacement, when replaced
        QString after;  // lines added after the last line of the file
        bool replaced = false;
    };

    Change& changeOf(int i) {
        Element& e = elements_[i];
        if (e.change < 0) {
            e.change = static_cast<int>(changes_.size());
            changes_.emplace_back();
        }
        return changes_[e.change];
    }

    void file(QStringView line) {
        const int i = size();
        elements_.push_back({line, -1});
        if (line.isEmpty())
            return;
        const char16_t first = SkinText::foldedFirst(line);
        if (first == u'[') {
            if (headerLine_ < 0 && SkinText::startsWithNoCase(line, kHeaderStart))
                headerLine_ = i;
            if (i > 0)
                inFirstBlock_ = false;
            if (current_ >= 0)
                current_ = -1;
            const int s = SkinLineIndex::sectionOpenedBy(line);
            if (s >= 0 && headers_[s] < 0) {
                headers_[s] = i;
                current_ = s;
            }
            return;
        }
        // No key is a start of this one, so such a line is nothing else.
        if (first == u'b' && SkinText::startsWithNoCase(line, u"BACKGROUNDALL")) {
            backgrounds_.push_back(i);
            return;
        }
        // The lines up to the first line (after the first) that opens a
        // section are searched for the keys of every section without header.
        if (inFirstBlock_)
            fileKeys(line, i, -1, firstBlock_);
        if (current_ >= 0)
            fileKeys(line, i, current_, entries_[current_]);
    }

    static void fileKeys(QStringView line, int i, int section,
                         std::array<int, SkinLineIndex::kKeyCount>& found) {
        for (SkinLineIndex::KeySet keys =
                 SkinLineIndex::keysStartingWith(section, SkinText::foldedFirst(line));
             keys != 0; keys &= keys - 1) {
            const int k = std::countr_zero(keys);
            if (found[k] < 0 &&
                SkinText::startsWithNoCase(line, SkinLineIndex::keyName(static_cast<Key>(k))))
                found[k] = i;
        }
    }

    static std::array<int, SkinLineIndex::kKeyCount> none() {
        std::array<int, SkinLineIndex::kKeyCount> a;
        a.fill(-1);
        return a;
    }

    QString text_; // the characters the file's own lines point into
    std::vector<Element> elements_;
    std::vector<Change> changes_;
    std::array<int, SkinLineIndex::kSectionCount> headers_{-1, -1, -1, -1, -1};
    std::array<std::array<int, SkinLineIndex::kKeyCount>, SkinLineIndex::kSectionCount> entries_{
        none(), none(), none(), none(), none()};
    std::array<int, SkinLineIndex::kKeyCount> firstBlock_ = none();
    bool inFirstBlock_ = true;
    int current_ = -1;
    int headerLine_ = -1;
    std::vector<int> backgrounds_;
};

// The document's entry lines name their keys as the file spells them.
LineList::Key keyOf(const Entry& e) {
    return static_cast<LineList::Key>(SkinLineIndex::keyNamed(e.key));
}

// An entry replaces its line when found, and the line becomes the anchor;
// otherwise it goes in front of the anchor.
void placeAtAnchor(LineList& lines, const Entry& e, int& anchor) {
    const int found = lines.findKey(keyOf(e));
    if (found >= 0) {
        lines.replace(found, e.line);
        anchor = found;
    } else {
        lines.insertBefore(anchor, e.line);
    }
}

// The first entry of a section: replaced when found, otherwise right after the
// section's header; either way its line is the anchor.
int placeFirst(LineList& lines, const Entry& e) {
    const LineList::Key key = keyOf(e);
    const int found = lines.findKey(key);
    if (found >= 0) {
        lines.replace(found, e.line);
        return found;
    }
    return lines.insertAfterHeader(SkinLineIndex::sectionOf(key), e.line);
}

void removeEntry(LineList& lines, const Entry& e) {
    const int found = lines.findKey(keyOf(e));
    if (found >= 0)
        lines.remove(found);
}

// An entry the document no longer gives goes only when the file's line gave
// what the document has dropped; any other line of it is the author's and
// stays as it stands.
template <class GaveIt> void removeDropped(LineList& lines, const Entry& e, GaveIt gaveIt) {
    const int found = lines.findKey(keyOf(e));
    if (found >= 0 && gaveIt(lines.at(found)))
        lines.remove(found);
}

// A background line that names a picture, not one left empty.
bool namesPicture(QStringView line) {
    const std::optional<QStringView> value = SkinText::entryValue(line);
    return value && !value->isEmpty();
}

// A colour line of a set of its own, not of a single colour (which leaves
// the view's set undefined when read, so dropping the set never meant it).
bool givesColorSet(QStringView line) {
    return SkinText::definesColorSet(SkinText::blankSeparatedFields(line));
}

void updateHeader(LineList& lines) {
    if (lines.headerLine() >= 0)
        lines.replace(lines.headerLine(), kHeader);
    else
        lines.insertBefore(0, kHeader);
}

// Returns the anchor for the entries that follow in [Bitmaps], or -1 when the
// file has no background count.
int updateBackgroundList(LineList& lines, const CGlanceway& skin, bool trimPaths) {
    const int count = lines.findKey(LineList::Key::NbrBackgroundAll);
    if (count < 0)
        return -1;
    int anchor = count;
    for (int i = count + 1; i < lines.size() && lines.isBackgroundLine(i); ++i)
        anchor = i;
    // Every background line of the file goes, wherever it stands: the list is
    // written again as one block after the count, so saving and reading never
    // multiply its entries.
    for (const int i : lines.backgroundLines()) {
        if (lines.isBackgroundLine(i))
            lines.remove(i);
    }
    QString block = SkinEntries::backgroundBlock(skin, trimPaths);
    // Without shared backgrounds the count stands alone; with them the block
    // ends with CR LF, which leaves an empty line after it.
    if (skin.BackgroundCountMarker() < 0)
        block.chop(SkinText::kLineEnd.size());
    lines.replace(count, block);
    return anchor;
}

void updateBitmaps(LineList& lines, CGlanceway& skin, bool trimPaths, int anchor) {
    for (const Entry& e : SkinEntries::viewBackgrounds(skin, trimPaths)) {
        if (!e.line.isEmpty())
            placeAtAnchor(lines, e, anchor);
        else
            removeDropped(lines, e, namesPicture); // a cleared background must not come back
    }
    SkinEntries::replaceDefaultStrips(skin);
    for (const Entry& e : SkinEntries::strips(skin, trimPaths)) {
        if (!e.line.isEmpty())
            placeAtAnchor(lines, e, anchor);
    }
}

void updateAreas(LineList& lines, const CGlanceway& skin) {
    const std::vector<Entry> areas = SkinEntries::mainAreas(skin);
    int anchor = placeFirst(lines, areas.front());
    for (std::size_t i = 1; i < areas.size(); ++i)
        placeAtAnchor(lines, areas[i], anchor);
    for (const Entry& e : SkinEntries::toolbarButtons(skin)) {
        if (skin.DividedToolbar())
            placeAtAnchor(lines, e, anchor);
        else
            removeEntry(lines, e);
    }
}

void updateTexts(LineList& lines, const CGlanceway& skin) {
    const std::vector<Entry> captions = SkinEntries::captions(skin);
    int anchor = placeFirst(lines, captions[0]);
    placeAtAnchor(lines, captions[1], anchor);
}

void updateMainText(LineList& lines, const CGlanceway& skin) {
    int anchor = placeFirst(lines, SkinEntries::normalColors(skin));
    for (const Entry& e : SkinEntries::viewColorSets(skin)) {
        if (!e.line.isEmpty())
            placeAtAnchor(lines, e, anchor);
        else
            removeDropped(lines, e, givesColorSet); // a view's own colours turned off stay off
    }
    for (const Entry& e : SkinEntries::priorityColors(skin))
        placeAtAnchor(lines, e, anchor);
}

} // namespace

Outcome SkinUpdater::update(CGlanceway& skin, const QString& oldText, bool trimPaths,
                            QString& newText) {
    LineList lines(oldText);
    updateHeader(lines);
    placeFirst(lines, SkinEntries::skinName(skin));
    const int anchor = updateBackgroundList(lines, skin, trimPaths);
    if (anchor < 0)
        return Outcome::failure(QString());
    updateBitmaps(lines, skin, trimPaths, anchor);
    updateAreas(lines, skin);
    updateTexts(lines, skin);
    updateMainText(lines, skin);
    newText = lines.joined();
    SkinText::collapseEmptyLines(newText);
    return Outcome::success();
}
