// hueloom-cli diff: what differs between two skins, as text and as JSON,
// the sheet of the views that differ, and the exit statuses.
#include "cli_run.h"

#include "check/frame_difference.h"
#include "support/test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

using testsupport::TempFolder;
using namespace Qt::Literals::StringLiterals;

const QRgb kYellow = qRgb(250, 230, 0);
const QRgb kRed = qRgb(220, 0, 0);

// The tests make their second skin by replacing exact pieces of this text, tabs and line ends
// included, so a change of spacing here can leave a replacement with nothing to find.
// NbrBackgroundAll states how many BackgroundAll lines follow, and a test that adds or removes one
// changes both.
const char kSea[] = "[Tallowick Glanceway Skin File v1.1]\r\n"
                    "// Sea: a skin for the diff tests\r\n"
                    "[Name]\r\n"
                    "SkinName\t= Sea\r\n"
                    "[Bitmaps]\r\n"
                    "NbrBackgroundAll\t= 3\r\n"
                    "BackgroundAll\t= sand.bmp\r\n"
                    "BackgroundAll\t= reef.bmp\r\n"
                    "BackgroundAll\t= kelp.bmp\r\n"
                    "BackgroundAgenda\t= agenda.bmp\r\n"
                    "[Areas]\r\n"
                    "Toolbar1\t= 1,1,111,17\r\n"
                    "Main\t= 5,45,235,265\r\n"
                    "[Text]\r\n"
                    "Date\t= 0,22,150,39\tLeft\tTahoma,8,B\t0,0,0\r\n"
                    "Toolbar\t= 160,1,239,21\tRight\tTahoma,10,B\t0,0,0\r\n"
                    "[MainText]\r\n"
                    "ColorNormalText\t= 0,0,0\r\n"
                    "ColorMailText\t= 10,10,10\t\t20,20,20\t\t200,0,0\t\t30,30,30\r\n"
                    "// the end\r\n";

// The ASSERT leaves this function alone, so a caller carries on after a failed save with the
// failure recorded.
void savePicture(const QString& path, QRgb colour) {
    QImage picture(240, 269, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "BMP"));
}

// Sea in a folder of its own with its pictures.
QString writeSea(const QString& folder, const QByteArray& text) {
    // The folder has to end in a slash, as the file names are joined straight onto it. shell.bmp
    // is written though kSea does not name it, so that a test can add it as a background without
    // making a picture first.
    QDir().mkpath(folder);
    savePicture(folder + "agenda.bmp", kYellow);
    savePicture(folder + "sand.bmp", qRgb(0, 120, 0));
    savePicture(folder + "reef.bmp", qRgb(0, 0, 160));
    savePicture(folder + "kelp.bmp", qRgb(90, 90, 90));
    savePicture(folder + "shell.bmp", qRgb(200, 200, 255));
    testsupport::writeBytes(folder + "sea.gwy", text);
    return folder + "sea.gwy";
}

// Replaces each occurrence, so the piece must be long enough to be met once: "Main\t= 5,45" and
// not just "5,45". The check keeps a test from comparing two equal skins after a piece has gone
// from kSea.
QByteArray replaced(QByteArray text, const char* from, const char* to) {
    EXPECT_TRUE(text.contains(from)) << from;
    return text.replace(from, to);
}

// Two equal skins in folders of their own, from which a test changes one. The order of the members
// matters: they are initialised from the top down, so dir exists before the skins are written into
// it, and it is destroyed last.
struct Sides {
    TempFolder dir;
    QString a = writeSea(dir.file("a/"), kSea);
    QString b = writeSea(dir.file("b/"), kSea);
    QString folderB = dir.file("b/");
};

CliRun diff(const QStringList& args) {
    return runCliCaptured(QStringList{u"diff"_s} + args);
}

// A parse error is recorded as a failure and gives an empty object, as does JSON whose top level
// is an array; the output of --against is therefore parsed apart.
QJsonObject jsonOf(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    return doc.object();
}

// The default locale belongs to the whole process, so it is set for each test and the system's put
// back after it. What diff prints then does not hang on the machine's settings.
struct DiffTest : testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

} // namespace

// Each pair: B made from A by one change, what diff prints of it as text and
// as JSON ("A" and "B" of the lines' heads stand for the skins' paths).
TEST_F(DiffTest, APairOfSkinsForEachKindOfChange) {
    const struct {
        const char* name;
        std::function<void(const Sides&)> change;
        const char* text;
        const char* json; // the arrays that are not empty
    } cases[] = {
        {"the same skin", [](const Sides&) {}, "", "{}"},
        {"one rectangle moved",
         [](const Sides& s) {
             // The file calls the rectangle Main while diff reports it as RectMain, the member's
             // name.
             testsupport::writeBytes(s.b, replaced(kSea, "Main\t= 5,45", "Main\t= 5,40"));
         },
         "RectMain: 5,45,235,265 \u2192 5,40,235,265\n",
         R"({"members": [{"member": "RectMain", "a": "5,45,235,265", "b": "5,40,235,265"}]})"},
        {"one colour",
         [](const Sides& s) {
             // The third of the four colours on the ColorMailText line changes, and that one is
             // reported as ColorExMail.High; the other three stay out of the output.
             testsupport::writeBytes(s.b, replaced(kSea, "\t200,0,0", "\t210,0,0"));
         },
         "ColorExMail.High: 200,0,0 \u2192 210,0,0\n",
         R"({"members": [{"member": "ColorExMail.High", "a": "200,0,0", "b": "210,0,0"}]})"},
        {"a background added",
         [](const Sides& s) {
             // The count goes from 3 to 4 together with the new line. The text output counts
             // entries from one and the JSON from zero, so the same background is entry 4 in one
             // and index 3 in the other.
             testsupport::writeBytes(s.b, replaced(replaced(kSea, "= 3", "= 4"), "kelp.bmp\r\n",
                                                   "kelp.bmp\r\nBackgroundAll\t= shell.bmp\r\n"));
         },
         "Backgrounds: added shell.bmp, entry 4\n",
         R"({"backgrounds": [{"change": "added", "name": "shell.bmp", "a": null, "b": 3}]})"},
        {"a background removed",
         [](const Sides& s) {
             // reef.bmp is the second of three: entry 2 in the text, index 1 in the JSON. kelp.bmp
             // moves up from third to second by the removal, and that is not reported as a move.
             testsupport::writeBytes(
                 s.b, replaced(replaced(kSea, "= 3", "= 2"), "BackgroundAll\t= reef.bmp\r\n", ""));
         },
         "Backgrounds: removed reef.bmp, entry 2\n",
         R"({"backgrounds": [{"change": "removed", "name": "reef.bmp", "a": 1, "b": null}]})"},
        {"a background moved",
         [](const Sides& s) {
             // The order goes from sand, reef, kelp to kelp, sand, reef. Each of the three now has
             // another index, yet a single move is expected, that of kelp.bmp from entry 3 to 1.
             // The count line stays at 3.
             testsupport::writeBytes(
                 s.b, replaced(replaced(kSea, "BackgroundAll\t= kelp.bmp\r\n", ""),
                               "BackgroundAll\t= sand.bmp\r\n",
                               "BackgroundAll\t= kelp.bmp\r\nBackgroundAll\t= sand.bmp\r\n"));
         },
         "Backgrounds: moved kelp.bmp, entry 3 \u2192 1\n",
         R"({"backgrounds": [{"change": "moved", "name": "kelp.bmp", "a": 2, "b": 0}]})"},
        {"a picture with other pixels",
         [](const Sides& s) { savePicture(s.folderB + "agenda.bmp", kRed); },
         "picture agenda.bmp: other pixels, 240 x 269\n",
         R"({"pictures": [{"name": "agenda.bmp", "member": "BackgroundAgenda", "index": null,
                           "a": "240 x 269", "b": "240 x 269"}]})"},
        {"the same picture saved in another form",
         [](const Sides& s) {
             // A palette of one colour, eight bits a pixel, not 24.
             const QByteArray before = testsupport::readBytes(s.folderB + "agenda.bmp");
             // Every pixel has index 0, which the table makes kYellow, so the picture looks as
             // before. At 240 x 269 the pixels take 64,560 bytes in place of 193,680, and the size
             // check below proves that the file did change; without it the case could pass on two
             // equal files.
             QImage indexed(240, 269, QImage::Format_Indexed8);
             indexed.setColorTable({kYellow});
             indexed.fill(0);
             ASSERT_TRUE(indexed.save(s.folderB + "agenda.bmp", "BMP"));
             ASSERT_TRUE(testsupport::readBytes(s.folderB + "agenda.bmp").size() < before.size());
         },
         "", "{}"},
        {"comments only",
         [](const Sides& s) {
             // The earlier cases change lines of the file too, yet expect an empty "lines" array;
             // here no member, background or picture differs and the comment lines are shown. The
             // [Name] line that stands between the two comments in B is not printed and does not
             // split the hunk, whose head gives one line at 2 in A and two from 2 in B.
             testsupport::writeBytes(
                 s.b, replaced(replaced(kSea, "a skin for the diff tests", "the second version"),
                               "[Name]\r\n", "[Name]\r\n// a note\r\n"));
         },
         "--- A\n+++ B\n@@ -2 +2,2 @@\n-// Sea: a skin for the diff tests\n"
         "+// Sea: the second version\n+// a note\n",
         R"({"lines": [{"a": 2, "b": 2, "removed": ["// Sea: a skin for the diff tests"],
                        "added": ["// Sea: the second version", "// a note"]}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so that one case's change cannot reach the next.
        const Sides s;
        c.change(s);
        // An empty expected text stands for equal skins, and sets both the exit status and the
        // "same" field below.
        const bool same = *c.text == '\0';

        const CliRun text = diff({s.a, s.b});
        // The temporary paths are known only now, so they are put in for the A and B of the heads.
        // Cases without heads pass through unchanged.
        EXPECT_EQ(text.out, QString::fromUtf8(c.text)
                                .replace(u"--- A"_s, "--- " + s.a)
                                .replace(u"+++ B"_s, "+++ " + s.b));
        EXPECT_EQ(text.err, QString());
        EXPECT_EQ(text.status, same ? 0 : 1);

        const CliRun json = diff({s.a, s.b, u"--format"_s, u"json"_s});
        EXPECT_EQ(json.status, text.status);
        // Starts with each array empty and lets the case's JSON replace those it names, so an
        // entry in an array the case does not mention fails the comparison.
        QJsonObject expected{{u"a"_s, s.a},
                             {u"b"_s, s.b},
                             {u"same"_s, same},
                             {u"members"_s, QJsonArray()},
                             {u"backgrounds"_s, QJsonArray()},
                             {u"pictures"_s, QJsonArray()},
                             {u"lines"_s, QJsonArray()}};
        const QJsonObject given = jsonOf(QString::fromUtf8(c.json));
        for (auto it = given.begin(); it != given.end(); ++it)
            expected[it.key()] = it.value();
        EXPECT_EQ(jsonOf(json.out), expected) << json.out.toStdString();
    }
}

TEST_F(DiffTest, ASkinAgainstItselfIsTheSame) {
    const Sides s;
    const CliRun run = diff({s.a, s.a});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
}

TEST_F(DiffTest, UsageErrorsAndUnreadableSkinsExitTwo) {
    const Sides s;
    // Lacks the header line that kSea opens with, so the file exists but cannot be loaded as a
    // skin.
    testsupport::writeBytes(s.dir.file("broken.gwy"), "no skin at all");
    const struct {
        QStringList args;
        const char* said;
    } cases[] = {
        {{s.a}, "diff compares two skins"},
        {{s.a, s.b, s.a}, "diff compares two skins"},
        {{s.a, s.b, u"--format"_s, u"xml"_s}, "--format wants text or json"},
        {{s.a, s.b, u"--views"_s, u"email"_s}, "--views goes with --sheet"},
        {{s.a, s.b, u"--sheet"_s, s.dir.file("x.png"), u"--views"_s, u"mail"_s},
         "unknown view \"mail\""},
        {{s.a, u"--against"_s, s.dir.path(), u"--sheet"_s, s.dir.file("x.png")},
         "--sheet draws one pair"},
        {{s.a, s.dir.file("missing.gwy")}, "missing.gwy"},
        {{s.dir.file("broken.gwy"), s.b}, "broken.gwy"},
        {{s.a, u"--against"_s, s.dir.file("nowhere")}, "nowhere does not exist"},
    };
    for (const auto& c : cases) {
        const CliRun run = diff(c.args);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << run.err.toStdString();
        // Nothing may reach stdout in these cases, so a script that reads it never takes an error
        // for a difference.
        EXPECT_EQ(run.out, QString()) << c.said;
    }
}

// --against: each skin with the one of its name in the folder; a pair that
// differs is headed by its names, one without a partner is trouble and the
// others go on.
TEST_F(DiffTest, AgainstAFolderComparesEachSkinWithItsNamesake) {
    TempFolder dir;
    const QString mine = dir.file("mine/");
    const QString theirs = dir.file("theirs/");
    const QString changed = writeSea(mine, replaced(kSea, "Main\t= 5,45", "Main\t= 5,40"));
    writeSea(theirs, kSea);
    const QString same = mine + "same.gwy";
    testsupport::writeBytes(same, kSea);
    testsupport::writeBytes(theirs + "same.gwy", kSea);
    const QString alone = mine + "alone.gwy";
    testsupport::writeBytes(alone, kSea);

    // The skins given are the A side and those of the folder the B side, so the change reads from
    // 5,40 to 5,45. The pair that is the same prints nothing, not even its heading, and one pair
    // that differs is enough for status 1.
    CliRun run = diff({changed, same, u"--against"_s, theirs});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_EQ(run.out, "diff " + changed + " " + theirs + "sea.gwy\n" +
                           "RectMain: 5,40,235,265 \u2192 5,45,235,265\n");

    // On a terminal, how far the batch has got, the line taken away at the end.
    const CliRun watched = runCliCaptured({u"diff"_s, changed, same, u"--against"_s, theirs}, true);
    EXPECT_TRUE(watched.err.contains(u"hueloom-cli diff: 1 of 2 skins done"_s))
        << watched.err.toStdString();
    // Ends with a carriage return and the terminal's sequence for clearing to the end of the line,
    // so the progress text does not stay on the screen.
    EXPECT_TRUE(watched.err.endsWith(u"\r\x1b[K"_s)) << watched.err.toStdString();

    // Trouble outweighs a difference: changed differs, which alone would give 1, but the skin
    // without a partner makes it 2. The pair that could be compared is still printed, in an array
    // that holds it alone.
    run = diff({alone, changed, u"--against"_s, theirs, u"--format"_s, u"json"_s});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(theirs + "alone.gwy")) << run.err.toStdString();
    const QJsonArray pairs = QJsonDocument::fromJson(run.out.toUtf8()).array();
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs[0][u"a"_s].toString(), changed);
    EXPECT_FALSE(pairs[0][u"same"_s].toBool());
}

// The sheet: a row for each view that differs, A, B and the changes side by
// side; a changed pixel marked, one unchanged faded, a view that does not
// differ left out.
TEST_F(DiffTest, TheSheetShowsTheViewsThatDifferAndWhere) {
    const Sides s;
    // Only the Agenda view shows its own background.
    savePicture(s.folderB + "agenda.bmp", kRed);
    const QString sheetPath = s.dir.file("sheet.png");
    // The date is fixed so that the pictures drawn do not depend on the day the test runs.
    const CliRun run = diff({s.a, s.b, u"--sheet"_s, sheetPath, u"--date"_s, u"2026-12-21"_s});
    ASSERT_EQ(run.status, 1) << run.err.toStdString();
    const QImage sheet(sheetPath);
    ASSERT_FALSE(sheet.isNull());

    // The sheet's layout: margin 16, a heads line of 20 and a gap of 16,
    // then the row's name line of 20, a gap of 8, and the 240 x 320 pictures
    // 16 apart; the surface starts 26 down a picture.
    const int pictures = 16 + 20 + 16 + 20 + 8;
    // Turns a column and a place within its picture into a pixel of the sheet. The columns start
    // at 16, 272 and 528, and the first row of pictures at 80, so at(1, 120, 286) reads the pixel
    // at 392, 366.
    const auto at = [&](int column, int x, int y) {
        return sheet.pixel(16 + column * (240 + 16) + x, pictures + y);
    };
    EXPECT_EQ(at(0, 120, 26 + 260), kYellow) << "A's background";
    EXPECT_EQ(at(1, 120, 26 + 260), kRed) << "B's background";
    EXPECT_TRUE(marksChange(at(2, 120, 26 + 260))) << "changed";
    // Row 5 lies above the surface, which starts at 26, so it belongs to the device's bar that
    // both skins share. B's bar is the measure for the faded pixel: the third column has to be
    // grey there and no darker.
    const QRgb bar = at(1, 120, 5);
    const QRgb faded = at(2, 120, 5);
    EXPECT_FALSE(marksChange(faded)) << "the device's bar did not change";
    EXPECT_EQ(qRed(faded), qGreen(faded)) << "faded to grey";
    EXPECT_GE(qGray(faded), qGray(bar));
    // One row and the legend: the other views look alike.
    EXPECT_EQ(sheet.height(), pictures + 320 + 16 + 20 + 16);
    // Three pictures of 240, two gaps and two margins of 16 make 784.
    EXPECT_EQ(sheet.width(), 2 * 16 + 3 * 240 + 2 * 16);
}

// Skins that differ only in their comments look the same: a line says so.
// --views keeps the sheet to the views named.
TEST_F(DiffTest, TheSheetSaysWhenNoViewDiffersAndKeepsToTheViewsAsked) {
    const Sides s;
    // The exit status is 1 all the same, since the comment lines differ even though no view does.
    testsupport::writeBytes(s.b, replaced(kSea, "// the end", "// the very end"));
    const QString sheetPath = s.dir.file("sheet.png");
    CliRun run = diff({s.a, s.b, u"--sheet"_s, sheetPath});
    EXPECT_EQ(run.status, 1);
    // The margin, the heads line and the gap come to 52. Without a row the sheet is 104 high: the
    // 52, one line of 20 and 32 of space.
    const int heads = 16 + 20 + 16;
    EXPECT_EQ(QImage(sheetPath).height(), heads + 20 + 16 + 16);

    savePicture(s.folderB + "agenda.bmp", kRed);
    // The skins now differ in the Agenda picture, but neither view asked for shows it, so the
    // sheet is as low as before while the status stays 1. The view names are given in mixed letter
    // case, and the sheet from the run before is written over.
    run = diff({s.a, s.b, u"--sheet"_s, sheetPath, u"--views"_s, u"email,Tasks"_s});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QImage(sheetPath).height(), heads + 20 + 16 + 16) << "Agenda not asked for";
    run = diff({s.a, s.b, u"--sheet"_s, sheetPath, u"--views"_s, u"email,agenda"_s});
    // A row holds pictures 320 high, so a sheet above 372 cannot be the one that has just the line
    // of text.
    EXPECT_GT(QImage(sheetPath).height(), heads + 320);
}

// The example and its second version, as the README shows them compared.
TEST_F(DiffTest, TheReadmeTellsWhatDiffSaysOfTheExampleAndItsSecondVersion) {
    const QString readme =
        QString::fromUtf8(testsupport::readBytes(HUELOOM_SOURCE_DIR "/README.md"));
    const QString command =
        u"    $ cd examples && hueloom-cli diff aurora/aurora.gwy aurora-dusk/aurora-dusk.gwy\n"_s;
    // The command is looked for with its indent and line end, exactly as the README has it;
    // without this check a command that was reworded would give -1 and the text would be cut from
    // the wrong place.
    const qsizetype start = readme.indexOf(command);
    ASSERT_GE(start, 0);
    QString shown = readme.mid(start + command.size());
    // Takes the block up to the first blank line, keeping its last line end, and strips the four
    // spaces of indent: the replacement does it for each line after the first, mid(4) for the
    // first. With no blank line to be found, left(0) leaves nothing and the comparison fails.
    shown = shown.left(shown.indexOf(u"\n\n"_s) + 1).replace(u"\n    "_s, u"\n"_s).mid(4);

    const QString examples = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/");
    const CliRun run =
        diff({examples + "aurora/aurora.gwy", examples + "aurora-dusk/aurora-dusk.gwy"});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    // The README runs the command from within examples, so the absolute folder is taken out of the
    // output to leave the same relative paths.
    EXPECT_EQ(QString(run.out).replace(examples, QString()), shown);
}
