// The hueloom-cli program itself: its picture commands come from the module
// beside it, and without that module it says so and the rest still works.
#include "cli/cli_texts.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

namespace {

struct ProgramRun {
    // Stays at -1 for a program that was killed, which no test expects, so a crash cannot pass for
    // an exit status.
    int status = -1;
    QString err;
};

ProgramRun runProgram(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    // The exit code has a meaning only after a normal exit, so the way the program ended is looked
    // at first.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

const QString kSkin = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy");

// The program copied alone into a folder, with `beside` as its module (none
// when empty).
QString programIn(const testsupport::TempFolder& dir, const QByteArray& beside) {
    const QString program = dir.file("hueloom-cli");
    // The copy keeps the permissions of the original and so can be run. QFile::copy does not
    // overwrite, so each call needs a folder without a program in it.
    EXPECT_TRUE(QFile::copy(QStringLiteral(HUELOOM_CLI), program));
    if (!beside.isEmpty())
        testsupport::writeBytes(dir.file("libhueloom-cli-paint.so"), beside);
    return program;
}

} // namespace

TEST(CliProgram, PaintsThroughTheModuleBesideIt) {
    testsupport::TempFolder dir;
    const QString picture = dir.file("email.png");
    const ProgramRun render = runProgram(QStringLiteral(HUELOOM_CLI),
                                         {"render", kSkin, "--view", "email", "--out", picture});
    EXPECT_EQ(render.status, 0) << render.err.toStdString();
    // An image that cannot be loaded has the size 0x0, so this one comparison covers a missing or
    // broken picture as well as a wrong size.
    EXPECT_EQ(QImage(picture).size(), QSize(240, 320));
    const ProgramRun check = runProgram(QStringLiteral(HUELOOM_CLI), {"check", kSkin});
    EXPECT_EQ(check.status, 0) << check.err.toStdString();
}

TEST(CliProgram, WithoutItsModuleThePictureCommandsFailAndTheOthersRun) {
    // Two ways to lack the module: no file at all, and a file of the right name that is no
    // library. Each has its own message.
    const struct {
        const char* name;
        QByteArray beside;
        QString says;
    } cases[] = {
        {"no module", {}, QStringLiteral("lacks its picture commands' module")},
        {"not a library", "not a library", QStringLiteral("cannot load")},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that the module file of one never lies beside the program
        // of another.
        testsupport::TempFolder dir;
        const QString program = programIn(dir, c.beside);
        for (const QStringList& command : {QStringList{"render", kSkin, "--out", dir.file("x.png")},
                                           QStringList{"check", kSkin}}) {
            const ProgramRun r = runProgram(program, command);
            EXPECT_EQ(r.status, 1) << c.name << " " << command.front().toStdString();
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("hueloom-cli: ")) && r.err.contains(c.says))
                << c.name << " " << command.front().toStdString() << ": " << r.err.toStdString();
        }
        // A render that cannot load its module must not leave a picture, not even an empty one.
        EXPECT_FALSE(QFileInfo::exists(dir.file("x.png")));
        // Runs the same copied program, so its success shows that the module is needed only by the
        // commands that use it and not at start.
        const ProgramRun dump = runProgram(program, {"dump", kSkin});
        EXPECT_EQ(dump.status, 0) << c.name << ": " << dump.err.toStdString();
        // Help about a picture command needs no module either.
        EXPECT_EQ(runProgram(program, {"render", "--help"}).status, 0) << c.name;
    }
}
