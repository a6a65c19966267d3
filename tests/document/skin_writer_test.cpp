/*
 * Checks the text of a new skin file, as newFileText returns it and as SaveFile puts it on disk.
 * Most tests give a default CGlanceway a few values and look for whole entry lines, tabs included,
 * so changed column spacing fails as much as a wrong value. The second argument of newFileText
 * decides whether image paths are cut to bare names. The SaveFile tests cover the refusals and the
 * choice of the target file.
 */
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "document/skin_text.h"
#include "document/skin_writer.h"
#include "document/windows1252.h"

#include "skin_text_builder.h"
#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

QString fileText(const QString& path) {
    return Windows1252::decode(testsupport::readBytes(path));
}

} // namespace

// The byte comparison covers comments, empty lines and line ends as well, which the tests that use
// entryLines leave out.
TEST(SkinWriter, ANewSkinIsTheTemplateWithItsEntries) {
    testsupport::TempFolder dir;
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    ASSERT_TRUE(skin.SaveFile(dir.file("new.gwy")).ok());
    EXPECT_EQ(testsupport::readBytes(dir.file("new.gwy")),
              testsupport::readBytes(testsupport::fixture("golden/new_skin.gwy")));
}

TEST(SkinWriter, AnUntouchedDocumentWritesItsInitialValues) {
    CGlanceway skin;
    skin.SetSkinName(QStringLiteral("New_Skin"));
    const QString text = SkinWriter::newFileText(skin, false);
    const QStringList entries = entryLines(text);
    // SUPPORTED is neither a heading nor an entry; it is listed because entryLines drops only
    // empty lines and those starting with two slashes. The two tabs in a row in the captions
    // enclose an empty alignment, and the font name before ",0," is empty too. Backgrounds and
    // image strips that were never set get no line.
    const QStringList expected = {
        "[Tallowick Glanceway Skin File v1.1]",
        "[Name]",
        "SkinName\t\t\t= New_Skin",
        "[Bitmaps]",
        "NbrBackgroundAll\t= 0",
        "[Areas]",
        "Toolbar1\t= 0,0,0,0",
        "Toolbar2\t= 0,0,0,0",
        "PageSelect\t= 0,0,0,0",
        "OptionBtn\t= 0,0,0,0",
        "Main\t\t= 0,0,0,0",
        "[Text]",
        "Date\t\t= 0,0,0,0\t\t,0,\t0,0,0",
        "Toolbar\t\t= 0,0,0,0\t\t,0,\t0,0,0",
        "SUPPORTED",
        "[MainText]",
        "ColorNormalText\t\t= 0,0,0",
        "ColorHeadingText\t\t= 0,0,0",
        "ColorHighPriorityText\t= 255,0,0",
        "ColorLowPriorityText\t= 0,0,192",
    };
    EXPECT_EQ(entries, expected);
    // The last entry is followed by two empty lines.
    EXPECT_TRUE(text.endsWith(QStringLiteral("0,0,192\r\n\r\n")));
}

// With a divided toolbar the Toolbar1 line takes the agenda button's rectangle, 1,1,50,17, in
// place of the skin's own 1,1,111,17. Buttons without a rectangle, such as Tool1_Mail, are still
// written, with zeros.
TEST(SkinWriter, DividedToolbarWritesTheAgendaButtonAsTheFirstToolbar) {
    CGlanceway skin;
    skin.SetDividedToolbar(true);
    skin.RectToolbar1() = CRect(1, 1, 111, 17);
    skin.RectTool1Agenda() = CRect(1, 1, 50, 17);
    skin.RectTool1MyGlance() = CRect(200, 1, 222, 17);
    const QStringList entries = entryLines(SkinWriter::newFileText(skin, false));
    EXPECT_TRUE(entries.contains("Toolbar1\t= 1,1,50,17"));
    EXPECT_TRUE(entries.contains("Tool1_Agenda\t\t= 1,1,50,17"));
    EXPECT_TRUE(entries.contains("Tool1_MyGlance\t\t= 200,1,222,17"));
    EXPECT_TRUE(entries.contains("Tool1_Mail\t\t= 0,0,0,0"));

    // Undividing brings 1,1,111,17 back, so the earlier writing did not put the button's rectangle
    // into the document.
    skin.SetDividedToolbar(false);
    const QStringList plain = entryLines(SkinWriter::newFileText(skin, false));
    EXPECT_TRUE(plain.contains("Toolbar1\t= 1,1,111,17"));
    EXPECT_EQ(plain.filter("Tool1_").size(), 0);
}

TEST(SkinWriter, DefaultStripsBecomeTheBuiltInFileNames) {
    CGlanceway skin;
    skin.SetImagesToolbar(QStringLiteral("[Default]"));
    skin.SetImagesToolbarWidth(22);
    skin.SetImagesToolbarHeight(16);
    skin.SetImagesPOOM(QStringLiteral("[Default]"));
    skin.SetImagesPageSelect(QStringLiteral("[default]"));
    const QStringList entries = entryLines(SkinWriter::newFileText(skin, false));
    EXPECT_TRUE(entries.contains("ImagesToolbar\t\t= DefaultTool.bmp\t\t22\t\t\t16"));
    EXPECT_TRUE(entries.contains("ImagesPOOM\t\t= DefaultPOOM.bmp\t\t0\t\t\t0"));
    // Only the exact word is the built-in strip.
    EXPECT_TRUE(entries.contains("ImagesPageSelect\t= [default]\t\t0\t\t\t0"));
    // newFileText changes the skin it writes: the document now holds the file names in place of
    // [Default]. A caller that needs the old value has to keep it beforehand.
    EXPECT_EQ(skin.ImagesToolbar(), "DefaultTool.bmp");
    EXPECT_EQ(skin.ImagesPOOM(), "DefaultPOOM.bmp");
    EXPECT_EQ(entryLines(SkinWriter::newFileText(skin, false)).filter("ImagesSecondBar").size(), 0);
}

// Both kinds of path separator are cut, whether backslash or slash. The space at the end of the
// sea.bmp name is gone with and without trimming.
TEST(SkinWriter, TrimPathsWritesBareNames) {
    CGlanceway skin;
    skin.SetBackgroundAgenda(QStringLiteral("D:\\art\\sky.bmp"));
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("/srv/art/sea.bmp ")).ok());
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("D:\\art\\sand.bmp")).ok());
    const QStringList trimmed = entryLines(SkinWriter::newFileText(skin, true));
    EXPECT_TRUE(trimmed.contains("BackgroundAgenda\t= sky.bmp"));
    EXPECT_TRUE(trimmed.contains("BackgroundAll\t\t= sea.bmp"));
    // The full paths are still there after the trimmed text was made, so trimming touches only the
    // output.
    const QStringList kept = entryLines(SkinWriter::newFileText(skin, false));
    EXPECT_TRUE(kept.contains("BackgroundAgenda\t= D:\\art\\sky.bmp"));
    EXPECT_TRUE(kept.contains("BackgroundAll\t\t= /srv/art/sea.bmp"));
    EXPECT_TRUE(kept.contains("NbrBackgroundAll\t= 2"));
}

// HasBeenDefined alone decides: the tasks view has a colour but no flag and gets no line, while
// the MyGlance view has the flag and is written with its initial colours. A defined normal set
// puts four colours on the ColorNormalText line, where an undefined one has a single colour, and
// its header colour is repeated as ColorHeadingText.
TEST(SkinWriter, OnlyDefinedColourSetsAreWritten) {
    CGlanceway skin;
    skin.ColorExTasks().Normal = CColor(1, 2, 3);
    skin.ColorExMyGlance().HasBeenDefined = true;
    skin.ColorExNormal().HasBeenDefined = true;
    skin.ColorExNormal().Header = CColor(10, 20, 30);
    const QStringList entries = entryLines(SkinWriter::newFileText(skin, false));
    EXPECT_EQ(entries.filter("ColorTasksText").size(), 0);
    EXPECT_TRUE(entries.contains("ColorMyGlanceText\t\t= 0,0,0\t\t0,0,0\t\t255,0,0\t\t0,0,192"));
    EXPECT_TRUE(entries.contains("ColorNormalText\t= 0,0,0\t\t10,20,30\t\t255,0,0\t\t0,0,192"));
    EXPECT_TRUE(entries.contains("ColorHeadingText\t\t= 10,20,30"));
}

// If inserted values were searched for placeholders again, this name would pull in the areas a
// second time. One single Toolbar1 line shows that they are not.
TEST(SkinWriter, ValuesThatSpellAPlaceholderAreWrittenAsTheyAre) {
    CGlanceway skin;
    skin.SetSkinName(QStringLiteral("%AREA%"));
    const QStringList entries = entryLines(SkinWriter::newFileText(skin, false));
    EXPECT_TRUE(entries.contains("SkinName\t\t\t= %AREA%"));
    EXPECT_EQ(entries.filter("Toolbar1").size(), 1);
}

TEST(SaveFile, RefusesWithoutANameAndWhenACharacterCannotBeStored) {
    CGlanceway skin;
    EXPECT_EQ(skin.SaveFile().reason(), "No file selected");

    testsupport::TempFolder dir;
    // U+2603 has no place in Windows-1252. The save must refuse before it creates the file, so
    // nothing is left on disk.
    skin.SetSkinName(QStringLiteral("Snow\u2603"));
    const Outcome r = skin.SaveFile(dir.file("snow.gwy"));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.reason().contains("U+2603")) << r.reason().toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file("snow.gwy")));
}

// In UTF-16 this character is the pair D83D DE00. The message must join the two and give 1F600,
// not one half.
TEST(SaveFile, NamesACharacterBeyondTheBasicPlaneByItsCodePoint) {
    testsupport::TempFolder dir;
    CGlanceway skin;
    skin.SetSkinName(QString::fromUtf8("Smile\U0001F600"));
    const Outcome r = skin.SaveFile(dir.file("smile.gwy"));
    EXPECT_EQ(r.reason(),
              DocumentTexts::kCannotEncode.arg(QString::fromUtf8("\U0001F600"), "1F600"));
}

TEST(SaveFile, WritesToTheDocumentsFilenameWhenGivenNone) {
    testsupport::TempFolder dir;
    CGlanceway skin;
    skin.SetFilename(dir.file("named.gwy"));
    ASSERT_TRUE(skin.SaveFile().ok());
    EXPECT_TRUE(fileText(dir.file("named.gwy")).startsWith("[Tallowick Glanceway Skin File v1.1]"));
}
