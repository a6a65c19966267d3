/*
 * Feeds small skin texts to SkinReader and checks the document that comes out or the reason for a
 * refusal. Most tests build their text with crlf or minimal and pass it to read or failure, each
 * of which starts from a new CGlanceway. Tests that need values already in the document, or that
 * go through LoadFile and real bytes on disk, make their own. Together they fix which line wins,
 * how fields are split, what a missing entry falls back to and what a failed read leaves behind.
 */
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_reader.h"

#include "skin_text_builder.h"
#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// The least a file needs to be read.
QString minimal(std::initializer_list<const char*> more = {}) {
    // The extra lines land after [Bitmaps], so an entry passed without a header of its own is
    // still read as part of that section.
    QString text = crlf({"[Bitmaps]", "NbrBackgroundAll\t= 0"});
    for (const char* line : more)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

// A failed read is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The test then goes on with whatever the reader had filled in.
CGlanceway read(const QString& text) {
    CGlanceway skin;
    const Outcome r = SkinReader::read(skin, text);
    EXPECT_TRUE(r.ok()) << r.reason().toStdString();
    return skin;
}

QString failure(const QString& text) {
    CGlanceway skin;
    const Outcome r = SkinReader::read(skin, text);
    EXPECT_FALSE(r.ok());
    return r.reason();
}

// Receives the names from LoadBackgroundList through clear and addItem, so the list can be checked
// without a window.
struct FakeList {
    QStringList items;
    void clear() { items.clear(); }
    void addItem(const QString& s) { items.append(s); }
};

} // namespace

TEST(SkinReader, ReadsAFullSkinWithSectionsInAnyOrder) {
    const CGlanceway s = read(crlf({
        "[MainText]",
        "ColorNormalText\t\t= 1,2,3",
        "ColorHeadingText\t\t= 4,5,6",
        "ColorHighPriorityText\t= 7,8,9",
        "ColorLowPriorityText\t= 10,11,12",
        "[Text]",
        "Date\t\t= 0,0,120,17\tRight\tTahoma,10,B\t0,0,0",
        "Toolbar\t\t= 160,1,239,21\tCenter\tTahoma,8,N\t255,255,255",
        "[Name]",
        "SkinName\t\t\t= Blue  Sky ",
        "[Areas]",
        "Toolbar1\t= 1, 1, 111, 17",
        "Main\t\t= 5,45,235,265",
        "[Bitmaps]",
        "NbrBackgroundAll\t= 1",
        "BackgroundAll\t\t= sky.bmp",
        "BackgroundAgenda\t= agenda one.bmp",
        "ImagesToolbar\t\t= bar.bmp\t\t22\t\t\t16",
    }));
    // Blanks at the ends of the name are dropped, but the two inside it stay.
    EXPECT_EQ(s.SkinName(), "Blue  Sky");
    EXPECT_EQ(s.BackgroundCountMarker(), 1);
    EXPECT_EQ(s.Backgrounds(), QStringList{QStringLiteral("sky.bmp")});
    EXPECT_EQ(s.BackgroundAgenda(), "agenda one.bmp");
    EXPECT_EQ(s.ImagesToolbar(), "bar.bmp");
    EXPECT_EQ(s.ImagesToolbarWidth(), 22);
    EXPECT_EQ(s.ImagesToolbarHeight(), 16);
    EXPECT_EQ(s.RectToolbar1(), CRect(1, 1, 111, 17));
    EXPECT_EQ(s.RectMain(), CRect(5, 45, 235, 265));
    // The text has no Toolbar2 line, so the rectangle keeps its empty default.
    EXPECT_EQ(s.RectToolbar2(), CRect());
    EXPECT_FALSE(s.DividedToolbar());
    EXPECT_EQ(s.TextDate().Location, CRect(0, 0, 120, 17));
    EXPECT_EQ(s.TextToolbar().Align, "Center");
    EXPECT_EQ(s.TextToolbar().FontSize, 8);
    EXPECT_EQ(s.TextToolbar().FontWeight, "N");
    EXPECT_EQ(s.TextToolbar().Color, CColor(255, 255, 255));
    EXPECT_EQ(s.ColorNormal(), CColor(1, 2, 3));
    // Without a set of its own the all-views colours are the plain ones.
    EXPECT_EQ(s.ColorExNormal().Normal, CColor(1, 2, 3));
    EXPECT_EQ(s.ColorExNormal().Header, CColor(4, 5, 6));
    EXPECT_EQ(s.ColorExNormal().High, CColor(7, 8, 9));
    EXPECT_EQ(s.ColorExNormal().Low, CColor(10, 11, 12));
    EXPECT_FALSE(s.ColorExNormal().HasBeenDefined);
}

TEST(SkinReader, MissingStripsAreTheBuiltInOnesAtTheirUsualSize) {
    const CGlanceway s = read(minimal({"ImagesPOOM\t= DEFAULTPOOM.BMP\t\t9\t\t\t8"}));
    EXPECT_EQ(s.ImagesToolbar(), "[Default]");
    EXPECT_EQ(s.ImagesToolbarWidth(), 22);
    EXPECT_EQ(s.ImagesToolbarHeight(), 16);
    EXPECT_EQ(s.ImagesSecondBar(), "[Default]");
    EXPECT_EQ(s.ImagesSecondBarWidth(), 16);
    EXPECT_EQ(s.ImagesPageSelectWidth(), 11);
    // A strip naming the built-in file keeps the sizes it gives.
    EXPECT_EQ(s.ImagesPOOM(), "[Default]");
    // The name is turned into the built-in marker, yet 9 and 8 come from the line. The usual sizes
    // are used only when the whole line is missing.
    EXPECT_EQ(s.ImagesPOOMWidth(), 9);
    EXPECT_EQ(s.ImagesPOOMHeight(), 8);
}

TEST(SkinReader, StripFieldsAreSeparatedByTabsAndEqualsSigns) {
    const CGlanceway s = read(minimal({"ImagesSecondBar= = my bar.bmp =\t16 = 15"}));
    // The name loses the blank in front but keeps the one behind it, because only a tab or "="
    // ends the field. The "=" and tab that follow it act as one separator and leave no empty
    // width.
    EXPECT_EQ(s.ImagesSecondBar(), "my bar.bmp ");
    EXPECT_EQ(s.ImagesSecondBarWidth(), 16);
    EXPECT_EQ(s.ImagesSecondBarHeight(), 15);
}

TEST(SkinReader, SectionHeadersAndKeysMatchByTheirStart) {
    const CGlanceway s = read(minimal({
        "[areas] with a remark",
        "Toolbar1Extra = 1,2,3,4",
        "Toolbar1 = 5,6,7,8",
        "BackgroundAll = stray.bmp",
        " [Text]",
        "Date = 1,1,2,2\tLeft\tTahoma,8,B\t0,0,0",
    }));
    // "Toolbar1Extra" starts with "Toolbar1" and comes first, so its numbers win over the exact
    // key on the next line.
    EXPECT_EQ(s.RectToolbar1(), CRect(1, 2, 3, 4));
    // A background line anywhere in the file joins the list.
    EXPECT_EQ(s.Backgrounds(), QStringList{QStringLiteral("stray.bmp")});
    // A header with a blank in front opens no section.
    EXPECT_EQ(s.TextDate().FontName, "");
}

// A key is looked for from its section's first header down to the next line
// that opens any section; keys of other sections, a later copy of the
// header and a header not at the start of its line change nothing.
TEST(SkinReader, AKeyIsReadOnlyBetweenItsSectionsFirstHeaderAndTheNextHeader) {
    // An empty rectangle in main means that the key must not be found, since a new document starts
    // with one.
    struct Case {
        const char* name;
        std::initializer_list<const char*> lines;
        CRect main;
    };
    const Case cases[] = {
        {"in its section", {"[Areas]", "Main = 1,1,2,2"}, CRect(1, 1, 2, 2)},
        {"after another header", {"[Areas]", "[Other]", "Main = 1,1,2,2"}, CRect()},
        {"under a second copy", {"[Areas]", "[Text]", "[areas]", "Main = 1,1,2,2"}, CRect()},
        {"first of two", {"[Areas]", "Main = 1,1,2,2", "main = 3,3,4,4"}, CRect(1, 1, 2, 2)},
        {"comments and empty lines between",
         {"[Areas]", "// a note", "", "Main = 1,1,2,2"},
         CRect(1, 1, 2, 2)},
        {"in another section", {"[Text]", "Main = 1,1,2,2", "[Areas]"}, CRect()},
        {"header text after the name", {"[AREAS] of mine", "MAIN = 1,1,2,2"}, CRect(1, 1, 2, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(minimal(c.lines)).RectMain(), c.main);
    }
}

TEST(SkinReader, BackgroundCountAndListAreSeparateState) {
    const CGlanceway hidden = read(crlf(
        {"[Bitmaps]", "NbrBackgroundAll = -1", "BackgroundAll = a.bmp", "BackgroundAll = b.bmp"}));
    // NumBackgrounds is the last index of the list, here 1 for two names, and does not follow the
    // -1 in the file. That -1 is what makes LoadBackgroundList hand over nothing, though both
    // names were read.
    EXPECT_EQ(hidden.NumBackgrounds(), 1);
    FakeList list;
    hidden.LoadBackgroundList(list);
    EXPECT_TRUE(list.items.isEmpty());

    const CGlanceway three =
        read(crlf({"[Bitmaps]", "NbrBackgroundAll = 2", "BackgroundAll = a.bmp",
                   "BackgroundAll = b.bmp", "BackgroundAll = c.bmp"}));
    EXPECT_EQ(three.Backgrounds().size(), 3);
    // The marker stays at the 2 the file states, even with three lines in the list.
    EXPECT_EQ(three.BackgroundCountMarker(), 2);

    CGlanceway added = hidden;
    // Adding while the marker is -1 starts the list afresh: a.bmp and b.bmp are gone and only the
    // new name is left.
    EXPECT_TRUE(added.AddBackground(QStringLiteral("new.bmp")).ok());
    EXPECT_EQ(added.Backgrounds(), QStringList{QStringLiteral("new.bmp")});
}

TEST(SkinReader, TheDividedToolbarFollowsTheMyGlanceButton) {
    const CGlanceway fourButtons =
        read(minimal({"[Areas]", "Tool1_Agenda = 1,1,2,2", "Tool1_Mail = 1,1,2,2",
                      "Tool1_Tasks = 1,1,2,2", "Tool1_Launcher = 1,1,2,2"}));
    EXPECT_FALSE(fourButtons.DividedToolbar());

    const CGlanceway onlyMyGlance = read(minimal({"[Areas]", "Tool1_MyGlance = 1,2,3,4"}));
    EXPECT_TRUE(onlyMyGlance.DividedToolbar());
    EXPECT_EQ(onlyMyGlance.RectTool1MyGlance(), CRect(1, 2, 3, 4));
    EXPECT_EQ(onlyMyGlance.RectTool1Agenda(), CRect());

    // Without an [Areas] section the reader does not touch the switch, so the value set before the
    // read survives.
    CGlanceway noAreas;
    noAreas.SetDividedToolbar(true);
    ASSERT_TRUE(SkinReader::read(noAreas, minimal()).ok());
    EXPECT_TRUE(noAreas.DividedToolbar());
}

TEST(SkinReader, AMissingHeadingColourTakesTheDateColourOnlyInTheLastSection) {
    const char* date = "Date = 0,0,1,1\tLeft\tTahoma,8,B\t10,20,30";
    const CGlanceway last =
        read(minimal({"[Text]", date, "[MainText]", "ColorNormalText = 1,1,1"}));
    EXPECT_EQ(last.ColorHeading(), CColor(10, 20, 30));

    const CGlanceway followed =
        read(minimal({"[Text]", date, "[MainText]", "ColorNormalText = 1,1,1", "[Other]"}));
    // The only difference from the text above is the header after [MainText]. It is enough to stop
    // the date colour from being used, and the heading stays black.
    EXPECT_EQ(followed.ColorHeading(), CColor(0, 0, 0));

    // A red of -1 marks the colour as missing, so the green and blue on that line are dropped as
    // well.
    const CGlanceway markedRed =
        read(minimal({"[Text]", date, "[MainText]", "ColorHeadingText = -1, 5, 5"}));
    EXPECT_EQ(markedRed.ColorHeading(), CColor(10, 20, 30));
}

TEST(SkinReader, ColourSetsAndSingleColours) {
    // A line with several colours gives them in the order normal, header, high, low. One colour
    // alone sets just the normal one and leaves HasBeenDefined false, as for Agenda; two are
    // enough to set it, as for Mail.
    const CGlanceway s = read(minimal({
        "[MainText]",
        "ColorNormalText\t= 0,0,0\t\t10,20,30\t\t255,0,0\t\t0,0,192",
        "ColorAgendaText\t= 300,-5,7",
        "ColorMailText\t= 1,1,1\t\t2,2,2",
        "ColorHeadingText = 9 , 8 ,7 and more",
    }));
    EXPECT_EQ(s.ColorNormal(), CColor(0, 0, 0));
    EXPECT_TRUE(s.ColorExNormal().HasBeenDefined);
    EXPECT_EQ(s.ColorExNormal().Header, CColor(10, 20, 30));
    EXPECT_EQ(s.ColorExNormal().Low, CColor(0, 0, 192));
    // Parts outside 0 to 255 are kept as written, not clamped.
    EXPECT_EQ(s.ColorExAgenda().Normal, CColor(300, -5, 7));
    EXPECT_FALSE(s.ColorExAgenda().HasBeenDefined);
    EXPECT_TRUE(s.ColorExMail().HasBeenDefined);
    EXPECT_EQ(s.ColorExMail().Header, CColor(2, 2, 2));
    // The Mail line stops after two colours, and its High ends up equal to the all-views High of
    // 255,0,0.
    EXPECT_EQ(s.ColorExMail().High, CColor(255, 0, 0));
    // Text after the third number is ignored. The plain heading stays apart from the all-views
    // Header, which is 10,20,30 here.
    EXPECT_EQ(s.ColorHeading(), CColor(9, 8, 7));
}

TEST(SkinReader, TildesSplitLinesAndTheFirstDuplicateCounts) {
    // A tilde ends a line just as CRLF does, so this name entry is two SkinName lines with an
    // empty one between them, and the second is a duplicate that is ignored.
    const CGlanceway s = read(
        crlf({"[Name]", "SkinName = first~~SkinName = second", "[Bitmaps]", "NbrBackgroundAll = 0",
              "BackgroundAgenda = one.bmp", "BackgroundAgenda = two.bmp"}));
    EXPECT_EQ(s.SkinName(), "first");
    EXPECT_EQ(s.BackgroundAgenda(), "one.bmp");
}

TEST(SkinReader, CommentsAndEmptyLinesAreSkipped) {
    const CGlanceway s = read(crlf({"//[Bitmaps]", "", "[Bitmaps]", "", "//NbrBackgroundAll = 9",
                                    "  // not a comment", "NbrBackgroundAll = 3"}));
    // The commented 9 is skipped. The line with blanks before its slashes is no comment, but it
    // matches no key and so does no harm.
    EXPECT_EQ(s.BackgroundCountMarker(), 3);
}

// One text the reader must refuse. The name also becomes part of the test's name, where GoogleTest
// takes only letters, digits and underscores, and it must differ from case to case.
struct BadFileCase {
    const char* name;
    QString text;
    const char* reasonHas; // a piece of the reason the user is told
};

// GoogleTest finds this by the argument's type and so must see it in the same namespace; without
// it, a failing case would be printed as raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class SkinReaderFailure : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(SkinReaderFailure, FailsWithAReasonNamingTheProblem) {
    const QString reason = failure(GetParam().text);
    EXPECT_TRUE(reason.contains(QString::fromUtf8(GetParam().reasonHas))) << reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinReaderFailure,
    ::testing::Values(
        BadFileCase{"Empty", QString(), "NbrBackgroundAll"},
        BadFileCase{"LfLineEnds", QStringLiteral("[Bitmaps]\nNbrBackgroundAll = 0\n"),
                    "NbrBackgroundAll"},
        BadFileCase{"CountOutsideBitmaps", crlf({"[Name]", "NbrBackgroundAll = 0"}),
                    "NbrBackgroundAll"},
        BadFileCase{"CountNotANumber", crlf({"[Bitmaps]", "NbrBackgroundAll = many"}),
                    "Line 2 (\"NbrBackgroundAll = many\")"},
        BadFileCase{"CountTooLarge", crlf({"[Bitmaps]", "NbrBackgroundAll = 40000"}), "40000"},
        BadFileCase{"PlainEntryWithoutEquals", minimal({"BackgroundTasks sky.bmp"}),
                    "BackgroundTasks needs \"=\""},
        BadFileCase{"MainNeedsFourNumbers",
                    crlf({"// a comment", "", "[Bitmaps]", "NbrBackgroundAll = 0", "[Areas]", "",
                          "Main = 1,2,3"}),
                    "Line 7 (\"Main = 1,2,3\"): Main needs four numbers"},
        BadFileCase{"RectNotANumber", minimal({"[Areas]", "Toolbar2 = 1,2,x,4"}), "\"x\""},
        BadFileCase{"StripWithBlanksOnly", minimal({"ImagesToolbar = bar.bmp 22 16"}),
                    "ImagesToolbar needs a file name, a width and a height"},
        BadFileCase{"StripWidthNotANumber", minimal({"ImagesToolbar = bar.bmp\twide\t16"}), "wide"},
        BadFileCase{"FontWithABlank",
                    minimal({"[Text]", "Date = 0,0,1,1\tLeft\tTimes New Roman,8,B\t0,0,0"}),
                    "Date needs a font"},
        BadFileCase{"TextWithTooFewPieces", minimal({"[Text]", "Toolbar = 0,0,1,1\tLeft"}),
                    "Toolbar needs a location"},
        BadFileCase{"TextLocationTooLarge",
                    minimal({"[Text]", "Date = 0,0,40000,1\tLeft\tTahoma,8,B\t0,0,0"}), "40000"},
        BadFileCase{"ColourWithTwoNumbers", minimal({"[MainText]", "ColorLowPriorityText = 1,2"}),
                    "ColorLowPriorityText needs a colour"},
        BadFileCase{"ColourSetWithTrailingTab", minimal({"[MainText]", "ColorMailText = 1,2,3\t"}),
                    "ColorMailText has an empty colour"}),
    [](const auto& info) { return std::string(info.param.name); });

// A read is not all or nothing: values go straight into the document, so the name and Toolbar1 are
// already new when Main fails. Main itself keeps its old rectangle, as nothing is stored from a
// line that cannot be read.
TEST(SkinReader, MembersReadBeforeAFailureKeepTheirNewValues) {
    CGlanceway skin;
    skin.RectMain() = CRect(9, 9, 9, 9);
    const Outcome r = SkinReader::read(
        skin, minimal({"[Name]", "SkinName = Fresh", "[Areas]", "Toolbar1 = 1,2,3,4", "Main = x"}));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(skin.SkinName(), "Fresh");
    EXPECT_EQ(skin.RectToolbar1(), CRect(1, 2, 3, 4));
    EXPECT_EQ(skin.RectMain(), CRect(9, 9, 9, 9));
}

TEST(LoadFile, ReportsAMissingNameAndAnUnreadableFile) {
    CGlanceway skin;
    EXPECT_EQ(skin.LoadFile().reason(), DocumentTexts::kNoFileSelected);
    testsupport::TempFolder dir;
    const Outcome missing = skin.LoadFile(dir.file("none.gwy"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.reason().contains("none.gwy"));
}

TEST(LoadFile, ReadsWindows1252BytesThroughFilename) {
    testsupport::TempFolder dir;
    // In Windows-1252 the byte e9 is é and 80 is the euro sign. Reading as Latin-1 would turn 80
    // into a control character, and neither byte is valid UTF-8 here.
    QByteArray bytes = "[Name]\r\nSkinName = Caf\xe9\x80\r\n[Bitmaps]\r\nNbrBackgroundAll = 0\r\n";
    testsupport::writeBytes(dir.file("cafe.gwy"), bytes);
    CGlanceway skin;
    // LoadFile without an argument takes the path from here; with none set it fails, as the test
    // above shows.
    skin.SetFilename(dir.file("cafe.gwy"));
    ASSERT_TRUE(skin.LoadFile().ok());
    EXPECT_EQ(skin.SkinName(), QString::fromUtf8("Caf\u00e9\u20ac"));
}
