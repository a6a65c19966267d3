/*
 * Turns the values of a skin document into the text lines of a skin file. Small formatters build
 * the value, line() puts key, tabs and "= " before it, and the group functions return the entries
 * in a fixed order. An entry without a value keeps its key and has an empty line, so a caller must
 * test the line before writing it. Only replaceDefaultStrips changes the document; the rest just
 * read it.
 */
#include "document/skin_entries.h"

#include "document/builtin_strips.h"
#include "document/glanceway.h"
#include "document/skin_text.h"

namespace SkinEntries {

// Adds no line end and trims nothing: image references come through writtenReference first, and
// backgroundBlock ends its own lines.
QString line(const QString& key, int tabs, const QString& value) {
    return key + QString(tabs, QLatin1Char('\t')) + QStringLiteral("= ") + value;
}

// Trimming comes last, so that blanks which stood between the folder and the file name go as well.
QString writtenReference(const QString& value, bool trimPaths) {
    return SkinText::trimBlanks(trimPaths ? StripPath(value) : value);
}

QString colorValue(const CColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.R).arg(c.G).arg(c.b);
}

// The order is Normal, Header, High, Low, with two tabs between the colours, as in "0,0,0",
// "255,255,255", "255,0,0", "0,0,255". The commas belong to a colour, the tabs part one colour
// from the next.
QString colorSetValue(const CColorEx& set) {
    const QString gap = QStringLiteral("\t\t");
    return colorValue(set.Normal) + gap + colorValue(set.Header) + gap + colorValue(set.High) +
           gap + colorValue(set.Low);
}

// Four fields parted by single tabs: rectangle, alignment, font and colour. The font field is
// itself three parts joined by commas: name, size and weight.
QString textValue(const CText& text) {
    return text.Location.StringVal() + QLatin1Char('\t') + text.Align + QLatin1Char('\t') +
           text.FontName + QLatin1Char(',') + QString::number(text.FontSize) + QLatin1Char(',') +
           text.FontWeight + QLatin1Char('\t') + colorValue(text.Color);
}

// Written even when the name is empty; the line then ends after "= ".
Entry skinName(const CGlanceway& skin) {
    return {QStringLiteral("SkinName"), line(QStringLiteral("SkinName"), 3, skin.SkinName())};
}

QString backgroundBlock(const CGlanceway& skin, bool trimPaths) {
    const QString count = QStringLiteral("NbrBackgroundAll\t= ");
    // A negative marker gives a count of 0 and no entries, whatever the list holds. Otherwise the
    // count is the list's length, not the marker, so it agrees with the lines that follow.
    if (skin.BackgroundCountMarker() < 0)
        return count + QLatin1Char('0') + SkinText::kLineEnd;
    // Built in one piece: a large list is most of a large file.
    const QString entry = QStringLiteral("BackgroundAll\t\t= ");
    const QStringList& list = skin.Backgrounds();
    // The 8 leaves room for the number and CR LF: 32767 takes 5 + 2 = 7. The 2 added for each
    // entry is its CR LF. This only sizes the reserve; a wrong total would cost time, not text.
    qsizetype total = count.size() + 8;
    for (const QString& e : list)
        total += entry.size() + e.size() + 2;
    QString block;
    block.reserve(total);
    block += count;
    block += QString::number(list.size());
    block += SkinText::kLineEnd;
    for (const QString& e : list) {
        block += entry;
        // Both branches trim blanks; only the first drops the folder.
        if (trimPaths)
            block += writtenReference(e, true);
        else
            block += SkinText::blanksTrimmed(e);
        block += SkinText::kLineEnd;
    }
    return block;
}

namespace {

// For entries that may be missing from the file: an empty value gives an empty line, not a key
// with nothing after it.
Entry optional(const QString& key, int tabs, const QString& value) {
    return {key, value.isEmpty() ? QString() : line(key, tabs, value)};
}

Entry reference(const QString& key, int tabs, const QString& value, bool trimPaths) {
    return {key, value.isEmpty() ? QString() : line(key, tabs, writtenReference(value, trimPaths))};
}

// Two tabs stand before the width and three before the height: "tools.bmp", 160 and 16 give
// "tools.bmp", two tabs, "160", three tabs, "16". Without an image the sizes are dropped too,
// since the whole line is left empty.
Entry strip(const QString& key, int tabs, const QString& value, int width, int height,
            bool trimPaths) {
    if (value.isEmpty())
        return {key, QString()};
    return {key,
            line(key, tabs,
                 writtenReference(value, trimPaths) + QStringLiteral("\t\t") +
                     QString::number(width) + QStringLiteral("\t\t\t") + QString::number(height))};
}

// There is no empty form here: a rectangle of 0,0,0,0 gets its line like any other.
Entry rect(const QString& key, int tabs, const CRect& r) {
    return {key, line(key, tabs, r.StringVal())};
}

} // namespace

// All five entries come back, each in its place, also for views without a background.
std::vector<Entry> viewBackgrounds(const CGlanceway& skin, bool trimPaths) {
    return {
        reference(QStringLiteral("BackgroundAgenda"), 1, skin.BackgroundAgenda(), trimPaths),
        reference(QStringLiteral("BackgroundEmail"), 2, skin.BackgroundEmail(), trimPaths),
        reference(QStringLiteral("BackgroundTasks"), 2, skin.BackgroundTasks(), trimPaths),
        reference(QStringLiteral("BackgroundLaunch"), 1, skin.BackgroundLaunch(), trimPaths),
        reference(QStringLiteral("BackgroundMyGlance"), 1, skin.BackgroundMyGlance(), trimPaths)};
}

// Call it before strips(), which writes the values as it finds them. The toolbar and the second
// bar share one built-in file; each strip is tested on its own, so one with its own picture keeps
// it.
void replaceDefaultStrips(CGlanceway& skin) {
    const QString& def = BuiltinStrips::kDefault;
    if (skin.ImagesToolbar() == def)
        skin.SetImagesToolbar(BuiltinStrips::kToolFile);
    if (skin.ImagesSecondBar() == def)
        skin.SetImagesSecondBar(BuiltinStrips::kToolFile);
    if (skin.ImagesPOOM() == def)
        skin.SetImagesPOOM(BuiltinStrips::kPoomFile);
    if (skin.ImagesPageSelect() == def)
        skin.SetImagesPageSelect(BuiltinStrips::kPageFile);
}

std::vector<Entry> strips(const CGlanceway& skin, bool trimPaths) {
    return {strip(QStringLiteral("ImagesToolbar"), 2, skin.ImagesToolbar(),
                  skin.ImagesToolbarWidth(), skin.ImagesToolbarHeight(), trimPaths),
            strip(QStringLiteral("ImagesSecondBar"), 2, skin.ImagesSecondBar(),
                  skin.ImagesSecondBarWidth(), skin.ImagesSecondBarHeight(), trimPaths),
            strip(QStringLiteral("ImagesPOOM"), 2, skin.ImagesPOOM(), skin.ImagesPOOMWidth(),
                  skin.ImagesPOOMHeight(), trimPaths),
            strip(QStringLiteral("ImagesPageSelect"), 1, skin.ImagesPageSelect(),
                  skin.ImagesPageSelectWidth(), skin.ImagesPageSelectHeight(), trimPaths)};
}

std::vector<Entry> mainAreas(const CGlanceway& skin) {
    // With a divided toolbar the first toolbar's place is the Agenda button's.
    const CRect& first = skin.DividedToolbar() ? skin.RectTool1Agenda() : skin.RectToolbar1();
    return {rect(QStringLiteral("Toolbar1"), 1, first),
            rect(QStringLiteral("Toolbar2"), 1, skin.RectToolbar2()),
            rect(QStringLiteral("PageSelect"), 1, skin.RectPageSelect()),
            rect(QStringLiteral("OptionBtn"), 1, skin.RectOptionButton()),
            rect(QStringLiteral("Main"), 2, skin.RectMain())};
}

// The divided toolbar is not tested here; that choice is the caller's. When it is divided,
// Tool1_Agenda and the Toolbar1 line of mainAreas hold the same rectangle.
std::vector<Entry> toolbarButtons(const CGlanceway& skin) {
    return {rect(QStringLiteral("Tool1_Agenda"), 2, skin.RectTool1Agenda()),
            rect(QStringLiteral("Tool1_Mail"), 2, skin.RectTool1Mail()),
            rect(QStringLiteral("Tool1_Tasks"), 2, skin.RectTool1Tasks()),
            rect(QStringLiteral("Tool1_Launcher"), 2, skin.RectTool1Launcher()),
            rect(QStringLiteral("Tool1_MyGlance"), 2, skin.RectTool1MyGlance())};
}

// The key "Toolbar" is the caption's, not to be mixed up with the areas Toolbar1 and Toolbar2.
std::vector<Entry> captions(const CGlanceway& skin) {
    return {{QStringLiteral("Date"), line(QStringLiteral("Date"), 2, textValue(skin.TextDate()))},
            {QStringLiteral("Toolbar"),
             line(QStringLiteral("Toolbar"), 2, textValue(skin.TextToolbar()))}};
}

// Has a line in either case. The set form takes one tab after the key and the single colour two,
// so the tab count must change along with the form.
Entry normalColors(const CGlanceway& skin) {
    const QString key = QStringLiteral("ColorNormalText");
    const CColorEx& set = skin.ColorExNormal();
    if (set.HasBeenDefined)
        return {key, line(key, 1, colorSetValue(set))};
    return {key, line(key, 2, colorValue(set.Normal))};
}

// A set not defined keeps its key with an empty line, so the result has five entries even if no
// view has colours of its own.
std::vector<Entry> viewColorSets(const CGlanceway& skin) {
    auto set = [](const QString& key, int tabs, const CColorEx& colors) {
        return optional(key, tabs, colors.HasBeenDefined ? colorSetValue(colors) : QString());
    };
    return {set(QStringLiteral("ColorAgendaText"), 1, skin.ColorExAgenda()),
            set(QStringLiteral("ColorMailText"), 1, skin.ColorExMail()),
            set(QStringLiteral("ColorTasksText"), 1, skin.ColorExTasks()),
            set(QStringLiteral("ColorLauncherText"), 1, skin.ColorExLauncher()),
            set(QStringLiteral("ColorMyGlanceText"), 2, skin.ColorExMyGlance())};
}

// Read from the same set as normalColors and written whether or not it is defined. When it is,
// Header, High and Low stand in the file twice and agree, because both come from this one set.
std::vector<Entry> priorityColors(const CGlanceway& skin) {
    const CColorEx& set = skin.ColorExNormal();
    return {{QStringLiteral("ColorHeadingText"),
             line(QStringLiteral("ColorHeadingText"), 2, colorValue(set.Header))},
            {QStringLiteral("ColorHighPriorityText"),
             line(QStringLiteral("ColorHighPriorityText"), 1, colorValue(set.High))},
            {QStringLiteral("ColorLowPriorityText"),
             line(QStringLiteral("ColorLowPriorityText"), 1, colorValue(set.Low))}};
}

} // namespace SkinEntries
