// The editor killed with unsaved changes, then started again: its recovery
// copy is offered, and each answer does what it says.  The real program
// runs offscreen; HUELOOM_TEST_STEPS types and clicks in it, and
// HUELOOM_TEST_ANSWERS answers its questions (telling each on stderr).
#include "program_run.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {

using namespace Qt::Literals::StringLiterals;
using testsupport::TempFolder;

class RecoveryKill : public ::testing::Test {
protected:
    void SetUp() override {
        if (QString::fromLatin1(HUELOOM_EDITOR).isEmpty())
            GTEST_SKIP() << "the editor is not built";
        skin = copyOfAurora(home);
        original = testsupport::readBytes(skin);
        // A copy a second after the edit, so that the test need not wait.
        QDir().mkpath(home.file(u"Hueloom"_s));
        testsupport::writeBytes(home.file(u"Hueloom/Hueloom.ini"_s),
                                "[Options]\nRecoverySeconds=1\n");
    }

    QProcessEnvironment environment(const QString& steps, const QString& answers) const {
        QProcessEnvironment env = userEnvironment(home.path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"HUELOOM_TEST_STEPS"_s, steps);
        env.insert(u"HUELOOM_TEST_ANSWERS"_s, answers);
        return env;
    }

    QStringList copies() const { return QDir(recovery).entryList({u"*.recovery"_s}, QDir::Files); }

    // The editor on the skin, a name typed, and killed once its copy is there.
    void editAndKill() {
        QProcess editor;
        editor.setProcessEnvironment(environment(u"txtSkinName=Killed"_s, QString()));
        editor.setWorkingDirectory(home.path());
        editor.start(QStringLiteral(HUELOOM_EDITOR), {skin});
        ASSERT_TRUE(editor.waitForStarted(30000));
        QElapsedTimer waited;
        waited.start();
        while (copies().isEmpty() && waited.elapsed() < 60000 &&
               editor.state() == QProcess::Running)
            QThread::msleep(50);
        ASSERT_EQ(copies().size(), 1) << editor.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
        editor.waitForFinished(30000);
        EXPECT_EQ(testsupport::readBytes(skin), original) << "the skin file was written";
    }

    // The editor started again with no skin, answering and then taking the
    // steps; it ends by the last of them.  What it wrote on stderr.
    QString startAgain(const QString& answers, const QString& steps) {
        QProcess editor;
        editor.setProcessEnvironment(environment(steps, answers));
        editor.setWorkingDirectory(home.path());
        editor.start(QStringLiteral(HUELOOM_EDITOR), QStringList());
        EXPECT_TRUE(editor.waitForStarted(30000));
        const bool ended = editor.waitForFinished(120000);
        EXPECT_TRUE(ended);
        if (!ended)
            editor.kill();
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(editor.exitCode(), 0);
        return QString::fromUtf8(editor.readAllStandardError());
    }

    QByteArray dump(const QString& path) {
        ProgramStart start(QStringLiteral(HUELOOM_CLI), {u"dump"_s, path}, home.path());
        const ProgramRun run = runProgram(start);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return run.out;
    }

    TempFolder home;
    QString recovery = home.file(u"Hueloom/recovery/"_s);
    QString skin;
    QByteArray original;
};

const QString kAsked = u"Hueloom was closed with unsaved changes to aurora.gwy (last change "_s;

TEST_F(RecoveryKill, RecoverGivesTheEditedSkin) {
    editAndKill();
    const QString err = startAgain(u"Recover"_s, u"miSave;miExit"_s);
    EXPECT_TRUE(err.contains(kAsked)) << err;
    EXPECT_EQ(copies(), QStringList()) << "the copy outlived the save";

    // The skin as it was edited: the example with the name typed.
    const QString edited = home.file(u"edited.gwy"_s);
    testsupport::writeBytes(edited, original);
    ProgramStart set(QStringLiteral(HUELOOM_CLI), {u"set"_s, edited, u"SkinName=AuroraKilled"_s},
                     home.path());
    ASSERT_EQ(runProgram(set).status, 0);
    EXPECT_EQ(dump(skin), dump(edited));
}

TEST_F(RecoveryKill, DiscardRemovesTheCopyAndLaterKeepsIt) {
    editAndKill();
    // Later: kept, and asked about again at the next start.
    EXPECT_TRUE(startAgain(u"Later"_s, u"miExit"_s).contains(kAsked));
    EXPECT_EQ(copies().size(), 1);
    const QString err = startAgain(u"Discard"_s, u"miExit"_s);
    EXPECT_TRUE(err.contains(kAsked)) << err;
    EXPECT_EQ(copies(), QStringList());
    EXPECT_EQ(QDir(recovery).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(testsupport::readBytes(skin), original);
    // Nothing left to ask about.
    EXPECT_FALSE(startAgain(QString(), u"miExit"_s).contains(u"[question]"_s));
}

} // namespace
