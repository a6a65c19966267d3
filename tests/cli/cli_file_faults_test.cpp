// What hueloom-cli says when a skin file is the problem: a list at its limit,
// a pipe, a file too large, a file-size limit, a save that could not keep
// everything of the old file.
#include "cli_run.h"

#include "document/document_texts.h"
#include "document/skin_file_limits.h"
#include "document/skin_with_backgrounds.h"

#include "support/qt_printers.h"
#include "support/test_fifo.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>
#include <unistd.h>

TEST(CliFileFaults, AddingPastTheListsLimitFailsAndLeavesTheFile) {
    testsupport::TempFolder dir;
    const QString path =
        savedSkinWithBackgrounds(dir.file("skin.gwy"), SkinFileLimits::kMaxBackgrounds);
    const QByteArray before = testsupport::readBytes(path);
    const CliRun run = runCliCaptured({"set", path, "Backgrounds+=more.bmp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "hueloom-cli: Backgrounds+=more.bmp: " +
                           DocumentTexts::kCannotAddBackground.arg("more.bmp").arg(32767) + "\n");
    EXPECT_EQ(testsupport::readBytes(path), before);
}

TEST(CliFileFaults, ASkinThatIsNotAFileOrTooLargeIsNamedOnce) {
    testsupport::TempFolder dir;
    const testsupport::TestFifo fifo(dir.file("pipe.gwy"));
    QFile big(dir.file("big.gwy"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(SkinFileLimits::kMaxBytes + 1));
    big.close();
    const struct {
        QString path;
        QString says;
    } cases[] = {
        {dir.file("pipe.gwy"), " is a pipe, not an ordinary file."},
        {QStringLiteral("/dev/zero"), " is a device, not an ordinary file."},
        {dir.file("big.gwy"), QStringLiteral(" is too large (%1 bytes) to be a skin file; the "
                                             "largest is %2 bytes.")
                                  .arg(SkinFileLimits::kMaxBytes + 1)
                                  .arg(SkinFileLimits::kMaxBytes)},
    };
    for (const auto& c : cases) {
        for (const char* command : {"dump", "resave"}) {
            const CliRun run = runCliCaptured({command, c.path});
            EXPECT_EQ(run.status, 1) << command;
            EXPECT_EQ(run.err, "hueloom-cli: " + c.path + c.says + "\n") << command;
        }
    }
}

TEST(CliFileFaults, AFileSizeLimitIsReportedNotFatal) {
    testsupport::TempFolder dir;
    const QString path = savedSkinWithBackgrounds(dir.file("skin.gwy"), 5000); // about 150 KB
    const QByteArray before = testsupport::readBytes(path);
    QProcess cli;
    cli.setChildProcessModifier([] {
        rlimit limit{20000, 20000};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    cli.start(QStringLiteral(HUELOOM_CLI), {"set", path, "SkinName=Limited"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "killed by SIGXFSZ";
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(err.contains("hueloom-cli: Cannot write " + path + ": ")) << err.toStdString();
    EXPECT_EQ(testsupport::readBytes(path), before);
}

TEST(CliFileFaults, ASaveThatCouldNotKeepEverythingWarns) {
    testsupport::TempFolder dir;
    const QString path = savedSkinWithBackgrounds(dir.file("skin.gwy"), 0);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir.file("second name.gwy")).constData()),
              0);
    const CliRun run = runCliCaptured({"set", path, "SkinName=Warned"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "hueloom-cli: warning: " + DocumentTexts::kLinksSeparated.arg(path).arg(1) + "\n");
}
