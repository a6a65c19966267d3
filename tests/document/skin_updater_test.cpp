/*
 * Saves skins over files that already exist and checks which lines the save keeps, rewrites, adds
 * or drops, often reading the result back. Most tests go through saveOver, which writes a text to
 * a temporary folder, saves a skin on top and returns the new text; loaded first turns a text into
 * a skin where the document has to know what the file held. Files are Windows-1252 bytes on disk,
 * and expectations compare decoded text, entry lines or whole golden files. Where a skin has not
 * read the text it is saved over, its own values win, so many expected rectangles are 0,0,0,0
 * though the file gave others.
 */
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "document/skin_text.h"
#include "document/windows1252.h"

#include "skin_text_builder.h"
#include "support/qt_printers.h"
#include "support/test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <QFile>
#include <sys/stat.h>

namespace {

QString textOf(const QString& path) {
    return Windows1252::decode(testsupport::readBytes(path));
}

// The result of encode is dereferenced with no check, so `text` must hold only characters that
// Windows-1252 can store.
void writeText(const QString& path, const QString& text) {
    testsupport::writeBytes(path, *Windows1252::encode(text));
}

// Saves `skin` over a file holding `before` and returns the new text.
QString saveOver(CGlanceway& skin, const QString& before) {
    testsupport::TempFolder dir;
    const QString path = dir.file("skin.gwy");
    writeText(path, before);
    // EXPECT rather than ASSERT, because a gtest ASSERT needs a function that returns void. After
    // a failed save the text on disk is still returned, and the test goes on with it.
    const Outcome r = skin.SaveFile(path);
    EXPECT_TRUE(r.ok()) << r.reason().toStdString();
    return textOf(path);
}

// The skin comes from in.gwy while saveOver writes skin.gwy, so a later saveOver meets a file
// other than the one the skin was read from.
CGlanceway loaded(const QString& text) {
    testsupport::TempFolder dir;
    writeText(dir.file("in.gwy"), text);
    CGlanceway skin;
    const Outcome r = skin.LoadFile(dir.file("in.gwy"));
    EXPECT_TRUE(r.ok()) << r.reason().toStdString();
    return skin;
}

const char* kAreasSection = "[Areas]";

} // namespace

// The three edits touch three kinds of entry: an area, a view's own background and the shared
// list. Comparing bytes with the golden file also catches changed comments, spacing and line ends,
// which a comparison by entryLines would pass over.
TEST(SkinUpdater, AHandWrittenFileKeepsItsCommentsAndUnknownLines) {
    testsupport::TempFolder dir;
    const QString path = dir.file("harbour.gwy");
    // The save goes over the file it read, so the test works on a copy and the golden file stays
    // as it is.
    testsupport::writeBytes(path,
                            testsupport::readBytes(testsupport::fixture("golden/handwritten.gwy")));
    CGlanceway skin;
    ASSERT_TRUE(skin.LoadFile(path).ok());
    skin.RectMain() = CRect(0, 30, 240, 269);
    skin.SetBackgroundTasks(QString());
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("pier.bmp")).ok());
    ASSERT_TRUE(skin.SaveFile(path).ok());
    EXPECT_EQ(testsupport::readBytes(path),
              testsupport::readBytes(testsupport::fixture("golden/handwritten.updated.gwy")));
}

// The first save makes a new file and the second updates it, so this checks that both ways of
// writing agree. They are compared by entry, since entryLines leaves out empty lines and the
// spacing may differ.
TEST(SkinUpdater, SavingAnEditorFileOverItselfKeepsItsEntries) {
    testsupport::TempFolder dir;
    const QString path = dir.file("new.gwy");
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    ASSERT_TRUE(skin.SaveFile(path).ok());
    const QString first = textOf(path);
    ASSERT_TRUE(skin.SaveFile(path).ok());
    const QString second = textOf(path);
    EXPECT_EQ(entryLines(second), entryLines(first));
    // Three line ends and then a comment would mean two empty lines in a row above that comment.
    EXPECT_FALSE(second.contains(QStringLiteral("\r\n\r\n\r\n//")));
    // 0,0,192 is the low priority colour, the last entry. Its own line end and two empty lines
    // must close the file.
    EXPECT_TRUE(second.endsWith(QStringLiteral("0,0,192\r\n\r\n\r\n")));
    // A second save changes nothing more.
    ASSERT_TRUE(skin.SaveFile(path).ok());
    // Whole texts this time, spacing included: one update has to bring the file to a form that the
    // next update leaves alone.
    EXPECT_EQ(textOf(path), second);
}

TEST(SkinUpdater, TheHeaderLineIsAddedOrReplaced) {
    CGlanceway skin;
    // There is no header line among these, so the first save has to add one, and it must land
    // directly above [Name].
    const char* sections[] = {"[Name]",  "SkinName = x", "[Bitmaps]", "NbrBackgroundAll = 0",
                              "[Areas]", "[Text]",       "[MainText]"};
    QString body;
    for (const char* line : sections)
        body += QString::fromUtf8(line) + QStringLiteral("\r\n");
    EXPECT_TRUE(saveOver(skin, body).startsWith("[Tallowick Glanceway Skin File v1.1]\r\n[Name]"));
    const QString updated =
        saveOver(skin, crlf({"// note", "[tallowick glanceway skin file v1.0]"}) + body);
    // The old header is found in spite of its lower case and its version 1.0, and is replaced
    // where it stands: the note stays above it and [Name] follows at once, with no second header
    // between.
    EXPECT_TRUE(updated.startsWith("// note\r\n[Tallowick Glanceway Skin File v1.1]\r\n[Name]"));
    EXPECT_EQ(updated.count("Skin File v"), 1);
}

TEST(SkinUpdater, AnUndividedToolbarDropsTheButtonLines) {
    // A default skin has an undivided toolbar, so none of the five button lines in the file may
    // survive.
    CGlanceway skin;
    const QString updated = saveOver(
        skin,
        crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "[Areas]", "Toolbar1 = 1,1,1,1",
              "Toolbar2 = 1,1,1,1", "PageSelect = 1,1,1,1", "OptionBtn = 1,1,1,1", "Main = 1,1,1,1",
              "", "Tool1_Agenda = 1,1,2,2", "", "Tool1_Mail = 1,1,2,2", "Tool1_Tasks = 1,1,2,2", "",
              "Tool1_Launcher = 1,1,2,2", "Tool1_MyGlance = 1,1,2,2", "", "[Text]"}));
    EXPECT_FALSE(updated.contains("Tool1_"));
    // The file has four empty lines around the buttons. One is left between Main and [Text], so
    // the gaps go along with the lines they set apart.
    EXPECT_TRUE(updated.contains("Main\t\t= 0,0,0,0\r\n\r\n[Text]")) << updated.toStdString();
}

// The file lacks Toolbar2 and PageSelect. Both must go in between the [Areas] heading and
// Toolbar1, with PageSelect on top, which is the reverse of their order in a new file. Values 2
// and 3 tell the added lines apart, while the lines already there keep their places and take the
// skin's zeros.
TEST(SkinUpdater, MissingAreasGoInFrontOfTheAnchor) {
    CGlanceway skin;
    skin.RectToolbar2() = CRect(2, 2, 2, 2);
    skin.RectPageSelect() = CRect(3, 3, 3, 3);
    const QString updated =
        saveOver(skin, crlf({"[Bitmaps]", "NbrBackgroundAll = 0", kAreasSection,
                             "Toolbar1 = 1,1,1,1", "OptionBtn = 4,4,4,4", "Main = 5,5,5,5"}));
    const QStringList entries = entryLines(updated);
    const qsizetype at = entries.indexOf(kAreasSection);
    // Without the heading indexOf gives -1, and mid would then start at 0 and compare lines from
    // the top of the file.
    ASSERT_GE(at, 0);
    EXPECT_EQ(entries.mid(at + 1, 5),
              (QStringList{"PageSelect\t= 3,3,3,3", "Toolbar2\t= 2,2,2,2", "Toolbar1\t= 0,0,0,0",
                           "OptionBtn\t= 0,0,0,0", "Main\t\t= 0,0,0,0"}));
}

// Leaving the old line in the file would bring old.bmp back at the next load, so clearing has to
// remove the line itself. The BackgroundEmail line shows that only the cleared view loses its
// line.
TEST(SkinUpdater, AClearedBackgroundIsRemovedSoItStaysCleared) {
    CGlanceway skin = loaded(crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "BackgroundTasks = old.bmp",
                                   "BackgroundEmail = mail.bmp"}));
    skin.SetBackgroundTasks(QString());
    const QString updated =
        saveOver(skin, crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "BackgroundTasks = old.bmp",
                             "BackgroundEmail = mail.bmp"}));
    EXPECT_FALSE(updated.contains("old.bmp"));
    const CGlanceway again = loaded(updated);
    EXPECT_EQ(again.BackgroundTasks(), "");
    EXPECT_EQ(again.BackgroundEmail(), "mail.bmp");
}

// Only the flag is turned off here; the four mail colours stay in the object. The save must go by
// the flag and drop the ColorMailText line, or loading would define the set again.
TEST(SkinUpdater, AViewsOwnColoursTurnedOffStayOff) {
    const QString before = crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "[MainText]",
                                 "ColorMailText = 1,2,3\t\t4,5,6\t\t7,8,9\t\t10,11,12",
                                 "ColorTasksText = 13,14,15\t\t16,17,18\t\t19,20,21\t\t22,23,24"});
    CGlanceway skin = loaded(before);
    ASSERT_TRUE(skin.ColorExMail().HasBeenDefined);
    skin.ColorExMail().HasBeenDefined = false;
    const CGlanceway again = loaded(saveOver(skin, before));
    EXPECT_FALSE(again.ColorExMail().HasBeenDefined);
    EXPECT_TRUE(again.ColorExTasks().HasBeenDefined) << "the other views keep theirs";
    // The four triples on a line are normal, header, high and low, so the header of the tasks view
    // is the second one, 16,17,18.
    EXPECT_EQ(again.ColorExTasks().Header, CColor(16, 17, 18));
}

// A view's line goes only when it gave what the document has dropped: a
// single colour (which leaves the view's set undefined) and an empty
// background stay as the author wrote them.
TEST(SkinUpdater, AViewsLineTheDocumentDidNotDropStaysAsWritten) {
    // Each case loads a file with `line` in `section`, applies `change` and saves over the same
    // text. The mail case sets a colour but not HasBeenDefined, so the set stays undefined and its
    // line must stay too. The last case clears a background that was already empty, which drops
    // nothing.
    const struct {
        const char* line;
        const char* section;
        void (*change)(CGlanceway&);
    } cases[] = {
        {"ColorAgendaText\t= 12,34,56", "[MainText]", [](CGlanceway&) {}},
        {"ColorMailText = 12,34,56", "[MainText]",
         [](CGlanceway& s) { s.ColorExMail().High = CColor(1, 2, 3); }},
        {"ColorMyGlanceText=7,8,9", "[MainText]", [](CGlanceway&) {}},
        {"BackgroundEmail\t= ", "[Bitmaps]", [](CGlanceway&) {}},
        {"BackgroundTasks =", "[Bitmaps]", [](CGlanceway& s) { s.SetBackgroundTasks(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Wrapped in QLatin1String to compare the characters; == on two const char pointers would
        // compare addresses.
        const bool inBitmaps = QLatin1String(c.section) == QLatin1String("[Bitmaps]");
        const QString before =
            inBitmaps ? crlf({"[Bitmaps]", "NbrBackgroundAll = 0", c.line, "[MainText]"})
                      : crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "[MainText]", c.line});
        CGlanceway skin = loaded(before);
        c.change(skin);
        const QStringList after = SkinText::splitLines(saveOver(skin, before));
        // The list is searched for the whole line, so respacing fails as much as removal:
        // "ColorMyGlanceText=7,8,9" has to come back without a space around the equals sign.
        EXPECT_TRUE(after.contains(QLatin1String(c.line))) << after.join("|").toStdString();
    }
}

// The reader takes BackgroundAll lines from before the count, after it and even from [Areas],
// although the count says 1. The save must therefore remove the scattered lines when it writes the
// list below the count, or the next load would read names twice.
TEST(SkinUpdater, SavingAndReadingNeverMultipliesSharedBackgrounds) {
    QString text = crlf({"[Bitmaps]", "BackgroundAll = early.bmp", "NbrBackgroundAll = 1",
                         "BackgroundAll = a.bmp", "[Areas]", "BackgroundAll = late.bmp"});
    // Round 0 reads the scattered lines, rounds 1 and 2 read what the save before wrote. A list
    // that grows on each save would fail from round 1 on.
    for (int round = 0; round < 3; ++round) {
        CGlanceway skin = loaded(text);
        EXPECT_EQ(skin.Backgrounds(), (QStringList{"early.bmp", "a.bmp", "late.bmp"})) << round;
        text = saveOver(skin, text);
    }
    // NbrBackgroundAll has one tab before its equals sign and BackgroundAll has two, so the count
    // line is not counted here.
    EXPECT_EQ(text.count("BackgroundAll\t\t="), 3);
    EXPECT_TRUE(text.contains("NbrBackgroundAll\t= 3\r\nBackgroundAll\t\t= early.bmp\r\n"
                              "BackgroundAll\t\t= a.bmp\r\nBackgroundAll\t\t= late.bmp\r\n"));
}

TEST(SkinUpdater, ASkinWithoutSharedBackgroundsWritesACountOfZero) {
    CGlanceway skin;
    const QString updated =
        saveOver(skin, crlf({"[Bitmaps]", "NbrBackgroundAll = -1", "BackgroundAll = x.bmp"}));
    // The number comes from the skin's empty list, not from the -1 in the file.
    EXPECT_TRUE(updated.contains("NbrBackgroundAll\t= 0\r\n"));
    EXPECT_FALSE(updated.contains("BackgroundAll\t\t="));
}

// [Text] stands before [Areas] here, the other way round than in a new file. The missing Toolbar
// caption must go directly below the [Text] heading, and Date is rewritten where it stands. The
// area Toolbar1 has a name close to the caption's but keeps to its own section.
TEST(SkinUpdater, CaptionsGoIntoTheirOwnSectionWhereverItStands) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    const QString updated = saveOver(
        skin, crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "[Text]",
                    "Date = 1,1,2,2\tLeft\tTahoma,8,B\t0,0,0", "[Areas]", "Toolbar1 = 9,9,9,9"}));
    const QStringList entries = entryLines(updated);
    const qsizetype text = entries.indexOf("[Text]");
    EXPECT_EQ(entries[text + 1], "Toolbar\t\t= 160,1,239,21\tRight\tTahoma,10,B\t0,0,0");
    EXPECT_EQ(entries[text + 2], "Date\t\t= 0,0,0,0\tRight\tTahoma,10,B\t0,0,0");
    EXPECT_TRUE(entries.contains("Toolbar1\t= 1,1,111,17"));
}

// The update needs the NbrBackgroundAll line. Without one the save is refused, the reason names
// the entry, and both the file's bytes and the skin stay as they were.
TEST(SkinUpdater, AFileWithoutABackgroundCountIsLeftAsItWas) {
    testsupport::TempFolder dir;
    const QString path = dir.file("plain.gwy");
    const QByteArray before = "[Name]\r\nSkinName = x\r\n";
    testsupport::writeBytes(path, before);
    CGlanceway skin;
    skin.SetImagesToolbar(QStringLiteral("[Default]"));
    const Outcome r = skin.SaveFile(path);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.reason().contains("NbrBackgroundAll"));
    EXPECT_EQ(testsupport::readBytes(path), before);
    // Writing a text turns [Default] into DefaultTool.bmp in the skin itself, so finding the old
    // word here shows that a refused save leaves no such change behind.
    EXPECT_EQ(skin.ImagesToolbar(), "[Default]");
}

// Only [Bitmaps] exists, so areas, captions and colours have no section to go to. They end up
// above the header, which is itself added by this save. ColorLowPriorityText, the last entry of a
// new file, comes out first.
TEST(SkinUpdater, EntriesOfMissingSectionsGoToTheStartOfTheFile) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    const QString updated = saveOver(skin, crlf({"[Bitmaps]", "NbrBackgroundAll = 0"}));
    const QStringList entries = entryLines(updated);
    // In front of the header line and outside any section.
    EXPECT_EQ(entries.first(), "ColorLowPriorityText\t= 0,0,192");
    const qsizetype header = entries.indexOf("[Tallowick Glanceway Skin File v1.1]");
    EXPECT_TRUE(entries.mid(0, header).contains("Toolbar1\t= 1,1,111,17"));
    // Nothing written there was lost by a later entry of the same name.
    EXPECT_TRUE(
        entries.mid(0, header).contains("Toolbar\t\t= 160,1,239,21\tRight\tTahoma,10,B\t0,0,0"));
    // Entries standing above the header must not lead to a second one.
    EXPECT_EQ(entries.filter("[Tallowick").size(), 1);
}

// The file gives a Date caption but none for the toolbar, so the skin holds a default CText there.
// Whatever the save writes for it must read back as that same default, and Date must keep its own
// alignment.
TEST(SkinUpdater, ACaptionTheFileNeverGaveReadsBackAfterSaving) {
    CGlanceway skin = loaded(crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "[Text]",
                                   "Date = 1,1,2,2\tLeft\tTahoma,8,B\t0,0,0"}));
    const QString updated = saveOver(skin, crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "[Text]",
                                                 "Date = 1,1,2,2\tLeft\tTahoma,8,B\t0,0,0"}));
    const CGlanceway again = loaded(updated);
    EXPECT_EQ(again.TextToolbar(), CText());
    EXPECT_EQ(again.TextDate().Align, "Left");
}

// A save over the file the skin was read from (or last saved to) takes the
// text it kept, unless the file has changed since: then the file's own lines
// count, however the change was made, even one that keeps the size and the
// time of the last change.
TEST(SkinUpdater, ASaveOverAFileChangedSinceItWasReadKeepsTheFilesNewLines) {
    const QString before = crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "// note one"});
    const QString after = crlf({"[Bitmaps]", "NbrBackgroundAll = 0", "// note two"});
    // The notes differ in one word of equal length, so the size of the file cannot give the change
    // away.
    ASSERT_EQ(before.size(), after.size());
    struct Case {
        const char* change;
        bool replaceFile; // a new file under the name, or the same file rewritten
        bool saveFirst;   // the text kept is the one the last save wrote
    };
    for (const Case c :
         {Case{"rewritten in place", false, false}, Case{"replaced by a new file", true, false},
          Case{"rewritten after a save", false, true}}) {
        SCOPED_TRACE(c.change);
        testsupport::TempFolder dir;
        const QString path = dir.file("skin.gwy");
        writeText(path, before);
        CGlanceway skin;
        ASSERT_TRUE(skin.LoadFile(path).ok());
        if (c.saveFirst) {
            ASSERT_TRUE(skin.SaveFile(path).ok());
        }
        // After a first save the file holds the updated text, no longer `before`, so the changed
        // bytes are made from what is on disk now. Swapping the note keeps the length in both
        // cases.
        const QByteArray changed = *Windows1252::encode(
            c.saveFirst ? textOf(path).replace("note one", "note two") : after);

        // The word struct is needed because stat is also the name of a function.
        struct stat old {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &old), 0);
        if (c.replaceFile) {
            writeText(dir.file("new.gwy"), QString::fromLatin1(changed));
            // rename puts a different file under the old name, in one step and without touching
            // the old file's bytes.
            ASSERT_EQ(::rename(QFile::encodeName(dir.file("new.gwy")).constData(),
                               QFile::encodeName(path).constData()),
                      0);
        } else {
            // ReadWrite does not cut the file to zero length, so the bytes are overwritten in the
            // same file. As the lengths are equal, nothing of the old text is left at the end.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_EQ(file.write(changed), changed.size());
            // Closing flushes the buffered bytes now; a flush after utimensat would move the time
            // of the last change again.
            file.close();
        }
        // Puts back the access and modification times from before the change. Size and time then
        // match the file the skin knows, and only its content differs.
        const timespec times[2] = {old.st_atim, old.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

        ASSERT_TRUE(skin.SaveFile(path).ok());
        const QString saved = textOf(path);
        EXPECT_TRUE(saved.contains("// note two")) << saved.toStdString();
        EXPECT_FALSE(saved.contains("// note one")) << saved.toStdString();
    }
}

// Save As writes the text the skin was read from, updated as a save over
// that file would update it, whatever the target holds: nothing, or
// another skin whose lines must not mix in.  A skin never read from a file
// gets the template.
TEST(SkinUpdater, SaveAsStartsFromTheTextTheSkinWasReadFrom) {
    testsupport::TempFolder dir;
    const QByteArray updated =
        testsupport::readBytes(testsupport::fixture("golden/handwritten.updated.gwy"));
    const QString read = dir.file("harbour.gwy");
    testsupport::writeBytes(read,
                            testsupport::readBytes(testsupport::fixture("golden/handwritten.gwy")));
    // X-Other and the note exist only in this target, so any mixing of the two texts would break
    // the byte comparison below.
    writeText(dir.file("other.gwy"), crlf({"[Name]", "// another skin's note", "[Bitmaps]",
                                           "NbrBackgroundAll = 0", "X-Other = 1"}));
    for (const char* target : {"new.gwy", "other.gwy"}) {
        SCOPED_TRACE(target);
        // A new skin for each target, because a Save As makes the written text the skin's source
        // and the second round would no longer start from harbour.gwy.
        CGlanceway skin;
        ASSERT_TRUE(skin.LoadFile(read).ok());
        skin.RectMain() = CRect(0, 30, 240, 269);
        skin.SetBackgroundTasks(QString());
        EXPECT_TRUE(skin.AddBackground(QStringLiteral("pier.bmp")).ok());
        ASSERT_TRUE(skin.SaveFileAs(dir.file(target)).ok());
        EXPECT_EQ(testsupport::readBytes(dir.file(target)), updated);
        // The recorded hash is that of the bytes just written, so the skin's source is now the
        // saved text and not the one it loaded.
        EXPECT_EQ(skin.SourceVersion().hash, FileVersion::hashOf(updated));
    }

    CGlanceway fresh;
    ApplyNewSkinValues(fresh);
    // Copied before either save, so that both skins start out as never read from a file. Save As
    // and a plain save to a new name must then give the same bytes.
    CGlanceway same = fresh;
    ASSERT_TRUE(fresh.SaveFileAs(dir.file("fresh.gwy")).ok());
    ASSERT_TRUE(same.SaveFile(dir.file("template.gwy")).ok());
    EXPECT_EQ(testsupport::readBytes(dir.file("fresh.gwy")),
              testsupport::readBytes(dir.file("template.gwy")));
}
