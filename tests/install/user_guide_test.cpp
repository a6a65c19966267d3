#include "guide_checks.h"

#include "cli/cli_commands.h"
#include "platform/help_file_location.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

using testsupport::TempFolder;

const QString kSourceGuide = QStringLiteral(HUELOOM_SOURCE_DIR "/resources/help/Hueloom.hlp");

// The guide a program run from the build tree finds, beside the programs.
TEST(UserGuide, IsBesideTheBuiltProgramsAsWritten) {
    const QString found = findHelpFile(QStringLiteral(HUELOOM_PROGRAM_DIR));
    ASSERT_TRUE(QFileInfo(found).isFile()) << found.toStdString();
    EXPECT_EQ(QFileInfo(found).absolutePath(), QFileInfo(HUELOOM_PROGRAM_DIR).canonicalFilePath());
    EXPECT_EQ(testsupport::readBytes(found), testsupport::readBytes(kSourceGuide));
    const GuideProblems problems = inspectGuide(found);
    EXPECT_TRUE(problems.loaded);
    EXPECT_EQ(problems.missingPictures, QStringList());
}

// Every picture loads at the size the page gives it, and every link within
// the page leads somewhere.
TEST(UserGuide, PicturesAndLinksHold) {
    const GuideProblems problems = inspectGuide(kSourceGuide);
    ASSERT_TRUE(problems.loaded);
    EXPECT_EQ(problems.missingPictures, QStringList());
    EXPECT_EQ(problems.wrongSizePictures, QStringList());
    EXPECT_EQ(problems.brokenLinks, QStringList());
}

// The checks above can fail: a page with a missing picture, a stretched one
// and a link to nowhere is reported on all three counts.
TEST(UserGuide, ChecksReportABrokenPage) {
    TempFolder folder;
    const QString picture =
        QStringLiteral(HUELOOM_SOURCE_DIR "/resources/help/images/agenda-borders.png");
    ASSERT_TRUE(QFile::copy(picture, folder.file(QStringLiteral("shot.png"))));
    testsupport::writeBytes(folder.file(QStringLiteral("Hueloom.hlp")),
                            "<html><body><a name=\"here\"></a>"
                            "<img src=\"gone.png\" width=\"10\" height=\"10\">"
                            "<img src=\"shot.png\" width=\"480\" height=\"640\">"
                            "<a href=\"#here\">fine</a> <a href=\"#nowhere\">broken</a>"
                            "</body></html>");
    const GuideProblems problems = inspectGuide(folder.file(QStringLiteral("Hueloom.hlp")));
    EXPECT_TRUE(problems.loaded);
    EXPECT_EQ(problems.missingPictures, QStringList{QStringLiteral("gone.png")});
    EXPECT_EQ(problems.wrongSizePictures, QStringList{QStringLiteral("shot.png")});
    EXPECT_EQ(problems.brokenLinks, QStringList{QStringLiteral("nowhere")});
    EXPECT_FALSE(inspectGuide(folder.file(QStringLiteral("missing.hlp"))).loaded);
}

// The command-line chapter keeps up with the commands there are.
TEST(UserGuide, NamesEveryCommandOfTheCommandLine) {
    const QString text = guideText(kSourceGuide);
    for (const CliCommand& c : cliCommands())
        EXPECT_TRUE(text.contains(QStringLiteral("hueloom-cli ") + QLatin1String(c.name)))
            << "the guide does not show hueloom-cli " << c.name;
}

// Keys the window gives its commands, as the guide lists them.
TEST(UserGuide, ListsTheKeyboardShortcuts) {
    const QString text = guideText(kSourceGuide);
    for (const char* keys : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+Q", "F1"})
        EXPECT_TRUE(text.contains(QLatin1String(keys))) << keys;
}

} // namespace
