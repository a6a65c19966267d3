/*
 * Fills a document from the text of a skin file. The constructor indexes the lines, and run() then
 * asks for entries by key, so its own order of calls matters more than the order of the lines:
 * some members are worked out from ones read before them. The helpers turn one entry into one
 * value, with a default for most missing entries and a call to fail() for malformed ones. The
 * exception thrown there ends in read(), which returns it as a failed Outcome. Members go straight
 * into the document, so a failed read leaves the earlier ones changed.
 */
#include "document/skin_reader.h"

#include "document/background_list.h"
#include "document/builtin_strips.h"
#include "document/char_scan.h"
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_file_limits.h"
#include "document/skin_line_index.h"
#include "document/skin_numbers.h"
#include "document/skin_text.h"

#include <optional>
#include <vector>

namespace {

// Thrown inside the reader, turned into the failed Outcome at its edge.
struct ReadError {
    QString reason;
    int line = 0; // the file line at fault, from 1; 0 for the file as a whole
};

} // namespace

// One object serves one read. It only refers to the document, which must outlive it, but holds the
// line index itself.
class SkinReader::Impl {
public:
    Impl(CGlanceway& skin, const QString& text) : skin_(skin), index_(text) {}

    void run();

private:
    using Line = SkinLineIndex::Line;
    using Key = SkinLineIndex::Key;
    using Section = SkinLineIndex::Section;

    // Null means that the file has no such entry; each caller decides what takes its place.
    const Line* entry(Key key) const { return index_.entry(key); }

    // Because this never returns, callers can use the value they tested right after the check.
    [[noreturn]] void fail(const Line& line, const QString& what) const;

    QString readValue(Key key) const;
    QString valueOf(const Line& line, QStringView key) const;
    struct ImageEntry {
        const Line* line = nullptr; // null: the entry is missing
        QStringList fields;         // key, file name, width, height
    };
    ImageEntry readImageEntry(Key key) const;
    CRect readRect(Key key);
    CText readText(Key key) const;
    CColor readColor(Key key) const;
    CColorEx readColorEx(Key key) const;
    QStringList readBackgrounds() const;

    std::int16_t int16(const Line& line, QStringView text, QStringView what) const;
    std::int32_t int32(const Line& line, QStringView text, QStringView what) const;
    CColor colorFrom(const Line& line, QStringView text, QStringView key) const;

    void readStrip(Key key, const QString& builtinFile, std::int16_t defaultWidth,
                   std::int16_t defaultHeight, QString& name, std::int16_t& width,
                   std::int16_t& height);

    CGlanceway& skin_;
    const SkinLineIndex index_;
};

void SkinReader::Impl::fail(const Line& line, const QString& what) const {
    // The line's text and the reason are filled in by one two-argument arg() call, so a "%1" or
    // "%2" that happens to stand in the skin file is not taken for a placeholder.
    throw ReadError{
        DocumentTexts::kReadErrorAtLine.arg(line.number).arg(line.text.toString(), what),
        line.number};
}

// Fractions are rounded, not refused: "12.5" gives 12, while "40000" fails because it does not fit
// 16 bits. The last parameter only names the field in the reason.
std::int16_t SkinReader::Impl::int16(const Line& line, QStringView text, QStringView what) const {
    const auto v = SkinNumbers::parseInt16(text);
    if (!v)
        fail(line, DocumentTexts::kNotAShortNumber.arg(text.toString(), what.toString()));
    return *v;
}

// Used for the edges in [Areas]; the caption rectangles in readText go through int16 and have the
// narrower range.
std::int32_t SkinReader::Impl::int32(const Line& line, QStringView text, QStringView what) const {
    const auto v = SkinNumbers::parseInt32(text);
    if (!v)
        fail(line, DocumentTexts::kNotALongNumber.arg(text.toString(), what.toString()));
    return *v;
}

// A missing entry gives an empty string, but an entry that is there without a value fails in
// valueOf.
QString SkinReader::Impl::readValue(Key key) const {
    const Line* line = entry(key);
    return line ? valueOf(*line, SkinLineIndex::keyName(key)) : QString();
}

QString SkinReader::Impl::valueOf(const Line& entryLine, QStringView key) const {
    const std::optional<QStringView> value = SkinText::entryValue(entryLine.text);
    if (!value)
        fail(entryLine, DocumentTexts::kNeedsValue.arg(key.toString()));
    // Tabs inside the value are left out.
    const char16_t* c = value->utf16();
    const qsizetype n = value->size();
    // Without a tab the value is copied whole. Otherwise the loop packs the kept characters into
    // an uninitialised buffer of the full length, which has to be cut to the count before use:
    // "a", tab, "b" has n = 3 and ends with count = 2.
    if (CharScan::find(c, 0, n, u'\t') == n)
        return value->toString();
    QString kept(n, Qt::Uninitialized);
    QChar* out = kept.data();
    qsizetype count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] != u'\t')
            out[count++] = QChar(c[i]);
    }
    kept.truncate(count);
    return kept;
}

SkinReader::Impl::ImageEntry SkinReader::Impl::readImageEntry(Key key) const {
    const Line* found = entry(key);
    if (!found)
        return {};
    QString line = found->text.toString();
    // Tabs are turned into equals signs so that one split yields all the fields. With tabs after
    // the key, the file name and the width, "Key = a.bmp 22 16" becomes "Key==a.bmp=22=16" before
    // collapseEquals sees it. The tabs must go first, since the next step drops a blank only after
    // an equals sign.
    line.replace(QLatin1Char('\t'), QLatin1Char('='));
    line.replace(QLatin1String("= "), QLatin1String("="));
    line = SkinText::trimBlanks(SkinText::collapseEquals(line));
    const QStringList fields = line.split(QLatin1Char('='));
    if (fields.size() < 4)
        fail(*found, DocumentTexts::kStripNeedsFields.arg(SkinLineIndex::keyName(key).toString()));
    return {found, fields};
}

// The last three parameters refer to the document's own members. The default sizes count only when
// the entry is missing; an entry that is there must give both sizes itself.
void SkinReader::Impl::readStrip(Key key, const QString& builtinFile, std::int16_t defaultWidth,
                                 std::int16_t defaultHeight, QString& name, std::int16_t& width,
                                 std::int16_t& height) {
    const ImageEntry entry = readImageEntry(key);
    if (!entry.line) {
        // A missing strip is the built-in one at its usual cell size.
        name = BuiltinStrips::kDefault;
        width = defaultWidth;
        height = defaultHeight;
        return;
    }
    const QStringList& fields = entry.fields;
    const QString& file = fields[1];
    width = int16(*entry.line, fields[2], u"the cell width");
    height = int16(*entry.line, fields[3], u"the cell height");
    // An empty name or the built-in strip's file name, in any letter case, is stored as the same
    // mark that a missing entry gets, but with the sizes from the file.
    name = file.isEmpty() || file.compare(builtinFile, Qt::CaseInsensitive) == 0
               ? BuiltinStrips::kDefault
               : file;
}

CRect SkinReader::Impl::readRect(Key key) {
    // Without an [Areas] section the divided toolbar flag is left as it was.
    if (!index_.hasSection(Section::Areas))
        return CRect();
    // Each call sets the flag afresh, and only a missing Tool1_ entry clears it again, so the last
    // call made in run() settles its value.
    skin_.dividedToolbar_ = true;
    const Line* found = entry(key);
    const QStringView name = SkinLineIndex::keyName(key);
    if (!found) {
        if (name.startsWith(u"Tool1_"))
            skin_.dividedToolbar_ = false;
        return CRect();
    }
    QString line = found->text.toString();
    line.remove(QLatin1Char(' '));
    line.remove(QLatin1Char('\t'));
    const QStringList pieces = line.split(QLatin1Char('='));
    // A line without an equals sign gives no parts and so fails the count below. Parts after the
    // fourth are ignored.
    const QStringList parts = pieces.size() < 2 ? QStringList() : pieces[1].split(QLatin1Char(','));
    if (parts.size() < 4)
        fail(*found, DocumentTexts::kRectNeedsFour.arg(name.toString()));
    return CRect(
        int32(*found, parts[0], u"the left edge"), int32(*found, parts[1], u"the top edge"),
        int32(*found, parts[2], u"the right edge"), int32(*found, parts[3], u"the bottom edge"));
}

// Parts after the third are ignored. Blanks around a number do no harm, since the number parser
// skips them.
CColor SkinReader::Impl::colorFrom(const Line& line, QStringView text, QStringView key) const {
    const QStringList parts = text.toString().split(QLatin1Char(','));
    if (parts.size() < 3)
        fail(line, DocumentTexts::kColorNeedsThree.arg(key.toString()));
    return CColor(int16(line, parts[0], u"red"), int16(line, parts[1], u"green"),
                  int16(line, parts[2], u"blue"));
}

CText SkinReader::Impl::readText(Key key) const {
    const Line* found = entry(key);
    if (!found)
        return CText();
    const Line& line = *found;
    const QStringView name = SkinLineIndex::keyName(key);
    // The fields are used by position: key, location, alignment, font and colour.
    QStringList pieces = SkinText::blankSeparatedFields(line.text);
    // A caption the file never gave is written with an empty alignment, whose
    // two tabs run together; the font is still told by its commas.
    if (pieces.size() == 4 && pieces[2].contains(QLatin1Char(',')))
        pieces.insert(2, QString());
    // With the alignment left out, the four pieces are key, location, font and colour. The comma
    // in the third shows it to be the font, and the empty string put before it moves font and
    // colour to positions 3 and 4, where they are read below.
    if (pieces.size() < 5)
        fail(line, DocumentTexts::kTextNeedsFields.arg(name.toString()));
    CText text;
    const QStringList location = pieces[1].split(QLatin1Char(','));
    if (location.size() < 4)
        fail(line, DocumentTexts::kTextLocationNeedsFour.arg(name.toString()));
    text.Location = CRect(
        int16(line, location[0], u"the left edge"), int16(line, location[1], u"the top edge"),
        int16(line, location[2], u"the right edge"), int16(line, location[3], u"the bottom edge"));
    text.Align = pieces[2];
    const QStringList font = pieces[3].split(QLatin1Char(','));
    if (font.size() < 3)
        fail(line, DocumentTexts::kFontNeedsThree.arg(name.toString()));
    text.FontName = font[0];
    text.FontSize = int16(line, font[1], u"the font size");
    text.FontWeight = font[2];
    text.Color = colorFrom(line, pieces[4], name);
    return text;
}

CColor SkinReader::Impl::readColor(Key key) const {
    // This returns the default colour before the heading's special mark is considered.
    if (!index_.hasSection(Section::MainText))
        return CColor();
    const Line* found = entry(key);
    const QStringView name = SkinLineIndex::keyName(key);
    if (!found) {
        // A heading colour missing from the last section takes the date's
        // colour; the mark is a red of -1.
        if (!index_.sectionEndsAtHeader(Section::MainText) && key == Key::ColorHeadingText)
            return CColor(-1, 0, 0);
        return CColor();
    }
    const QStringView line = found->text;
    // The line is scanned by hand, not split, and the scan stops after the third number. Blanks
    // may stand around the commas, and whatever follows blue is ignored: "= 255, 0 ,12 1,2,3"
    // gives 255, 0, 12. That lets the first colour of a set be read from the same line that
    // readColorEx takes whole.
    qsizetype i = line.indexOf(QLatin1Char('='));
    if (i < 0)
        fail(*found, DocumentTexts::kColorNeedsThree.arg(name.toString()));
    ++i;
    auto skipBlanks = [&] {
        while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
    };
    // Only gathers characters that can belong to a number. Something like "1.2.3" is gathered
    // whole and then refused by int16, while an empty result means that no number stands here.
    auto number = [&]() -> QStringView {
        const qsizetype start = i;
        if (i < line.size() && (line[i] == QLatin1Char('-') || line[i] == QLatin1Char('+')))
            ++i;
        while (i < line.size() && (line[i].isDigit() || line[i] == QLatin1Char('.')))
            ++i;
        return QStringView(line).mid(start, i - start);
    };
    std::int16_t c[3] = {0, 0, 0};
    const char16_t* names[3] = {u"red", u"green", u"blue"};
    for (int k = 0; k < 3; ++k) {
        skipBlanks();
        const QStringView digits = number();
        if (digits.isEmpty())
            fail(*found, DocumentTexts::kColorNeedsThree.arg(name.toString()));
        c[k] = int16(*found, digits, QStringView(names[k]));
        if (k < 2) {
            skipBlanks();
            if (i >= line.size() || line[i] != QLatin1Char(','))
                fail(*found, DocumentTexts::kColorNeedsThree.arg(name.toString()));
            ++i;
        }
    }
    return CColor(c[0], c[1], c[2]);
}

CColorEx SkinReader::Impl::readColorEx(Key key) const {
    const Line* found = entry(key);
    if (!found)
        return CColorEx();
    const QStringView name = SkinLineIndex::keyName(key);
    const QStringList pieces = SkinText::blankSeparatedFields(found->text);
    if (pieces.size() < 2)
        fail(*found, DocumentTexts::kColorNeedsThree.arg(name.toString()));
    CColorEx set;
    CColor* targets[4] = {&set.Normal, &set.Header, &set.High, &set.Low};
    // The colours come in the order Normal, Header, High, Low after the key. A shorter line leaves
    // the remaining ones at their defaults, and pieces after the fourth are not read as colours.
    for (int k = 0; k < 4 && k + 1 < pieces.size(); ++k) {
        if (pieces[k + 1].isEmpty())
            fail(*found, DocumentTexts::kColorSetEmptyPiece.arg(name.toString()));
        *targets[k] = colorFrom(*found, pieces[k + 1], name);
    }
    set.HasBeenDefined = SkinText::definesColorSet(pieces);
    return set;
}

QStringList SkinReader::Impl::readBackgrounds() const {
    // Every line of the file that starts with the key belongs to the list,
    // wherever it stands.
    const std::vector<Line>& lines = index_.backgroundLines();
    QStringList values;
    values.reserve(static_cast<qsizetype>(lines.size()));
    constexpr QStringView kKey = u"BackgroundAll"; // its length counted once
    for (const Line& line : lines) {
        // Without tildes, the values "", "a", "", "b" become "a", "", "b": only the leading empty
        // one is dropped. With tildes every value is kept, as rebuild() works on the full list.
        QString value = valueOf(line, kKey);
        // Joining the values with "~~" and splitting them again only drops
        // the empty ones ahead of the first, unless a value holds a tilde.
        if (!value.isEmpty() || !values.isEmpty() || index_.hadTildes())
            values.append(std::move(value));
    }
    return index_.hadTildes() ? BackgroundList::rebuild(values) : values;
}

void SkinReader::Impl::run() {
    CGlanceway& s = skin_;
    s.skinName_ = readValue(Key::SkinName);

    // Without a background count the text is not taken for a skin at all.
    const Line* countLine = entry(Key::NbrBackgroundAll);
    if (!countLine)
        throw ReadError{DocumentTexts::kNoBackgroundCount};
    // The count is stored as the file gives it and is not compared with the number of entries
    // found.
    s.nbrBackgrounds_ =
        int16(*countLine, valueOf(*countLine, u"NbrBackgroundAll"), u"NbrBackgroundAll");

    s.backgroundLaunch_ = readValue(Key::BackgroundLaunch);
    s.backgroundAgenda_ = readValue(Key::BackgroundAgenda);
    s.backgroundEmail_ = readValue(Key::BackgroundEmail);
    s.backgroundTasks_ = readValue(Key::BackgroundTasks);
    s.backgroundMyGlance_ = readValue(Key::BackgroundMyGlance);

    s.backgrounds_ = readBackgrounds();
    // More than the count can tell would wrap the list's 16-bit numbers.
    if (s.backgrounds_.size() > SkinFileLimits::kMaxBackgrounds)
        throw ReadError{DocumentTexts::kTooManyBackgroundsToRead.arg(s.backgrounds_.size())
                            .arg(SkinFileLimits::kMaxBackgrounds)};

    readStrip(Key::ImagesToolbar, BuiltinStrips::kToolFile, 22, 16, s.imagesToolbar_,
              s.imagesToolbarWidth_, s.imagesToolbarHeight_);
    readStrip(Key::ImagesSecondBar, BuiltinStrips::kToolFile, 16, 16, s.imagesSecondBar_,
              s.imagesSecondBarWidth_, s.imagesSecondBarHeight_);
    readStrip(Key::ImagesPOOM, BuiltinStrips::kPoomFile, 11, 11, s.imagesPOOM_, s.imagesPOOMWidth_,
              s.imagesPOOMHeight_);
    readStrip(Key::ImagesPageSelect, BuiltinStrips::kPageFile, 11, 11, s.imagesPageSelect_,
              s.imagesPageSelectWidth_, s.imagesPageSelectHeight_);

    s.rectToolbar1_ = readRect(Key::Toolbar1);
    s.rectToolbar2_ = readRect(Key::Toolbar2);
    s.rectPageSelect_ = readRect(Key::PageSelect);
    s.rectOptionButton_ = readRect(Key::OptionBtn);
    s.rectMain_ = readRect(Key::Main);
    // The five Tool1 areas must be read after the others. Reading Main after them, for example,
    // would set the divided toolbar flag back to true even when the buttons' lines are missing.
    s.rectTool1Agenda_ = readRect(Key::Tool1Agenda);
    s.rectTool1Mail_ = readRect(Key::Tool1Mail);
    s.rectTool1Tasks_ = readRect(Key::Tool1Tasks);
    s.rectTool1Launcher_ = readRect(Key::Tool1Launcher);
    s.rectTool1MyGlance_ = readRect(Key::Tool1MyGlance);

    // The date has to be read before the heading colour, which may be copied from it below.
    s.textDate_ = readText(Key::Date);
    s.textToolbar_ = readText(Key::Toolbar);

    s.colorHeading_ = readColor(Key::ColorHeadingText);
    // A red of -1 written in the file itself has the same effect as the mark from readColor.
    if (s.colorHeading_.R == -1)
        s.colorHeading_ = s.textDate_.Color;
    s.colorNormal_ = readColor(Key::ColorNormalText);
    s.colorHigh_ = readColor(Key::ColorHighPriorityText);
    s.colorLow_ = readColor(Key::ColorLowPriorityText);

    // This key is read twice: above for the plain normal colour, and here for the whole all-views
    // set.
    s.colorExNormal_ = readColorEx(Key::ColorNormalText);
    s.colorExAgenda_ = readColorEx(Key::ColorAgendaText);
    s.colorExMail_ = readColorEx(Key::ColorMailText);
    s.colorExTasks_ = readColorEx(Key::ColorTasksText);
    s.colorExLauncher_ = readColorEx(Key::ColorLauncherText);
    s.colorExMyGlance_ = readColorEx(Key::ColorMyGlanceText);

    // Without a full set of its own, the all-views set is the plain colours.
    if (!s.colorExNormal_.HasBeenDefined) {
        // These are the final plain colours, so the heading must already have taken the date's
        // colour by now. HasBeenDefined stays false after the copy.
        s.colorExNormal_.Header = s.colorHeading_;
        s.colorExNormal_.High = s.colorHigh_;
        s.colorExNormal_.Low = s.colorLow_;
        s.colorExNormal_.Normal = s.colorNormal_;
    }
}

// Only a ReadError becomes a failed Outcome; other exceptions pass through to the caller. The
// failed line is written on failure alone, so after a success the caller's variable still holds
// what it held before.
Outcome SkinReader::read(CGlanceway& skin, const QString& fileText, int* failedLine) {
    Impl reader(skin, fileText);
    try {
        reader.run();
    } catch (const ReadError& e) {
        if (failedLine != nullptr)
            *failedLine = e.line;
        return Outcome::failure(e.reason);
    }
    return Outcome::success();
}
