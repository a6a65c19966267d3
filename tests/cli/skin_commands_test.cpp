/*
 * Drives the dump, new, set and resave commands and checks exit status, messages and the files
 * they leave. Tests that need a skin work in temporary folders, and dumpOf is the reader through
 * which the results of set and resave are checked, so those tests depend on dump being right.
 * Status 1 stands for a value or a file that was refused, 2 for a command line or member name that
 * was not understood. A new skin is compared byte for byte with a stored one.
 */
#include "cli_run.h"
#include "tide_skin.h"

#include "document/skin_members.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

TEST(CliDump, PrintsEveryMemberAsJson) {
    testsupport::TempFolder dir;
    const QJsonObject o = dumpOf(copyOfTide(dir));
    // A member each, but a group's members together.
    QSet<QString> topLevel;
    // The fields of a group appear as one nested object, so they must count once:
    // TextDate.Location and TextDate.Align both put TextDate into the set, which keeps one.
    for (const SkinMember& m : skinMembers())
        topLevel.insert(m.group.isEmpty() ? m.name : m.group);
    EXPECT_EQ(o.size(), topLevel.size());
    EXPECT_EQ(o["SkinName"].toString(), "Tide");
    // The default passed here is the opposite of the expected value, so a member that is absent or
    // of another type fails instead of passing as false. The default given for BackgroundEmail
    // does the same for an empty string.
    EXPECT_EQ(o["DividedToolbar"].toBool(true), false);
    EXPECT_EQ(o["NbrBackgroundAll"].toInt(), 2);
    EXPECT_EQ(o["Backgrounds"].toArray(), QJsonArray({"wave.bmp", "/srv/art/foam.bmp"}));
    EXPECT_EQ(o["BackgroundAgenda"].toString(), "shore.bmp");
    EXPECT_EQ(o["BackgroundEmail"].toString("missing"), "");
    EXPECT_EQ(o["ImagesToolbar"].toString(), "tide_bar.bmp");
    EXPECT_EQ(o["ImagesToolbarWidth"].toInt(), 22);
    EXPECT_EQ(o["ImagesPOOM"].toString(), "[Default]");
    EXPECT_EQ(o["ImagesSecondBarWidth"].toInt(), 16);
    EXPECT_EQ(o["RectMain"].toString(), "5,45,235,265");
    EXPECT_EQ(o["RectTool1Mail"].toString(), "0,0,0,0");
    const QJsonObject date = o["TextDate"].toObject();
    EXPECT_EQ(date["Location"].toString(), "0,22,150,39");
    EXPECT_EQ(date["Align"].toString(), "Left");
    EXPECT_EQ(date["FontSize"].toInt(), 8);
    EXPECT_EQ(date["Color"].toString(), "10,20,30");
    EXPECT_EQ(o["ColorHigh"].toString(), "200,0,0");
    const QJsonObject mail = o["ColorExMail"].toObject();
    EXPECT_EQ(mail["Normal"].toString(), "4,5,6");
    EXPECT_EQ(mail["Low"].toString(), "13,14,15");
    EXPECT_TRUE(mail["HasBeenDefined"].toBool());
    EXPECT_EQ(o["ColorExNormal"].toObject()["Header"].toString(), "16,17,18");
    EXPECT_FALSE(o["ColorExNormal"].toObject()["HasBeenDefined"].toBool(true));
}

// Every member of the table, in its group where it has one, and beside them
// only the background list.
TEST(CliDump, ListsExactlyTheMembersOfTheTable) {
    testsupport::TempFolder dir;
    const QJsonObject o = dumpOf(copyOfTide(dir));
    QStringList dumped;
    // Flattens the JSON to the table's naming, where a grouped member is called group.field. One
    // level is enough, and an array such as Backgrounds is not an object, so it counts as a single
    // name.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it->isObject()) {
            dumped.append(it.key());
            continue;
        }
        const QJsonObject group = it->toObject();
        for (auto field = group.begin(); field != group.end(); ++field)
            dumped.append(it.key() + '.' + field.key());
    }
    QStringList expected;
    for (const SkinMember& m : skinMembers())
        expected.append(m.name);
    // The order of the JSON keys need not be that of the table, so both are sorted. Lists rather
    // than sets are compared, so a name that occurs twice on one side fails.
    dumped.sort();
    expected.sort();
    EXPECT_EQ(dumped, expected);
}

TEST(CliDump, AnUnreadableSkinFailsWithItsReasonAndPrintsNothing) {
    testsupport::TempFolder dir;
    // Main has two numbers where an area needs four, and it stands on the fourth line, the one the
    // message must name.
    testsupport::writeBytes(dir.file("bad.gwy"),
                            "[Bitmaps]\r\nNbrBackgroundAll = 0\r\n[Areas]\r\nMain = 1,2\r\n");
    const CliRun bad = runCliCaptured({"dump", dir.file("bad.gwy")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.startsWith("hueloom-cli: ")) << bad.err.toStdString();
    EXPECT_TRUE(bad.err.contains("Line 4")) << bad.err.toStdString();

    const CliRun missing = runCliCaptured({"dump", dir.file("none.gwy")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty());
}

TEST(Cli, UsageErrorsExitWithTwo) {
    // The first row is a run with no arguments. The files named here need not exist: a missing
    // file gives dump status 1, so the 2 expected here means the arguments are judged first.
    const QStringList cases[] = {{},
                                 {"frobnicate"},
                                 {"dump"},
                                 {"dump", "a.gwy", "a.gwy"},
                                 {"new"},
                                 {"new", "a.gwy", "--name"},
                                 {"new", "a.gwy", "--colour"},
                                 {"set"},
                                 {"resave", "a.gwy", "RectMain=1,2,3,4"}};
    for (const QStringList& args : cases) {
        const CliRun run = runCliCaptured(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: hueloom-cli")) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CliNew, WritesTheNewSkinAndNeverOverwrites) {
    testsupport::TempFolder dir;
    const QString path = dir.file("fresh.gwy");
    ASSERT_EQ(runCliCaptured({"new", path}).status, 0);
    EXPECT_EQ(testsupport::readBytes(path),
              testsupport::readBytes(testsupport::fixture("golden/new_skin.gwy")));

    // The second run asks for another skin name, so an overwrite would change the bytes; matching
    // the stored file again shows that the first result is intact.
    const CliRun again = runCliCaptured({"new", path, "--name", "Other"});
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains("already exists"));
    EXPECT_EQ(testsupport::readBytes(path),
              testsupport::readBytes(testsupport::fixture("golden/new_skin.gwy")));

    // A blank in a skin name is stored as an underscore, so Night Sky reads back as Night_Sky.
    ASSERT_EQ(runCliCaptured({"new", dir.file("named.gwy"), "--name", "Night Sky"}).status, 0);
    EXPECT_EQ(dumpOf(dir.file("named.gwy"))["SkinName"].toString(), "Night_Sky");
}

TEST(CliSet, AppliesAssignmentsInOrderAndSaves) {
    testsupport::TempFolder dir;
    const QString path = copyOfTide(dir);
    // The order decides the background list. It starts as wave.bmp and /srv/art/foam.bmp; WAVE.BMP
    // removes wave.bmp, as letter case is ignored, and the two additions then put pool.bmp at the
    // end twice, since repeated entries are kept.
    const CliRun run = runCliCaptured(
        {"set", path, "SkinName=Low Tide", "RectMain=0,30,240,269", "ColorLow=1,1,1",
         "ColorExTasks.High=9,9,9", "ColorExTasks.HasBeenDefined=true", "TextToolbar.Align=Center",
         "TextToolbar.FontSize=12", "TextDate.Location=1,2,3,4", "DividedToolbar=true",
         "ImagesPOOMWidth=9", "BackgroundEmail=" + dir.path() + "sea spray.bmp",
         "Backgrounds-=WAVE.BMP", "Backgrounds+=pool.bmp", "Backgrounds+=pool.bmp"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject o = dumpOf(path);
    EXPECT_EQ(o["SkinName"].toString(), "Low_Tide");
    EXPECT_EQ(o["RectMain"].toString(), "0,30,240,269");
    // The file keeps the plain low colour through the all-views set.
    EXPECT_EQ(o["ColorExNormal"].toObject()["Low"].toString(), "1,1,1");
    EXPECT_EQ(o["ColorLow"].toString(), "1,1,1");
    EXPECT_EQ(o["ColorExTasks"].toObject()["High"].toString(), "9,9,9");
    EXPECT_TRUE(o["ColorExTasks"].toObject()["HasBeenDefined"].toBool());
    EXPECT_EQ(o["TextToolbar"].toObject()["Align"].toString(), "Center");
    EXPECT_EQ(o["TextToolbar"].toObject()["FontSize"].toInt(), 12);
    EXPECT_EQ(o["TextDate"].toObject()["Location"].toString(), "1,2,3,4");
    EXPECT_TRUE(o["DividedToolbar"].toBool());
    EXPECT_EQ(o["ImagesPOOMWidth"].toInt(), 9);
    // An image in the skin's folder is named by its cleaned bare name.
    EXPECT_EQ(o["BackgroundEmail"].toString(), "sea_spray.bmp");
    EXPECT_EQ(o["Backgrounds"].toArray(),
              QJsonArray({"/srv/art/foam.bmp", "pool.bmp", "pool.bmp"}));
    // The comment of the hand-written file survives.
    EXPECT_TRUE(
        testsupport::readBytes(path).contains("// A small skin for the command-line tests."));
}

TEST(CliSet, ARefusedOrUnknownAssignmentLeavesTheFileUntouched) {
    testsupport::TempFolder dir;
    const QString path = copyOfTide(dir);
    const QByteArray before = testsupport::readBytes(path);
    // Status 1 means the member is known but its value is refused; 2 means the assignment itself
    // cannot be understood, through an unknown member or a missing equals sign.
    struct {
        const char* assignment;
        int status;
        const char* message;
    } const cases[] = {
        {"RectMain=10,0,9,5", 1, "The left value cannot be larger than the right value."},
        {"RectToolbar2=0,10,5,9", 1, "The top value cannot be larger than the bottom value."},
        {"RectMain=1,2,3", 1, "four numbers"},
        {"ColorHigh=1,2", 1, "not a colour"},
        {"ImagesToolbarWidth=70000", 1, "70000"},
        {"DividedToolbar=yes", 1, "neither true nor false"},
        {"Colour=1,2,3", 2, "unknown member \"Colour\""},
        {"ColorExMail.Middle=1,2,3", 2, "unknown member"},
        {"SkinName", 2, "not an assignment"},
    };
    for (const auto& c : cases) {
        // A good assignment precedes the bad one, so a command that saved as it went would leave
        // the name Changed in the file.
        const CliRun run = runCliCaptured({"set", path, "SkinName=Changed", c.assignment});
        EXPECT_EQ(run.status, c.status) << c.assignment;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_EQ(testsupport::readBytes(path), before) << c.assignment;
    }
}

TEST(CliResave, TrimPathsWritesBareNames) {
    testsupport::TempFolder dir;
    const QString path = copyOfTide(dir);
    ASSERT_EQ(runCliCaptured({"resave", path}).status, 0);
    // A plain resave keeps the path as it was written; with --trim-paths, /srv/art/foam.bmp
    // becomes foam.bmp. The second run works on the file the first one saved.
    EXPECT_EQ(dumpOf(path)["Backgrounds"].toArray(), QJsonArray({"wave.bmp", "/srv/art/foam.bmp"}));
    ASSERT_EQ(runCliCaptured({"resave", path, "--trim-paths"}).status, 0);
    EXPECT_EQ(dumpOf(path)["Backgrounds"].toArray(), QJsonArray({"wave.bmp", "foam.bmp"}));
    // The strip that named the built-in file stays the built-in strip.
    EXPECT_EQ(dumpOf(path)["ImagesPOOM"].toString(), "[Default]");
}
