/*
 * Finds the author's lines by elimination: the index gives the numbers of the lines that hold
 * entries, then a pass over the split text keeps the rest.
 */
#include "document/author_lines.h"

#include "document/skin_line_index.h"
#include "document/skin_text.h"

#include <QSet>

namespace AuthorLines {

std::vector<Line> of(const QString& fileText) {
    const SkinLineIndex index(fileText);
    QSet<int> entries;
    for (int k = 0; k < SkinLineIndex::kKeyCount; ++k)
        if (const SkinLineIndex::Line* entry = index.entry(SkinLineIndex::Key(k)))
            entries.insert(entry->number);
    for (const SkinLineIndex::Line& background : index.backgroundLines())
        entries.insert(background.number);

    std::vector<Line> lines;
    const QStringList all = SkinText::splitLines(fileText);
    for (int i = 0; i < int(all.size()); ++i) {
        const QString text = all[i].trimmed();
        // List positions start at 0, entry numbers at 1. The bracket is looked for in the
        // untrimmed line, so an indented "[" line is kept.
        if (text.isEmpty() || entries.contains(i + 1) || all[i].startsWith(QLatin1Char('[')))
            continue;
        lines.push_back({i + 1, text});
    }
    return lines;
}

} // namespace AuthorLines
