// Properties over many random skins: what is written reads back the same, and
// an update never loses a line that is not the editor's.
#include "document/glanceway.h"
#include "document/skin_text.h"
#include "document/windows1252.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Draws skins and their parts from one seeded generator. The state runs on from round to round, so
// a failing round is repeated by running the test from its start, and one draw added or moved
// changes everything drawn after it. The standard leaves the distributions' algorithm open, so
// another standard library may give other skins for the same seed.
class RandomSkin {
public:
    explicit RandomSkin(unsigned seed) : rng_(seed) {}

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool coin() { return between(0, 1) == 1; }
    // The full 16-bit range, negative numbers included, so that the signs and both limits have to
    // survive the file as well.
    std::int16_t short16() { return static_cast<std::int16_t>(between(-32768, 32767)); }
    std::int32_t long32() {
        return std::uniform_int_distribution<std::int32_t>(
            std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max())(rng_);
    }

    // A word of the characters a skin value can hold; `inner` may add blanks
    // and other signs inside it.
    QString word(int minLength, bool inner = false) {
        static const QString plain =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCXYZ0123456789_.-");
        // The é lies outside ASCII but has a place in Windows-1252, so names with it show whether
        // writing and reading use the same encoding.
        static const QString extra = QStringLiteral(" ()!é");
        // With a minLength of 0 the word can be empty, which covers entries without a value.
        const int n = between(minLength, 12);
        QString w;
        for (int i = 0; i < n; ++i) {
            // The first and last characters are always plain, so no word starts or ends with a
            // blank. In a word of three only the middle one can be an extra sign, with a chance of
            // one in six; a word of two has none.
            const bool useExtra = inner && i > 0 && i + 1 < n && between(0, 5) == 0;
            const QString& from = useExtra ? extra : plain;
            w += from[between(0, static_cast<int>(from.size()) - 1)];
        }
        return w;
    }

    CColor color() { return CColor(short16(), short16(), short16()); }
    CRect shortRect() { return CRect(short16(), short16(), short16(), short16()); }
    CRect longRect() { return CRect(long32(), long32(), long32(), long32()); }

    CColorEx colorSet() {
        CColorEx set;
        set.Normal = color();
        set.Header = color();
        set.High = color();
        set.Low = color();
        // A heading red of -1 is the file's mark for "use the date colour".
        if (set.Header.R == -1)
            set.Header.R = 0;
        // Colours are drawn even for a set marked as not defined. For the single views these must
        // not come back, which expectedAfterReading() allows for.
        set.HasBeenDefined = coin();
        return set;
    }

    CText caption() {
        CText t;
        t.Location = shortRect();
        // Empty, upper-case and unknown alignments are drawn too: the text has to come back as it
        // was, neither corrected nor replaced by a default.
        const QString aligns[] = {"Left", "Center", "Right", "", "LEFT", "Justify"};
        t.Align = aligns[between(0, 5)];
        t.FontName = coin() ? QStringLiteral("Tahoma") : word(0);
        t.FontSize = short16();
        t.FontWeight = coin() ? QStringLiteral("B") : word(0);
        t.Color = color();
        return t;
    }

    QString strip() {
        if (between(0, 3) == 0)
            return QStringLiteral("[Default]");
        // The prefix keeps a random name from ever being that of a built-in strip.
        return QStringLiteral("strip_") + word(1, true) + QStringLiteral(".bmp");
    }

    CGlanceway skin() {
        CGlanceway s;
        s.SetSkinName(word(0, true));
        s.SetDividedToolbar(coin());
        // None is a case of its own: the file then holds a count of 0 and the list stays empty.
        const int backgrounds = between(0, 6);
        for (int i = 0; i < backgrounds; ++i)
            EXPECT_TRUE(s.AddBackground(word(1, true) + QStringLiteral(".bmp")).ok());
        auto image = [this] { return coin() ? word(1, true) + QStringLiteral(".bmp") : QString(); };
        s.SetBackgroundAgenda(image());
        s.SetBackgroundEmail(image());
        s.SetBackgroundTasks(image());
        s.SetBackgroundLaunch(image());
        s.SetBackgroundMyGlance(image());
        s.SetImagesToolbar(strip());
        s.SetImagesSecondBar(strip());
        s.SetImagesPOOM(strip());
        s.SetImagesPageSelect(strip());
        s.SetImagesToolbarWidth(short16());
        s.SetImagesToolbarHeight(short16());
        s.SetImagesSecondBarWidth(short16());
        s.SetImagesSecondBarHeight(short16());
        s.SetImagesPOOMWidth(short16());
        s.SetImagesPOOMHeight(short16());
        s.SetImagesPageSelectWidth(short16());
        s.SetImagesPageSelectHeight(short16());
        // Areas get 32-bit numbers, unlike the captions' locations, which are drawn from 16 bits.
        // All ten are filled whether or not the toolbar is divided; expectedAfterReading() sorts
        // out which of them the file keeps.
        for (CRect* r :
             {&s.RectToolbar1(), &s.RectToolbar2(), &s.RectPageSelect(), &s.RectOptionButton(),
              &s.RectMain(), &s.RectTool1Agenda(), &s.RectTool1Mail(), &s.RectTool1Tasks(),
              &s.RectTool1Launcher(), &s.RectTool1MyGlance()})
            *r = longRect();
        s.TextDate() = caption();
        s.TextToolbar() = caption();
        for (CColorEx* set : {&s.ColorExNormal(), &s.ColorExAgenda(), &s.ColorExMail(),
                              &s.ColorExTasks(), &s.ColorExLauncher(), &s.ColorExMyGlance()})
            *set = colorSet();
        return s;
    }

    std::mt19937& engine() { return rng_; }

private:
    std::mt19937 rng_;
};

// The document with the state the file does not carry set aside: the name
// last added, the file name, and the count marker (the file holds the number
// of entries, the document the highest index).
CGlanceway comparable(const CGlanceway& s) {
    CGlanceway c = s;
    // Removing everything and adding it again gives the count marker the value that adding gives,
    // wherever the document came from. The body runs once before the test, so a document without
    // backgrounds also passes through RemoveBackground, which has to report success there.
    do {
        EXPECT_TRUE(c.RemoveBackground(c.BackgroundItem(0)).ok());
    } while (c.NumBackgrounds() >= 0);
    for (const QString& b : s.Backgrounds())
        EXPECT_TRUE(c.AddBackground(b).ok());
    // Has to come after the loop above, since adding is what sets the name.
    c.msJustAdded.clear();
    c.SetFilename(QString());
    return c;
}

// What reading the written file gives, by the format's own rules.
CGlanceway expectedAfterReading(const CGlanceway& written) {
    // Starts from the comparable form, so expectSameValues() has to bring only the document read
    // into that form.
    CGlanceway e = comparable(written);
    // A divided toolbar keeps an area for each view, and the common one comes back as the
    // agenda's. An undivided one keeps only the common area, and those of the views come back
    // empty.
    if (e.DividedToolbar()) {
        e.RectToolbar1() = e.RectTool1Agenda();
    } else {
        for (CRect* r : {&e.RectTool1Agenda(), &e.RectTool1Mail(), &e.RectTool1Tasks(),
                         &e.RectTool1Launcher(), &e.RectTool1MyGlance()})
            *r = CRect();
    }
    // The set for all views is not in this list: its colours come back whether or not it is marked
    // as defined.
    for (CColorEx* set : {&e.ColorExAgenda(), &e.ColorExMail(), &e.ColorExTasks(),
                          &e.ColorExLauncher(), &e.ColorExMyGlance()}) {
        if (!set->HasBeenDefined)
            *set = CColorEx();
    }
    // The plain colours are read from the all-views set's entries.
    e.ColorNormal() = e.ColorExNormal().Normal;
    e.ColorHeading() = e.ColorExNormal().Header;
    e.ColorHigh() = e.ColorExNormal().High;
    e.ColorLow() = e.ColorExNormal().Low;
    return e;
}

// The members most worth seeing are compared one by one first, because a failure then prints both
// values; the comparison of whole documents at the end can only say that something differs. The
// marker needs its own check, as comparable() sets it aside.
void expectSameValues(const CGlanceway& read, const CGlanceway& expected, int round) {
    EXPECT_EQ(read.BackgroundCountMarker(), expected.Backgrounds().size()) << round;
    EXPECT_EQ(read.Backgrounds(), expected.Backgrounds()) << round;
    EXPECT_EQ(read.SkinName(), expected.SkinName()) << round;
    EXPECT_EQ(read.ImagesToolbar(), expected.ImagesToolbar()) << round;
    EXPECT_EQ(read.TextDate(), expected.TextDate()) << round;
    EXPECT_EQ(read.TextToolbar(), expected.TextToolbar()) << round;
    EXPECT_EQ(read.ColorExNormal(), expected.ColorExNormal()) << round;
    // And every member at once.
    EXPECT_TRUE(comparable(read) == expected) << "round " << round;
}

} // namespace

TEST(RoundTrip, RandomSkinsWrittenToANewFileReadBackTheSame) {
    testsupport::TempFolder dir;
    // A fixed seed keeps the 300 skins the same from run to run, so a failure can be repeated.
    RandomSkin random(20261221);
    for (int round = 0; round < 300; ++round) {
        const QString path = dir.file(QStringLiteral("r%1.gwy").arg(round));
        CGlanceway skin = random.skin();
        // Copied before the save, so the expected values come from the skin as it was drawn,
        // whatever saving does to the document.
        const CGlanceway before = skin;
        ASSERT_TRUE(skin.SaveFile(path).ok()) << round;
        CGlanceway read;
        const Outcome r = read.LoadFile(path);
        ASSERT_TRUE(r.ok()) << round << ": " << r.reason().toStdString();
        expectSameValues(read, expectedAfterReading(before), round);

        // Saving the read document over its own file changes no value.
        CGlanceway again = read;
        ASSERT_TRUE(again.SaveFile(path).ok()) << round;
        CGlanceway reread;
        ASSERT_TRUE(reread.LoadFile(path).ok()) << round;
        expectSameValues(reread, expectedAfterReading(read), round);
    }
}

TEST(RoundTrip, AnUpdateNeverDropsACommentOrAnUnknownLine) {
    testsupport::TempFolder dir;
    RandomSkin random(7);
    const QStringList base = SkinText::splitLines(Windows1252::decode(
        testsupport::readBytes(testsupport::fixture("golden/handwritten.gwy"))));
    for (int round = 0; round < 200; ++round) {
        // The hand-written file with the user's own lines put anywhere.
        QStringList lines = base;
        QStringList own;
        const int count = random.between(1, 8);
        for (int i = 0; i < count; ++i) {
            const QString line = random.coin() ? QStringLiteral("// ") + random.word(0, true)
                                               : QStringLiteral("X-") + random.word(1) +
                                                     QStringLiteral(" = ") + random.word(0, true);
            // The place runs from 1 to the last index, so the file's first line stays first and
            // its last line stays last.
            lines.insert(random.between(1, static_cast<int>(lines.size()) - 1), line);
            own.append(line);
        }
        const QString path = dir.file(QStringLiteral("u%1.gwy").arg(round));
        // Encoding has to give a value here, so each character must exist in Windows-1252; the
        // fixture is decoded from it and word() draws only such characters.
        testsupport::writeBytes(path, *Windows1252::encode(lines.join("\r\n")));

        // This skin was never loaded from the file, so its values have nothing to do with the ones
        // there. The save has to replace the entries it knows and still leave the foreign lines
        // alone.
        CGlanceway skin = random.skin();
        ASSERT_TRUE(skin.SaveFile(path).ok()) << round;
        const QStringList after =
            SkinText::splitLines(Windows1252::decode(testsupport::readBytes(path)));
        for (const QString& line : base + own) {
            // Only lines the editor does not own are looked for: comments, unknown entries and a
            // few special lines of the fixture. The known entries may change with the new values.
            if (line.isEmpty() || !(line.startsWith("//") || line.startsWith("X-") ||
                                    line.startsWith(";") || line.startsWith("Author") ||
                                    line == "SUPPORTED" || line.startsWith("ImagesCategories")))
                continue;
            EXPECT_TRUE(after.contains(line)) << round << ": lost " << line.toStdString();
        }
        // The user's own lines keep their order.
        qsizetype at = 0;
        // Walks the file as it was written, because `own` holds the lines in the order they were
        // drawn, not in the order they stand.
        for (const QString& line : lines) {
            if (!own.contains(line))
                continue;
            at = after.indexOf(line, at);
            ASSERT_GE(at, 0) << round << ": out of order " << line.toStdString();
            // Moving past each hit means that two equal lines of the user's have to be found
            // twice, which contains() above cannot tell.
            ++at;
        }
    }
}

namespace {

// Runs of empty lines as one: the update shrinks them, as it always has.
QStringList withEmptyRunsAsOne(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        // Only the first empty line of a run is kept, so "a", "", "", "b" becomes "a", "", "b". A
        // line of blanks is not empty and ends a run.
        if (line.isEmpty() && !kept.isEmpty() && kept.back().isEmpty())
            continue;
        kept.append(line);
    }
    return kept;
}

// Where an author's line may go in a section of `lines` (from its header to
// the next header): anywhere but inside the shared background block.
int placeInSection(RandomSkin& random, const QStringList& lines, const QString& header) {
    // The header has to be among the lines, since the search below counts from its place.
    const int start = static_cast<int>(lines.indexOf(header));
    EXPECT_GE(start, 0) << header.toStdString();
    int end = start + 1;
    while (end < lines.size() && !lines[end].startsWith(QLatin1Char('[')))
        ++end;
    for (;;) {
        // The result is an index to insert at. With the header at 4 and the next one at 9 it lies
        // between 5, right below the header, and 9, right above the next.
        const int at = random.between(start + 1, end);
        const QString& before = lines[at - 1];
        // Refusing a place right after a line of the block keeps the block's lines together. The
        // place below the header is always allowed, so there is a place to be found however long
        // the block is.
        if (!before.startsWith(QLatin1String("NbrBackgroundAll")) &&
            !before.startsWith(QLatin1String("BackgroundAll")))
            return at;
    }
}

// A skin file as the editor wrote it and saved it once, with lines an author
// added by hand: colours of a single colour for views without a set of their
// own, backgrounds left empty, comments, unknown entries and empty lines.
QStringList authoredFile(RandomSkin& random, const QString& path) {
    CGlanceway skin = random.skin();
    EXPECT_TRUE(skin.SaveFile(path).ok());
    CGlanceway read;
    EXPECT_TRUE(read.LoadFile(path).ok());
    // Saved a second time after being read, so the file has been through an update before the
    // author's lines go in. Changes that a first update makes cannot then be mistaken for changes
    // to those lines.
    EXPECT_TRUE(read.SaveFile(path).ok());
    QStringList lines = SkinText::splitLines(Windows1252::decode(testsupport::readBytes(path)));

    // Different spacing around the equals sign, which the resave has to leave as the author typed
    // it.
    const char* gaps[] = {"\t= ", " = ", "\t\t=", "="};
    auto gap = [&] { return QLatin1String(gaps[random.between(0, 3)]); };
    for (const char* key : {"ColorAgendaText", "ColorMailText", "ColorTasksText",
                            "ColorLauncherText", "ColorMyGlanceText"}) {
        const bool hasLine = std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(QLatin1String(key));
        });
        // A key already in the file is skipped, so no entry appears twice and it stays clear which
        // line holds the value.
        if (hasLine || random.coin())
            continue;
        const QString line = QLatin1String(key) + gap() +
                             QStringLiteral("%1,%2,%3")
                                 .arg(random.between(0, 255))
                                 .arg(random.between(0, 255))
                                 .arg(random.between(0, 255));
        lines.insert(placeInSection(random, lines, QStringLiteral("[MainText]")), line);
    }
    for (const char* key : {"BackgroundAgenda", "BackgroundEmail", "BackgroundTasks",
                            "BackgroundLaunch", "BackgroundMyGlance"}) {
        const bool hasLine = std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(QLatin1String(key));
        });
        if (hasLine || random.between(0, 2) != 0)
            continue;
        // Nothing follows the equals sign: the view has no picture, just as without the line, but
        // the line is the author's and has to stay.
        lines.insert(placeInSection(random, lines, QStringLiteral("[Bitmaps]")),
                     QLatin1String(key) + gap());
    }
    const QString sections[] = {"[Name]", "[Bitmaps]", "[Areas]", "[Text]", "[MainText]"};
    // Up to six more lines, each a comment, an unknown entry or an empty line. Empty ones may land
    // side by side and form the runs that a save shrinks.
    for (int i = random.between(0, 6); i > 0; --i) {
        const int kind = random.between(0, 2);
        const QString line = kind == 0   ? QStringLiteral("// ") + random.word(0, true)
                             : kind == 1 ? QStringLiteral("X-") + random.word(1) +
                                               QStringLiteral(" = ") + random.word(0, true)
                                         : QString();
        lines.insert(placeInSection(random, lines, sections[random.between(0, 4)]), line);
    }
    return lines;
}

} // namespace

// Resaving a skin whose document did not change rewrites no line of the
// author's: only runs of empty lines shrink.
TEST(RoundTrip, AResaveOfAnUnchangedSkinChangesNoLine) {
    testsupport::TempFolder dir;
    RandomSkin random(20261222);
    for (int round = 0; round < 200; ++round) {
        const QString path = dir.file(QStringLiteral("a%1.gwy").arg(round));
        const QStringList authored = authoredFile(random, path);
        testsupport::writeBytes(path, *Windows1252::encode(authored.join("\r\n")));

        // Loaded and saved with nothing set in between, so every difference found below comes from
        // the save itself.
        CGlanceway skin;
        const Outcome read = skin.LoadFile(path);
        ASSERT_TRUE(read.ok()) << round << ": " << read.reason().toStdString();
        ASSERT_TRUE(skin.SaveFile(path).ok()) << round;
        const QStringList after =
            SkinText::splitLines(Windows1252::decode(testsupport::readBytes(path)));
        // The added empty line stands for the line end that closes the saved file. If the authored
        // lines already end in an empty one, the two fold into one.
        const QStringList expected = withEmptyRunsAsOne(authored + QStringList{""});
        const QStringList got = withEmptyRunsAsOne(after);
        // Runs to the longer of the two lists, with "(none)" for a line that is not there, so
        // lines lost or added at the end are seen too. It stops at the first difference, since one
        // line more or less would shift all the lines after it.
        for (qsizetype i = 0; i < std::max(expected.size(), got.size()); ++i) {
            ASSERT_EQ(got.value(i, "(none)"), expected.value(i, "(none)"))
                << "round " << round << ", line " << i + 1;
        }
    }
}
