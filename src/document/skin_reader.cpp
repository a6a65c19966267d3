#include "document/skin_reader.h"

#include "document/background_list.h"
#include "document/builtin_strips.h"
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_file_limits.h"
#include "document/skin_numbers.h"
#include "document/skin_text.h"

#include <map>
#include <optional>
#include <vector>

namespace {

using SkinText::NumberedLine;

// Thrown inside the reader, turned into the failed Outcome at its edge.
struct ReadError {
    QString reason;
};

// Captions and colour sets: runs of blanks, tabs and "=" separate the fields.
QStringList blankSeparatedFields(QStringView entry) {
    QString line = entry.toString();
    line.replace(QLatin1Char(' '), QLatin1Char('='));
    line.replace(QLatin1Char('\t'), QLatin1Char('='));
    return SkinText::collapseEquals(line).split(QLatin1Char('='));
}

} // namespace

class SkinReader::Impl {
public:
    Impl(CGlanceway& skin, SkinText::ReaderLines lines)
        : skin_(skin), text_(std::move(lines.text)), lines_(std::move(lines.lines)) {
        // Long files are mostly shared background lines, and no other key is
        // a start of that one: they are told apart once, up front.
        firsts_.reserve(lines_.size());
        backgroundLine_.reserve(lines_.size());
        for (const NumberedLine& line : lines_) {
            firsts_.push_back(SkinText::foldedFirst(line.text));
            backgroundLine_.push_back(firsts_.back() == u'b' &&
                                      SkinText::startsWithNoCase(line.text, u"BACKGROUNDALL"));
        }
    }

    void run();

private:
    // The entry of `key` in `section`: its index, or -1.  `stoppedAtSection`
    // tells whether the search ended at the next section's header rather than
    // at the end of the file.
    int findEntry(QStringView key, QStringView section, bool* stoppedAtSection = nullptr) const;
    int findSection(QStringView section) const;

    [[noreturn]] void fail(int index, const QString& what) const;

    QString readValue(QStringView key, int index, QStringView section) const;
    struct ImageEntry {
        int index = -1;     // -1: the entry is missing
        QStringList fields; // key, file name, width, height
    };
    ImageEntry readImageEntry(QStringView key, QStringView section) const;
    CRect readRect(QStringView key, QStringView section);
    CText readText(QStringView key, QStringView section) const;
    CColor readColor(QStringView key, QStringView section) const;
    CColorEx readColorEx(QStringView key, QStringView section) const;

    std::int16_t int16(int index, QStringView text, QStringView what) const;
    std::int32_t int32(int index, QStringView text, QStringView what) const;
    CColor colorFrom(int index, QStringView text, QStringView key) const;

    void readStrip(QStringView key, const QString& builtinFile, std::int16_t defaultWidth,
                   std::int16_t defaultHeight, QString& name, std::int16_t& width,
                   std::int16_t& height);

    CGlanceway& skin_;
    QString text_; // the characters lines_ point into
    std::vector<NumberedLine> lines_;
    std::vector<char16_t> firsts_;
    std::vector<bool> backgroundLine_;
    mutable std::map<QString, int> sections_;
};

int SkinReader::Impl::findSection(QStringView section) const {
    // Every entry looks its section up; a long file is searched once per name.
    const QString name = section.toString();
    if (const auto it = sections_.find(name); it != sections_.end())
        return it->second;
    const QString header = QLatin1Char('[') + name + QLatin1Char(']');
    int found = -1;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        if (SkinText::startsWithNoCase(lines_[i].text, header)) {
            found = i;
            break;
        }
    }
    sections_.emplace(name, found);
    return found;
}

int SkinReader::Impl::findEntry(QStringView key, QStringView section,
                                bool* stoppedAtSection) const {
    if (stoppedAtSection)
        *stoppedAtSection = false;
    int start = 0;
    if (!section.isEmpty()) {
        start = findSection(section);
        if (start < 0)
            return -1;
    }
    const char16_t keyFirst = SkinText::foldedFirst(key);
    for (int i = start; i < static_cast<int>(lines_.size()); ++i) {
        const QStringView text = lines_[i].text;
        if (firsts_[i] == keyFirst && !backgroundLine_[i] && SkinText::startsWithNoCase(text, key))
            return i;
        if (!section.isEmpty() && i > start && firsts_[i] == u'[') {
            if (stoppedAtSection)
                *stoppedAtSection = true;
            return -1;
        }
    }
    return -1;
}

void SkinReader::Impl::fail(int index, const QString& what) const {
    const NumberedLine& line = lines_[index];
    throw ReadError{
        DocumentTexts::kReadErrorAtLine.arg(line.number).arg(line.text.toString(), what)};
}

std::int16_t SkinReader::Impl::int16(int index, QStringView text, QStringView what) const {
    const auto v = SkinNumbers::parseInt16(text);
    if (!v)
        fail(index, DocumentTexts::kNotAShortNumber.arg(text.toString(), what.toString()));
    return *v;
}

std::int32_t SkinReader::Impl::int32(int index, QStringView text, QStringView what) const {
    const auto v = SkinNumbers::parseInt32(text);
    if (!v)
        fail(index, DocumentTexts::kNotALongNumber.arg(text.toString(), what.toString()));
    return *v;
}

QString SkinReader::Impl::readValue(QStringView key, int index, QStringView section) const {
    if (index < 0) {
        index = findEntry(key, section);
        if (index < 0)
            return QString();
    }
    // The text between the first "=" and the next one, tabs left out and
    // without surrounding blanks, built in one pass.
    const QStringView line = lines_[index].text;
    const QChar* c = line.data();
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n && c[i] != QLatin1Char('='))
        ++i;
    if (i == n)
        fail(index, DocumentTexts::kNeedsValue.arg(key.toString()));
    qsizetype end = ++i;
    while (end < n && c[end] != QLatin1Char('='))
        ++end;
    // With the tabs gone, the blanks at either end are those among the
    // leading and trailing run of blanks and tabs.
    const auto blankOrTab = [](QChar ch) {
        return ch == QLatin1Char(' ') || ch == QLatin1Char('\t');
    };
    while (i < end && blankOrTab(c[i]))
        ++i;
    while (end > i && blankOrTab(c[end - 1]))
        --end;
    QString value(end - i, Qt::Uninitialized);
    QChar* out = value.data();
    qsizetype kept = 0;
    for (; i < end; ++i) {
        if (c[i] != QLatin1Char('\t'))
            out[kept++] = c[i];
    }
    value.truncate(kept);
    return value;
}

SkinReader::Impl::ImageEntry SkinReader::Impl::readImageEntry(QStringView key,
                                                              QStringView section) const {
    const int index = findEntry(key, section);
    if (index < 0)
        return {};
    QString line = lines_[index].text.toString();
    line.replace(QLatin1Char('\t'), QLatin1Char('='));
    line.replace(QLatin1String("= "), QLatin1String("="));
    line = SkinText::trimBlanks(SkinText::collapseEquals(line));
    const QStringList fields = line.split(QLatin1Char('='));
    if (fields.size() < 4)
        fail(index, DocumentTexts::kStripNeedsFields.arg(key.toString()));
    return {index, fields};
}

void SkinReader::Impl::readStrip(QStringView key, const QString& builtinFile,
                                 std::int16_t defaultWidth, std::int16_t defaultHeight,
                                 QString& name, std::int16_t& width, std::int16_t& height) {
    const ImageEntry entry = readImageEntry(key, u"Bitmaps");
    if (entry.index < 0) {
        // A missing strip is the built-in one at its usual cell size.
        name = BuiltinStrips::kDefault;
        width = defaultWidth;
        height = defaultHeight;
        return;
    }
    const int index = entry.index;
    const QStringList& fields = entry.fields;
    const QString& file = fields[1];
    width = int16(index, fields[2], u"the cell width");
    height = int16(index, fields[3], u"the cell height");
    name = file.isEmpty() || file.compare(builtinFile, Qt::CaseInsensitive) == 0
               ? BuiltinStrips::kDefault
               : file;
}

CRect SkinReader::Impl::readRect(QStringView key, QStringView section) {
    if (findSection(section) < 0)
        return CRect();
    skin_.dividedToolbar_ = true;
    const int index = findEntry(key, section);
    if (index < 0) {
        if (key.startsWith(u"Tool1_"))
            skin_.dividedToolbar_ = false;
        return CRect();
    }
    QString line = lines_[index].text.toString();
    line.remove(QLatin1Char(' '));
    line.remove(QLatin1Char('\t'));
    const QStringList pieces = line.split(QLatin1Char('='));
    const QStringList parts = pieces.size() < 2 ? QStringList() : pieces[1].split(QLatin1Char(','));
    if (parts.size() < 4)
        fail(index, DocumentTexts::kRectNeedsFour.arg(key.toString()));
    return CRect(int32(index, parts[0], u"the left edge"), int32(index, parts[1], u"the top edge"),
                 int32(index, parts[2], u"the right edge"),
                 int32(index, parts[3], u"the bottom edge"));
}

CColor SkinReader::Impl::colorFrom(int index, QStringView text, QStringView key) const {
    const QStringList parts = text.toString().split(QLatin1Char(','));
    if (parts.size() < 3)
        fail(index, DocumentTexts::kColorNeedsThree.arg(key.toString()));
    return CColor(int16(index, parts[0], u"red"), int16(index, parts[1], u"green"),
                  int16(index, parts[2], u"blue"));
}

CText SkinReader::Impl::readText(QStringView key, QStringView section) const {
    const int index = findEntry(key, section);
    if (index < 0)
        return CText();
    QStringList pieces = blankSeparatedFields(lines_[index].text);
    // A caption the file never gave is written with an empty alignment, whose
    // two tabs run together; the font is still told by its commas.
    if (pieces.size() == 4 && pieces[2].contains(QLatin1Char(',')))
        pieces.insert(2, QString());
    if (pieces.size() < 5)
        fail(index, DocumentTexts::kTextNeedsFields.arg(key.toString()));
    CText text;
    const QStringList location = pieces[1].split(QLatin1Char(','));
    if (location.size() < 4)
        fail(index, DocumentTexts::kTextLocationNeedsFour.arg(key.toString()));
    text.Location = CRect(int16(index, location[0], u"the left edge"),
                          int16(index, location[1], u"the top edge"),
                          int16(index, location[2], u"the right edge"),
                          int16(index, location[3], u"the bottom edge"));
    text.Align = pieces[2];
    const QStringList font = pieces[3].split(QLatin1Char(','));
    if (font.size() < 3)
        fail(index, DocumentTexts::kFontNeedsThree.arg(key.toString()));
    text.FontName = font[0];
    text.FontSize = int16(index, font[1], u"the font size");
    text.FontWeight = font[2];
    text.Color = colorFrom(index, pieces[4], key);
    return text;
}

CColor SkinReader::Impl::readColor(QStringView key, QStringView section) const {
    if (findSection(section) < 0)
        return CColor();
    bool stoppedAtSection = false;
    const int index = findEntry(key, section, &stoppedAtSection);
    if (index < 0) {
        // A heading colour missing from the last section takes the date's
        // colour; the mark is a red of -1.
        if (!stoppedAtSection && key == u"ColorHeadingText")
            return CColor(-1, 0, 0);
        return CColor();
    }
    const QStringView line = lines_[index].text;
    qsizetype i = line.indexOf(QLatin1Char('='));
    if (i < 0)
        fail(index, DocumentTexts::kColorNeedsThree.arg(key.toString()));
    ++i;
    auto skipBlanks = [&] {
        while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
    };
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
            fail(index, DocumentTexts::kColorNeedsThree.arg(key.toString()));
        c[k] = int16(index, digits, QStringView(names[k]));
        if (k < 2) {
            skipBlanks();
            if (i >= line.size() || line[i] != QLatin1Char(','))
                fail(index, DocumentTexts::kColorNeedsThree.arg(key.toString()));
            ++i;
        }
    }
    return CColor(c[0], c[1], c[2]);
}

CColorEx SkinReader::Impl::readColorEx(QStringView key, QStringView section) const {
    const int index = findEntry(key, section);
    if (index < 0)
        return CColorEx();
    const QStringList pieces = blankSeparatedFields(lines_[index].text);
    if (pieces.size() < 2)
        fail(index, DocumentTexts::kColorNeedsThree.arg(key.toString()));
    CColorEx set;
    CColor* targets[4] = {&set.Normal, &set.Header, &set.High, &set.Low};
    for (int k = 0; k < 4 && k + 1 < pieces.size(); ++k) {
        if (pieces[k + 1].isEmpty())
            fail(index, DocumentTexts::kColorSetEmptyPiece.arg(key.toString()));
        *targets[k] = colorFrom(index, pieces[k + 1], key);
    }
    set.HasBeenDefined = pieces.size() >= 3;
    return set;
}

void SkinReader::Impl::run() {
    CGlanceway& s = skin_;
    s.skinName_ = readValue(u"SkinName", -1, u"Name");

    // Without a background count the text is not taken for a skin at all.
    const int countLine = findEntry(u"NbrBackgroundAll", u"Bitmaps");
    if (countLine < 0)
        throw ReadError{DocumentTexts::kNoBackgroundCount};
    s.nbrBackgrounds_ = int16(countLine, readValue(u"NbrBackgroundAll", countLine, u"Bitmaps"),
                              u"NbrBackgroundAll");

    s.backgroundLaunch_ = readValue(u"BackgroundLaunch", -1, u"Bitmaps");
    s.backgroundAgenda_ = readValue(u"BackgroundAgenda", -1, u"Bitmaps");
    s.backgroundEmail_ = readValue(u"BackgroundEmail", -1, u"Bitmaps");
    s.backgroundTasks_ = readValue(u"BackgroundTasks", -1, u"Bitmaps");
    s.backgroundMyGlance_ = readValue(u"BackgroundMyGlance", -1, u"Bitmaps");

    // Every line of the file that starts with the key belongs to the list,
    // wherever it stands.
    QStringList values;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        if (backgroundLine_[i])
            values.append(readValue(u"BackgroundAll", i, u""));
    }
    s.backgrounds_ = BackgroundList::rebuild(values);
    // More than the count can tell would wrap the list's 16-bit numbers.
    if (s.backgrounds_.size() > SkinFileLimits::kMaxBackgrounds)
        throw ReadError{DocumentTexts::kTooManyBackgroundsToRead.arg(s.backgrounds_.size())
                            .arg(SkinFileLimits::kMaxBackgrounds)};

    readStrip(u"ImagesToolbar", BuiltinStrips::kToolFile, 22, 16, s.imagesToolbar_,
              s.imagesToolbarWidth_, s.imagesToolbarHeight_);
    readStrip(u"ImagesSecondBar", BuiltinStrips::kToolFile, 16, 16, s.imagesSecondBar_,
              s.imagesSecondBarWidth_, s.imagesSecondBarHeight_);
    readStrip(u"ImagesPOOM", BuiltinStrips::kPoomFile, 11, 11, s.imagesPOOM_, s.imagesPOOMWidth_,
              s.imagesPOOMHeight_);
    readStrip(u"ImagesPageSelect", BuiltinStrips::kPageFile, 11, 11, s.imagesPageSelect_,
              s.imagesPageSelectWidth_, s.imagesPageSelectHeight_);

    s.rectToolbar1_ = readRect(u"Toolbar1", u"Areas");
    s.rectToolbar2_ = readRect(u"Toolbar2", u"Areas");
    s.rectPageSelect_ = readRect(u"PageSelect", u"Areas");
    s.rectOptionButton_ = readRect(u"OptionBtn", u"Areas");
    s.rectMain_ = readRect(u"Main", u"Areas");
    s.rectTool1Agenda_ = readRect(u"Tool1_Agenda", u"Areas");
    s.rectTool1Mail_ = readRect(u"Tool1_Mail", u"Areas");
    s.rectTool1Tasks_ = readRect(u"Tool1_Tasks", u"Areas");
    s.rectTool1Launcher_ = readRect(u"Tool1_Launcher", u"Areas");
    s.rectTool1MyGlance_ = readRect(u"Tool1_MyGlance", u"Areas");

    s.textDate_ = readText(u"Date", u"Text");
    s.textToolbar_ = readText(u"Toolbar", u"Text");

    s.colorHeading_ = readColor(u"ColorHeadingText", u"MainText");
    if (s.colorHeading_.R == -1)
        s.colorHeading_ = s.textDate_.Color;
    s.colorNormal_ = readColor(u"ColorNormalText", u"MainText");
    s.colorHigh_ = readColor(u"ColorHighPriorityText", u"MainText");
    s.colorLow_ = readColor(u"ColorLowPriorityText", u"MainText");

    s.colorExNormal_ = readColorEx(u"ColorNormalText", u"MainText");
    s.colorExAgenda_ = readColorEx(u"ColorAgendaText", u"MainText");
    s.colorExMail_ = readColorEx(u"ColorMailText", u"MainText");
    s.colorExTasks_ = readColorEx(u"ColorTasksText", u"MainText");
    s.colorExLauncher_ = readColorEx(u"ColorLauncherText", u"MainText");
    s.colorExMyGlance_ = readColorEx(u"ColorMyGlanceText", u"MainText");

    // Without a full set of its own, the all-views set is the plain colours.
    if (!s.colorExNormal_.HasBeenDefined) {
        s.colorExNormal_.Header = s.colorHeading_;
        s.colorExNormal_.High = s.colorHigh_;
        s.colorExNormal_.Low = s.colorLow_;
        s.colorExNormal_.Normal = s.colorNormal_;
    }
}

Outcome SkinReader::read(CGlanceway& skin, const QString& fileText) {
    Impl reader(skin, SkinText::readerLines(fileText));
    try {
        reader.run();
    } catch (const ReadError& e) {
        return Outcome::failure(e.reason);
    }
    return Outcome::success();
}
