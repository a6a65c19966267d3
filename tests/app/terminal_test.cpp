// hueloom-cli at a terminal: a batch that runs long shows how far it has got
// on stderr, only there, and a picture is not poured onto the screen.
#include "program_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <unistd.h>

namespace {

using testsupport::TempFolder;

// A pseudo-terminal whose far end the program gets as stderr or stdout.
class Terminal {
public:
    Terminal() {
        EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
        for (int fd : {master_, slave_})
            fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    ~Terminal() {
        close(master_);
        if (slave_ >= 0)
            close(slave_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Makes the terminal the child's `fd`.
    std::function<void()> as(int fd) const {
        return [slave = slave_, fd] { dup2(slave, fd); };
    }

    // Everything written to the terminal so far.
    QByteArray written() {
        if (slave_ >= 0) {
            close(slave_); // the child has ended; reading ends when its side is shut
            slave_ = -1;
        }
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        QByteArray all;
        char chunk[4096];
        for (ssize_t n; (n = read(master_, chunk, sizeof chunk)) > 0;)
            all.append(chunk, n);
        return all;
    }

private:
    int master_ = -1;
    int slave_ = -1;
};

// dump of three skins, the second read from stdin, which comes only after
// well over the half second after which the progress shows.
ProgramStart slowBatch(const TempFolder& dir) {
    const QString skin = copyOfAurora(dir);
    EXPECT_TRUE(QFile::copy(skin, dir.file("aurora/second.gwy")));
    ProgramStart start{
        QStringLiteral(HUELOOM_CLI), {"dump", "aurora.gwy", "-", "second.gwy"}, dir.file("aurora")};
    start.input = testsupport::readBytes(skin);
    start.inputAfterMs = 900;
    return start;
}

const QByteArray kEraseLine = "\r\x1b[K";

} // namespace

TEST(Terminal, ALongBatchShowsItsProgressOnAndOnlyOnATerminal) {
    TempFolder dir;
    ProgramStart start = slowBatch(dir);
    Terminal terminal;
    start.inChild = terminal.as(STDERR_FILENO);
    const ProgramRun run = runProgram(start);
    ASSERT_EQ(run.status, 0);
    const QByteArray shown = terminal.written();
    // The line once two skins are through, taken away again at the end.
    EXPECT_EQ(shown, kEraseLine + "hueloom-cli dump: 2 of 3 skins done" + kEraseLine);
    // stdout is the whole JSON, untouched by it.
    QJsonParseError error{};
    const QJsonObject all = QJsonDocument::fromJson(run.out, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(all.keys(), (QStringList{"-", "aurora.gwy", "second.gwy"}));

    // The same batch with stderr a pipe says nothing.
    TempFolder other;
    const ProgramRun piped = runProgram(slowBatch(other));
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, QByteArray());
}

TEST(Terminal, APictureIsNotWrittenToOne) {
    TempFolder dir;
    copyOfAurora(dir);
    ProgramStart start{QStringLiteral(HUELOOM_CLI),
                       {"render", "aurora.gwy", "--view", "email", "--out", "-"},
                       dir.file("aurora")};
    Terminal terminal;
    start.inChild = terminal.as(STDOUT_FILENO);
    const ProgramRun run = runProgram(start);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("hueloom-cli: standard output is a terminal;"))
        << run.err.toStdString();
    EXPECT_EQ(terminal.written(), QByteArray());
}
