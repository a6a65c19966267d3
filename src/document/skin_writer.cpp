#include "document/skin_writer.h"

#include "document/glanceway.h"
#include "document/skin_entries.h"
#include "document/skin_template.h"
#include "document/skin_text.h"

namespace {

using SkinEntries::Entry;

// Each line of a block ends with CR LF; the template's own line end follows.
void appendLines(QString& block, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        if (!e.line.isEmpty())
            block += e.line + SkinText::kLineEnd;
    }
}

QString bitmapsBlock(CGlanceway& skin, bool trimPaths) {
    QString block = SkinEntries::backgroundBlock(skin, trimPaths);
    appendLines(block, SkinEntries::viewBackgrounds(skin, trimPaths));
    SkinEntries::replaceDefaultStrips(skin);
    appendLines(block, SkinEntries::strips(skin, trimPaths));
    return block;
}

QString areaBlock(const CGlanceway& skin) {
    QString block;
    appendLines(block, SkinEntries::mainAreas(skin));
    if (skin.DividedToolbar())
        appendLines(block, SkinEntries::toolbarButtons(skin));
    return block;
}

QString textBlock(const CGlanceway& skin) {
    QString block;
    appendLines(block, SkinEntries::captions(skin));
    return block;
}

QString mainTextBlock(const CGlanceway& skin) {
    QString block;
    appendLines(block, {SkinEntries::normalColors(skin)});
    appendLines(block, SkinEntries::viewColorSets(skin));
    appendLines(block, SkinEntries::priorityColors(skin));
    return block;
}

} // namespace

QString SkinWriter::newFileText(CGlanceway& skin, bool trimPaths) {
    // The blocks are made in the file's order: the strips' "[Default]" turns
    // into a file name while the bitmaps block is built.
    const QString name = SkinEntries::skinName(skin).line;
    const QString bitmaps = bitmapsBlock(skin, trimPaths);
    const QString areas = areaBlock(skin);
    const QString texts = textBlock(skin);
    const QString mainText = mainTextBlock(skin);

    // Placeholders are whole lines of the template; a value that happens to
    // spell one is never replaced again.
    const QStringList lines = SkinText::splitLines(SkinTemplate::text());
    QString text;
    text.reserve(SkinTemplate::text().size() + bitmaps.size() + 1024);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line == SkinTemplate::kName)
            text += name;
        else if (line == SkinTemplate::kBitmaps)
            text += bitmaps;
        else if (line == SkinTemplate::kArea)
            text += areas;
        else if (line == SkinTemplate::kText)
            text += texts;
        else if (line == SkinTemplate::kMainText)
            text += mainText;
        else
            text += line;
        text += SkinText::kLineEnd;
    }
    return text;
}
