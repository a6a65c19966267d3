// hueloom-cli check: both output forms, several skins, and the exit status.
#include "cli_run.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds the path from the fixture root, so a test can use the same string both as the command's
// argument and as the file name it expects in the output.
QString fixture(const char* relative) {
    return testsupport::fixture(QStringLiteral("check/") + QLatin1String(relative));
}

// Compares the whole output, so an extra line, a lost one or a change of order fails as surely as
// a changed message.
TEST(CliCheck, PrintsOneProblemALineAndExitsOneOnAnError) {
    const QString skin = fixture("area-size/skin.gwy");
    const CliRun run = runCliCaptured({"check", skin});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Each line opens with the skin's path as it was given, then line number, severity and code.
    // Toolbar2 runs from x 203 back to x 155, so its right edge lies left of its left one. Main
    // has the same 45 as top and bottom: a height of zero counts as no area too.
    EXPECT_EQ(run.out, skin +
                           ":12: error[area-size]: Toolbar2 (203,23,155,39) has no area: its right "
                           "edge must lie right of its left, its bottom below its top\n" +
                           skin +
                           ":15: error[area-size]: Main (5,45,235,45) has no area: its right "
                           "edge must lie right of its left, its bottom below its top\n");
}

TEST(CliCheck, WarningsAloneExitZeroAndACleanSkinPrintsNothing) {
    const CliRun warned = runCliCaptured({"check", fixture("caption-hidden/skin.gwy")});
    // Warnings leave the status at 0, so a script that tests the status stops for errors alone.
    EXPECT_EQ(warned.status, 0);
    EXPECT_TRUE(warned.out.contains("warning[caption-hidden]"));

    // Two skins go into one call, and an empty output covers both: there is no heading or summary
    // for a skin without problems.
    const CliRun clean = runCliCaptured(
        {"check", fixture("clean/skin.gwy"), HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy"});
    EXPECT_EQ(clean.status, 0);
    EXPECT_TRUE(clean.out.isEmpty()) << clean.out.toStdString();
}

TEST(CliCheck, ChecksEverySkinGivenAndFailsWhenAnyHasAnError) {
    testsupport::TempFolder dir;
    // The file is never created; only its name is used, to make one of the three skins unreadable.
    const QString none = dir.file("none.gwy");
    // The unreadable skin stands in the middle. The warning from the skin after it shows that the
    // command goes on past a file it cannot read, and that the later warning does not reset the
    // status to 0.
    const CliRun run = runCliCaptured(
        {"check", fixture("clean/skin.gwy"), none, fixture("caption-hidden/skin.gwy")});
    EXPECT_EQ(run.status, 1);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // Stops the test on a wrong count, as the lines are indexed below. The clean skin adds no
    // line, so three skins give two.
    ASSERT_EQ(lines.size(), 2);
    // The path is followed directly by the severity, with no line number between, because the
    // problem concerns the file as a whole.
    EXPECT_TRUE(lines[0].startsWith(none + ": error[unreadable]: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("warning[caption-hidden]"));
}

TEST(CliCheck, JsonIsOneArrayOfEveryProblem) {
    const CliRun run =
        runCliCaptured({"check", "--format", "json", fixture("missing-section/skin.gwy"),
                        fixture("caption-align/skin.gwy")});
    EXPECT_EQ(run.status, 1);
    QJsonParseError error{};
    // A text that does not parse gives an empty array here, so the parse error is tested before
    // the count to tell broken JSON from missing problems.
    const QJsonArray problems = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    // The problems of both skins share one flat array in the order of the arguments: index 0
    // belongs to the first skin and index 3 to the second.
    ASSERT_EQ(problems.size(), 4);
    const QJsonObject first = problems[0].toObject();
    EXPECT_EQ(first["file"].toString(), fixture("missing-section/skin.gwy"));
    // The key must be there and hold null: Qt returns an undefined value for a key that is absent,
    // and isNull() is false for that. The member key below is the other way round and is left out
    // when there is none.
    EXPECT_TRUE(first["line"].isNull());
    EXPECT_EQ(first["severity"].toString(), "error");
    EXPECT_EQ(first["code"].toString(), "missing-section");
    EXPECT_TRUE(first["message"].toString().startsWith("[Text] is missing"));
    EXPECT_FALSE(first.contains("member"));
    const QJsonObject last = problems[3].toObject();
    EXPECT_EQ(last["line"].toInt(), 18);
    EXPECT_EQ(last["severity"].toString(), "warning");
    EXPECT_EQ(last["code"].toString(), "caption-align");
    EXPECT_EQ(last["member"].toString(), "TextDate.Align");

    // A clean skin is an empty array.
    const CliRun clean = runCliCaptured({"check", "--format=json", fixture("clean/skin.gwy")});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(QJsonDocument::fromJson(clean.out.toUtf8()).array(), QJsonArray());
}

// A skin from someone else may hold terminal commands in its names: the text
// form shows them escaped, the JSON form keeps them as JSON escapes.
TEST(CliCheck, ControlCharactersOfTheSkinReachTheTerminalEscaped) {
    testsupport::TempFolder dir;
    const QString skin = dir.file("skin.gwy");
    QByteArray text = testsupport::readBytes(fixture("clean/skin.gwy"));
    // A hex escape in C++ takes in every hex digit after it, so each one here must be followed by
    // a character that is not one, such as ']' or '['.
    const QByteArray evil("bg\x1b]0;owned\x07\x1b[2J.bmp");
    // The entry goes straight below its section's header, with the CRLF line end of the rest of
    // the file.
    text.replace("[Bitmaps]\r\n", "[Bitmaps]\r\nBackgroundAgenda\t= " + evil + "\r\n");
    testsupport::writeBytes(skin, text);

    const CliRun plain = runCliCaptured({"check", skin});
    // The clean skin alone exits 0, so the status of 1 comes from the added entry.
    EXPECT_EQ(plain.status, 1);
    EXPECT_TRUE(plain.out.contains(QLatin1String("bg\\x1b]0;owned\\x07\\x1b[2J.bmp")))
        << plain.out.toStdString();
    // Looks at every character of the output, not just the name: a raw escape (0x1b) or bell
    // (0x07) anywhere is below 0x20 and fails.
    for (QChar c : plain.out)
        EXPECT_TRUE(c == QLatin1Char('\n') || c == QLatin1Char('\t') || c.unicode() >= 0x20)
            << int(c.unicode());

    const CliRun json = runCliCaptured({"check", "--format=json", skin});
    QJsonParseError error{};
    const QJsonArray problems = QJsonDocument::fromJson(json.out.toUtf8(), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
    ASSERT_FALSE(problems.isEmpty());
    // Parsing undoes the JSON escapes, so the message must hold the original characters again, not
    // the \x1b spelling of the text form.
    EXPECT_TRUE(problems[0].toObject()["message"].toString().contains(QString::fromLatin1(evil)));
}

// A picture from outside the skin's folder is named with the file it is, in
// both forms: a link that leads out shows where it leads.
TEST(CliCheck, APictureFromOutsideTheFolderIsAWarningNamingItsFile) {
    const QString skin = fixture("picture-outside-folder/link.gwy");
    // canonicalFilePath() resolves links and gives an absolute path, which is the form the message
    // uses. It is empty when the file does not exist.
    const QString target = QFileInfo(fixture("picture-path/art/sky.bmp")).canonicalFilePath();
    const QString message = "\"linked.bmp\" is the file " + target +
                            ", outside the skin's folder; a packed archive holds that file";
    const CliRun text = runCliCaptured({"check", skin});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, skin + ":9: warning[picture-outside-folder]: " + message + "\n");

    const CliRun json = runCliCaptured({"check", "--format", "json", skin});
    EXPECT_EQ(json.status, 0);
    const QJsonArray problems = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(problems.size(), 1) << json.out.toStdString();
    const QJsonObject p = problems[0].toObject();
    EXPECT_EQ(p["code"].toString(), "picture-outside-folder");
    EXPECT_EQ(p["severity"].toString(), "warning");
    EXPECT_EQ(p["member"].toString(), "BackgroundAgenda");
    EXPECT_EQ(p["message"].toString(), message);
}

TEST(CliCheck, UsageErrorsExitTwo) {
    // In order: no skin, an option without its value, an unknown format, an empty format, and an
    // unknown option.
    const QStringList cases[] = {{"check"},
                                 {"check", "--format"},
                                 {"check", "--format", "xml", "a.gwy"},
                                 {"check", "--format=", "a.gwy"},
                                 {"check", "--fast", "a.gwy"}};
    for (const QStringList& args : cases) {
        const CliRun run = runCliCaptured(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: hueloom-cli check")) << run.err.toStdString();
        // The usage goes to stderr alone, so a reader of stdout never takes it for a report.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace
