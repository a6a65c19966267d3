// What the checker tells an author about saving and reading, shown with the
// real commands: hueloom-cli set and resave save, dump reads as the device.
#include "check/skin_check.h"

#include "cli_run.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using SkinCheck::Problem;

// The skins and pictures of a case, copied into `dir`; returns the skin's path.
QString copyOfCase(const testsupport::TempFolder& dir, const QString& name,
                   const QString& skin = QStringLiteral("skin.gwy")) {
    // The tests save over their skins, so they work on a copy and leave the fixtures as they are.
    // Every file directly in the folder is copied, which brings along second skins such as
    // negative.gwy; subfolders are not.
    const QDir source(testsupport::fixture(QStringLiteral("check/") + name));
    for (const QString& file : source.entryList(QDir::Files))
        testsupport::writeBytes(dir.file(file), testsupport::readBytes(source.filePath(file)));
    return dir.file(skin);
}

QJsonObject dumpOf(const QString& path) {
    const CliRun run = runCliCaptured({"dump", path});
    // A failed expectation does not end the function: the test goes on with an empty object, whose
    // members then read as empty strings.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

void run(const QStringList& args) {
    const CliRun r = runCliCaptured(args);
    // ASSERT needs a function that returns void, and it leaves only this one. The calling test
    // carries on after a failed command, with the failure already recorded.
    ASSERT_EQ(r.status, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
}

// The result points into `problems`, so the pointers must not be followed once that vector is
// gone. Tests that read a Problem keep the vector in a variable first; those that pass a temporary
// use only the number found.
std::vector<const Problem*> withCode(const std::vector<Problem>& problems, const char* code) {
    std::vector<const Problem*> found;
    for (const Problem& p : problems) {
        if (p.code == QLatin1String(code))
            found.push_back(&p);
    }
    return found;
}

QString fileText(const QString& path) {
    // Latin-1 turns each byte into one character, so tabs and CRLF line ends can be compared
    // exactly as they stand in the file.
    return QString::fromLatin1(testsupport::readBytes(path));
}

TEST(CheckClaims, ASaveWritesTheEntriesOfAMissingSectionWhereTheyAreNeverRead) {
    testsupport::TempFolder dir;
    const QString skin = copyOfCase(dir, "missing-section");
    ASSERT_EQ(withCode(SkinCheck::checkFile(skin), "missing-section").size(), 1u);

    run({"set", skin, "TextDate.Location=2,24,154,41"});
    // The set command exits 0 and yet the value does not come back: the rectangle given as
    // 2,24,154,41 reads as zeros.
    EXPECT_EQ(dumpOf(skin)["TextDate"].toObject()["Location"].toString(), "0,0,0,0");
    const std::vector<Problem> after = SkinCheck::checkFile(skin);
    const auto outside = withCode(after, "outside-section");
    // Both text entries of the missing section are written, not just the one that was set.
    ASSERT_EQ(outside.size(), 2u);
    for (const Problem* p : outside) {
        // The two entries take the first two lines of the file, ahead of any section header.
        EXPECT_LE(p->line, 2);
        EXPECT_TRUE(p->member == "TextDate" || p->member == "TextToolbar")
            << p->member.toStdString();
    }
    // Either entry may come first; the test does not fix their order.
    EXPECT_TRUE(fileText(skin).startsWith("Toolbar\t\t= ") ||
                fileText(skin).startsWith("Date\t\t= "));
}

TEST(CheckClaims, EntriesOutsideOrInTheWrongSectionAreNeverRead) {
    testsupport::TempFolder dir;
    const QJsonObject outside = dumpOf(copyOfCase(dir, "outside-section"));
    // An entry that is not read leaves its member at zeros, undefined or empty. The last line of
    // each half checks a member with a real value, so a skin that failed to load altogether would
    // not pass.
    EXPECT_EQ(outside["RectMain"].toString(), "0,0,0,0");
    EXPECT_FALSE(outside["ColorExMail"].toObject()["HasBeenDefined"].toBool());
    EXPECT_EQ(outside["RectOptionButton"].toString(), "160,1,239,21");

    testsupport::TempFolder other;
    const QJsonObject wrong = dumpOf(copyOfCase(other, "wrong-section"));
    EXPECT_EQ(wrong["BackgroundAgenda"].toString(), "");
    EXPECT_EQ(wrong["TextToolbar"].toObject()["Location"].toString(), "160,1,239,21");
}

TEST(CheckClaims, OnlyTheFirstOfTwoEntriesIsReadAndReplaced) {
    testsupport::TempFolder dir;
    const QString skin = copyOfCase(dir, "duplicate-entry");
    const QJsonObject before = dumpOf(skin);
    EXPECT_EQ(before["RectMain"].toString(), "5,45,235,265");
    // "Toolbar1Extra" comes first and is taken for Toolbar1.
    EXPECT_EQ(before["RectToolbar1"].toString(), "1,1,111,17");

    run({"set", skin, "RectMain=1,2,3,4"});
    EXPECT_EQ(dumpOf(skin)["RectMain"].toString(), "1,2,3,4");
    // The second Main line keeps its old value after the set, which shows that only the first was
    // replaced.
    EXPECT_TRUE(fileText(skin).contains("Main\t\t= 0,30,240,269\r\n"));
    const auto duplicates = withCode(SkinCheck::checkFile(skin), "duplicate-entry");
    // Setting a member does not remove the spare entries, so both are still reported.
    EXPECT_EQ(duplicates.size(), 2u);
}

TEST(CheckClaims, TildesAndASecondEqualsSignCutAValueForGood) {
    // Each name serves both as the fixture's folder and as the code of the problem expected there.
    for (const char* name : {"line-split", "value-cut"}) {
        SCOPED_TRACE(name);
        testsupport::TempFolder dir;
        const QString skin = copyOfCase(dir, name);
        EXPECT_EQ(dumpOf(skin)["SkinName"].toString(), "Night");
        run({"resave", skin});
        // The resave writes what was read, "Night", so the rest of the name is lost from the file
        // and the problem goes with it.
        EXPECT_FALSE(fileText(skin).contains("Sky"));
        EXPECT_TRUE(withCode(SkinCheck::checkFile(skin), name).empty());
    }
    // The editor can hold such a name; the saved file then cuts it.
    testsupport::TempFolder dir;
    const QString skin = copyOfCase(dir, "clean");
    run({"set", skin, "SkinName=Night~~Sky"});
    EXPECT_EQ(dumpOf(skin)["SkinName"].toString(), "Night");
    // Here the tildes were just written by set, so they are still in the file and reported,
    // although the name already reads as "Night". A resave, as in the loop above, would drop them.
    ASSERT_EQ(withCode(SkinCheck::checkFile(skin), "line-split").size(), 1u);
}

TEST(CheckClaims, AShortColourSetIsSavedWithTheDefaults) {
    testsupport::TempFolder dir;
    const QString skin = copyOfCase(dir, "short-color-set");
    run({"resave", skin});
    const QString text = fileText(skin);
    // The saved line holds four colours with fixed tabs between them, so the comparison covers the
    // layout as well as the values.
    EXPECT_TRUE(text.contains("ColorMailText\t= 1,2,3\t\t4,5,6\t\t255,0,0\t\t0,0,192\r\n"))
        << text.toStdString();
    // The single low colour of the file gives way to the set's default.
    EXPECT_TRUE(text.contains("ColorNormalText\t= 0,0,0\t\t0,40,120\t\t190,0,40\t\t0,0,192\r\n"));
    EXPECT_TRUE(text.contains("ColorHighPriorityText\t= 190,0,40\r\n"));
    // The resaved sets are complete, so a second check has nothing left to say about them.
    EXPECT_TRUE(withCode(SkinCheck::checkFile(skin), "short-color-set").empty());
}

TEST(CheckClaims, TheNextSaveWritesTheListedCountOrDropsAListNotOffered) {
    testsupport::TempFolder dir;
    const QString skin = copyOfCase(dir, "background-count");
    run({"resave", skin});
    EXPECT_TRUE(fileText(skin).contains("NbrBackgroundAll\t= 2\r\n"));
    // The count was the only fault of this skin: after the resave no problem of any kind is left,
    // so the new count matches the list.
    EXPECT_TRUE(SkinCheck::checkFile(skin).empty());

    // This skin came along with the copy of the folder. Its list is dropped on saving: the count
    // becomes 0 and no background is read back.
    const QString negative = dir.file("negative.gwy");
    run({"resave", negative});
    EXPECT_TRUE(fileText(negative).contains("NbrBackgroundAll\t= 0\r\n"));
    EXPECT_TRUE(dumpOf(negative)["Backgrounds"].toArray().isEmpty());
}

TEST(CheckClaims, ALineEndingInLfAloneRunsIntoTheNext) {
    testsupport::TempFolder dir;
    const QString skin = copyOfCase(dir, "lf-line-ends");
    // The Toolbar2 entry is swallowed by a joined line, so its rectangle stays at zeros while the
    // rest of the skin still loads.
    EXPECT_EQ(dumpOf(skin)["RectToolbar2"].toString(), "0,0,0,0");
    // With unix.gwy the damage is greater: the dump fails instead of giving zeros.
    EXPECT_EQ(runCliCaptured({"dump", dir.file("unix.gwy")}).status, 1);
}

TEST(CheckClaims, AFontNameWithBlanksCannotBeReadAgain) {
    testsupport::TempFolder dir;
    const QString skin = copyOfCase(dir, "clean");
    // set refuses to write such a name; a hand-edited file can hold one.
    EXPECT_EQ(runCliCaptured({"set", skin, "TextDate.FontName=Times New Roman"}).status, 1);
    QByteArray text = testsupport::readBytes(skin);
    // Works on the raw bytes, tab included, since no command would write this line. If the
    // fixture's font entry changes, this text must change with it, or nothing is replaced.
    text.replace("Left\tTahoma,7,B", "Left\tTimes New Roman,7,B");
    testsupport::writeBytes(skin, text);
    EXPECT_EQ(runCliCaptured({"dump", skin}).status, 1);
    const std::vector<Problem> problems = SkinCheck::checkFile(skin);
    const auto font = withCode(problems, "font-name");
    const auto unreadable = withCode(problems, "unreadable");
    ASSERT_EQ(font.size(), 1u);
    ASSERT_EQ(unreadable.size(), 1u);
    // One line gives two problems: font-name tells the cause and unreadable the effect. The equal
    // line numbers tie them together.
    EXPECT_EQ(font[0]->line, unreadable[0]->line);
    EXPECT_EQ(font[0]->member, "TextDate.FontName");
}

} // namespace
