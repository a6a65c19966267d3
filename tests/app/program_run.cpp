/*
 * Runs a program as a child process in a private folder and collects its status and output.
 * runProgram builds the environment through userEnvironment, feeds the input, closes it and waits
 * for the end. Failures to start or finish are also reported as test failures, so callers need not
 * check for them separately.
 */
#include "program_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

QProcessEnvironment userEnvironment(const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A test that needs a Qt platform inserts it into the returned environment afterwards.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), folder);
    return env;
}

ProgramRun runProgram(const ProgramStart& start) {
    QProcess p;
    p.setProcessEnvironment(userEnvironment(start.folder));
    p.setWorkingDirectory(start.folder);
    // With a file in place of the pipe, run.out stays empty.
    if (!start.outFile.isEmpty())
        p.setStandardOutputFile(start.outFile);
    if (start.inChild)
        p.setChildProcessModifier(start.inChild);
    p.start(start.program, start.args);
    if (!p.waitForStarted(30000)) {
        ADD_FAILURE() << start.program.toStdString() << " did not start";
        return {};
    }
    if (start.inputAfterMs > 0)
        QThread::msleep(start.inputAfterMs);
    p.write(start.input);
    // Gives the child its end of input; without it, a program reading to the end would wait until
    // the timeout.
    p.closeWriteChannel();
    const bool ended = p.waitForFinished(120000);
    EXPECT_TRUE(ended) << start.program.toStdString() << " " << start.args.join(' ').toStdString();
    if (!ended)
        p.kill();
    ProgramRun run;
    // exitCode() means something only after a normal exit, so a crash or timeout keeps -1.
    run.status = ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

QString copyOfAurora(const testsupport::TempFolder& dir) {
    const QDir from(QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora"));
    // The folder must exist first, as QFile::copy creates none; it also refuses to overwrite, so
    // each TempFolder takes one copy.
    QDir().mkpath(dir.file("aurora"));
    for (const QString& name : from.entryList(QDir::Files))
        EXPECT_TRUE(QFile::copy(from.filePath(name), dir.file("aurora/" + name)));
    return dir.file("aurora/aurora.gwy");
}
