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
#include <QDir>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(CliFileFaults, AddingPastTheListsLimitFailsAndLeavesTheFile) {
    testsupport::TempFolder dir;
    // The list is filled exactly to its limit, so the one background added next is the first too
    // many.
    const QString path =
        savedSkinWithBackgrounds(dir.file("skin.gwy"), SkinFileLimits::kMaxBackgrounds);
    const QByteArray before = testsupport::readBytes(path);
    const CliRun run = runCliCaptured({"set", path, "Backgrounds+=more.bmp"});
    EXPECT_EQ(run.status, 1);
    // The number is written out, not taken from the constant, so a change of the limit an author
    // is told about shows up here.
    EXPECT_EQ(run.err, "hueloom-cli: Backgrounds+=more.bmp: " +
                           DocumentTexts::kCannotAddBackground.arg("more.bmp").arg(32767) + "\n");
    EXPECT_EQ(testsupport::readBytes(path), before);
}

TEST(CliFileFaults, ASkinThatIsNotAFileOrTooLargeIsNamedOnce) {
    testsupport::TempFolder dir;
    // Opening a pipe to read normally waits until something opens it to write, so a command that
    // simply opened its skin could hang here instead of reporting.
    const testsupport::TestFifo fifo(dir.file("pipe.gwy"));
    QFile big(dir.file("big.gwy"));
    // One byte over the limit is the smallest size that must be refused. resize() sets the length
    // without the test having to write the content.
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
        // One command only reads and the other would also save; both must refuse the file with the
        // same words.
        for (const char* command : {"dump", "resave"}) {
            const CliRun run = runCliCaptured({command, c.path});
            EXPECT_EQ(run.status, 1) << command;
            // Comparing all of stderr proves that the path appears once, with no second message
            // from a caller further up.
            EXPECT_EQ(run.err, "hueloom-cli: " + c.path + c.says + "\n") << command;
        }
    }
}

TEST(CliFileFaults, AFileSizeLimitIsReportedNotFatal) {
    testsupport::TempFolder dir;
    const QString path = savedSkinWithBackgrounds(dir.file("skin.gwy"), 5000); // about 150 KB
    const QByteArray before = testsupport::readBytes(path);
    QProcess cli;
    // The modifier runs in the child before the program starts, so the limit binds the program
    // alone and not the test process. At 20000 bytes it is far below the size of the skin to be
    // saved.
    cli.setChildProcessModifier([] {
        rlimit limit{20000, 20000};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    cli.start(QStringLiteral(HUELOOM_CLI), {"set", path, "SkinName=Limited"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
    // Writing past the limit raises SIGXFSZ, which by default ends a process. A normal exit shows
    // that the program outlives the signal and reports the failed write itself.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "killed by SIGXFSZ";
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(err.contains("hueloom-cli: Cannot write " + path + ": ")) << err.toStdString();
    // The failed save must not have cut or changed the old file.
    EXPECT_EQ(testsupport::readBytes(path), before);
}

TEST(CliFileFaults, ASaveThatCouldNotKeepEverythingWarns) {
    testsupport::TempFolder dir;
    const QString path = savedSkinWithBackgrounds(dir.file("skin.gwy"), 0);
    // Gives the skin a second hard link. After the save the two names no longer share one file,
    // and the warning counts the 1 other name left with the old content.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir.file("second name.gwy")).constData()),
              0);
    const CliRun run = runCliCaptured({"set", path, "SkinName=Warned"});
    // The save itself succeeded, so the warning does not change the status.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "hueloom-cli: warning: " + DocumentTexts::kLinksSeparated.arg(path).arg(1) + "\n");
}

// The limit of `ulimit -f 43`: a PNG of the example's Agenda view is larger.
TEST(CliFileFaults, ARenderPastAFileSizeLimitFailsAndLeavesNoPicture) {
    testsupport::TempFolder dir;
    const QString skin = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy");
    // Both rounds use the same folder, with the new picture first: it must leave nothing behind,
    // or the listing of the second round would be wrong as well.
    for (const bool old : {false, true}) {
        SCOPED_TRACE(old ? "over an old picture" : "a new picture");
        const QString out = dir.file("agenda.png");
        if (old)
            testsupport::writeBytes(out, "the old picture");
        QProcess cli;
        cli.setChildProcessModifier([] {
            // 43 * 1024 = 44032 bytes, as RLIMIT_FSIZE counts bytes where the shell's ulimit
            // counts blocks of 1024.
            rlimit limit{43 * 1024, 43 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        cli.start(QStringLiteral(HUELOOM_CLI), {"render", skin, "--view", "agenda", "--out", out});
        ASSERT_TRUE(cli.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "killed by SIGXFSZ";
        EXPECT_EQ(cli.exitCode(), 1);
        // "File too large" is the system's text for EFBIG, the error of a write past the limit.
        EXPECT_EQ(err, "hueloom-cli: Cannot write " + out + ": File too large\n");
        // Lists the whole folder instead of asking for the one file, so a partly written file
        // under another visible name would show too.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  old ? QStringList{"agenda.png"} : QStringList{});
        if (old) {
            EXPECT_EQ(testsupport::readBytes(out), "the old picture");
        }
    }
}

// A rendered picture is written as every file is: it keeps the owner and mode
// of the picture it replaces.
TEST(CliFileFaults, ARenderedPictureKeepsTheOwnerAndModeOfTheOneItReplaces) {
    // The system lets only a privileged user give a file away, so without root the chown below
    // would fail.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    testsupport::TempFolder dir;
    const QString out = dir.file("agenda.png");
    testsupport::writeBytes(out, "the old picture");
    // The ids are plain numbers and need no account behind them. They differ from root's, so a
    // picture newly created by the test's user would not match.
    ASSERT_EQ(::chown(QFile::encodeName(out).constData(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(out).constData(), 0640), 0);
    const CliRun run =
        runCliCaptured({"render", QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy"),
                        "--view", "agenda", "--out", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    // st_mode also holds the file type: an ordinary file here is 0100640, and the mask leaves
    // 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Shows that the picture was really replaced. Without this, a command that wrote nothing would
    // pass the checks of owner and mode.
    EXPECT_TRUE(testsupport::readBytes(out).startsWith("\x89PNG"));
}
