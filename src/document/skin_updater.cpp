#include "document/skin_updater.h"

#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_entries.h"
#include "document/skin_text.h"

#include <map>

namespace {

using SkinEntries::Entry;

const QString kHeader = QStringLiteral("[Tallowick Glanceway Skin File v1.1]");
const QString kHeaderStart = QStringLiteral("[Tallowick Glanceway Skin File v");

// The file's lines as elements.  Lines are never added or removed while the
// update runs: an insertion is kept with the element it stands in front of,
// and a removed line becomes empty (so it joins the empty lines around it).
// Searches and replacements look at an element's own line only, so lines
// inserted beside it are never matched or overwritten.
class LineList {
public:
    explicit LineList(const QStringList& lines) {
        elements_.reserve(lines.size());
        for (const QString& line : lines)
            elements_.push_back({QString(), line, QString()});
    }

    int size() const { return static_cast<int>(elements_.size()); }
    const QString& at(int i) const { return elements_[i].line; }

    // Section headers are never replaced, so each is looked for once.
    int findSection(const QString& name) const {
        if (const auto it = sections_.find(name); it != sections_.end())
            return it->second;
        const QString header = QLatin1Char('[') + name + QLatin1Char(']');
        int found = -1;
        for (int i = 0; i < size() && found < 0; ++i) {
            if (SkinText::startsWithNoCase(at(i), header))
                found = i;
        }
        sections_.emplace(name, found);
        return found;
    }

    // From the section's header (or the first line when it has none) down to
    // the next line that opens a section.
    int findKey(const QString& key, const QString& section) const {
        const int start = std::max(findSection(section), 0);
        const char16_t keyFirst = SkinText::foldedFirst(key);
        for (int i = start; i < size(); ++i) {
            const QString& line = at(i);
            if (line.isEmpty())
                continue;
            if (SkinText::foldedFirst(line) == keyFirst && SkinText::startsWithNoCase(line, key))
                return i;
            if (i > start && line.front() == QLatin1Char('['))
                return -1;
        }
        return -1;
    }

    bool isBackgroundLine(int i) const {
        return SkinText::startsWithNoCase(at(i), u"BACKGROUNDALL");
    }

    void replace(int i, const QString& line) { elements_[i].line = line; }
    void remove(int i) { elements_[i].line.clear(); }
    void insertBefore(int i, const QString& line) {
        elements_[i].before = line + SkinText::kLineEnd + elements_[i].before;
    }

    // In front of the line after the header; after the header when it is the
    // last line; at the start of the file when there is no header.  Returns
    // the element the entry went into.
    int insertAfterHeader(const QString& section, const QString& line) {
        const int header = findSection(section);
        if (header < 0) {
            insertBefore(0, line);
            return 0;
        }
        if (header + 1 < size()) {
            insertBefore(header + 1, line);
            return header + 1;
        }
        elements_[header].after += SkinText::kLineEnd + line;
        return header;
    }

    QString joined() const {
        QString text;
        qsizetype total = 0;
        for (const Element& e : elements_)
            total += e.before.size() + e.line.size() + e.after.size() + 2;
        text.reserve(total);
        for (int i = 0; i < size(); ++i) {
            if (i > 0)
                text += SkinText::kLineEnd;
            const Element& e = elements_[i];
            text += e.before;
            text += e.line;
            text += e.after;
        }
        return text;
    }

private:
    struct Element {
        QString before; // inserted lines, each followed by CR LF
        QString line;   // the file's own line, replaced or emptied
        QString after;  // lines added after the last line of the file
    };
    std::vector<Element> elements_;
    mutable std::map<QString, int> sections_;
};

// An entry replaces its line when found, and the line becomes the anchor;
// otherwise it goes in front of the anchor.
void placeAtAnchor(LineList& lines, const Entry& e, const QString& section, int& anchor) {
    const int found = lines.findKey(e.key, section);
    if (found >= 0) {
        lines.replace(found, e.line);
        anchor = found;
    } else {
        lines.insertBefore(anchor, e.line);
    }
}

// The first entry of a section: replaced when found, otherwise right after the
// section's header; either way its line is the anchor.
int placeFirst(LineList& lines, const Entry& e, const QString& section) {
    const int found = lines.findKey(e.key, section);
    if (found >= 0) {
        lines.replace(found, e.line);
        return found;
    }
    return lines.insertAfterHeader(section, e.line);
}

void updateHeader(LineList& lines) {
    for (int i = 0; i < lines.size(); ++i) {
        if (SkinText::startsWithNoCase(lines.at(i), kHeaderStart)) {
            lines.replace(i, kHeader);
            return;
        }
    }
    lines.insertBefore(0, kHeader);
}

// Returns the anchor for the entries that follow in [Bitmaps], or -1 when the
// file has no background count.
int updateBackgroundList(LineList& lines, const CGlanceway& skin, bool trimPaths) {
    const QString section = QStringLiteral("Bitmaps");
    const int count = lines.findKey(QStringLiteral("NbrBackgroundAll"), section);
    if (count < 0)
        return -1;
    int anchor = count;
    for (int i = count + 1; i < lines.size() && lines.isBackgroundLine(i); ++i)
        anchor = i;
    // Every background line of the file goes, wherever it stands: the list is
    // written again as one block after the count, so saving and reading never
    // multiply its entries.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.isBackgroundLine(i))
            lines.remove(i);
    }
    QString block;
    for (const QString& line : SkinEntries::backgroundBlock(skin, trimPaths)) {
        if (!block.isEmpty())
            block += SkinText::kLineEnd;
        block += line;
    }
    if (skin.BackgroundCountMarker() >= 0)
        block += SkinText::kLineEnd;
    lines.replace(count, block);
    return anchor;
}

void updateBitmaps(LineList& lines, CGlanceway& skin, bool trimPaths, int anchor) {
    const QString section = QStringLiteral("Bitmaps");
    for (const Entry& e : SkinEntries::viewBackgrounds(skin, trimPaths)) {
        if (!e.line.isEmpty()) {
            placeAtAnchor(lines, e, section, anchor);
            continue;
        }
        // A background the user cleared must not come back on the next read.
        const int found = lines.findKey(e.key, section);
        if (found >= 0)
            lines.remove(found);
    }
    SkinEntries::replaceDefaultStrips(skin);
    for (const Entry& e : SkinEntries::strips(skin, trimPaths)) {
        if (!e.line.isEmpty())
            placeAtAnchor(lines, e, section, anchor);
    }
}

void updateAreas(LineList& lines, const CGlanceway& skin) {
    const QString section = QStringLiteral("Areas");
    const std::vector<Entry> areas = SkinEntries::mainAreas(skin);
    int anchor = placeFirst(lines, areas.front(), section);
    for (std::size_t i = 1; i < areas.size(); ++i)
        placeAtAnchor(lines, areas[i], section, anchor);
    for (const Entry& e : SkinEntries::toolbarButtons(skin)) {
        if (skin.DividedToolbar()) {
            placeAtAnchor(lines, e, section, anchor);
        } else {
            const int found = lines.findKey(e.key, section);
            if (found >= 0)
                lines.remove(found);
        }
    }
}

void updateTexts(LineList& lines, const CGlanceway& skin) {
    const QString section = QStringLiteral("Text");
    const std::vector<Entry> captions = SkinEntries::captions(skin);
    int anchor = placeFirst(lines, captions[0], section);
    placeAtAnchor(lines, captions[1], section, anchor);
}

void updateMainText(LineList& lines, const CGlanceway& skin) {
    const QString section = QStringLiteral("MainText");
    int anchor = placeFirst(lines, SkinEntries::normalColors(skin), section);
    for (const Entry& e : SkinEntries::viewColorSets(skin)) {
        if (!e.line.isEmpty())
            placeAtAnchor(lines, e, section, anchor);
    }
    for (const Entry& e : SkinEntries::priorityColors(skin))
        placeAtAnchor(lines, e, section, anchor);
}

} // namespace

Outcome SkinUpdater::update(CGlanceway& skin, const QString& oldText, bool trimPaths,
                            QString& newText) {
    LineList lines(SkinText::splitLines(oldText));
    updateHeader(lines);
    placeFirst(lines, SkinEntries::skinName(skin), QStringLiteral("Name"));
    const int anchor = updateBackgroundList(lines, skin, trimPaths);
    if (anchor < 0)
        return Outcome::failure(QString());
    updateBitmaps(lines, skin, trimPaths, anchor);
    updateAreas(lines, skin);
    updateTexts(lines, skin);
    updateMainText(lines, skin);
    newText = SkinText::collapseEmptyLines(lines.joined());
    return Outcome::success();
}
