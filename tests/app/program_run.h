#pragma once

#include "support/test_support.h"

#include <functional>
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One of the programs started as a user at a terminal starts it: in a folder
// of its own, with HOME and the XDG folders there and no display.
struct ProgramRun {
    int status = -1; // -1: it crashed or did not end
    QByteArray out;
    QByteArray err;
};

struct ProgramStart {
    ProgramStart(QString program, QStringList args, QString folder)
        : program(std::move(program)), args(std::move(args)), folder(std::move(folder)) {}

    QString program;
    QStringList args;
    QString folder;
    QByteArray input;
    // Standard output into this file instead of a pipe ("/dev/full").
    QString outFile;
    // Called in the child just before the program runs (to give it a
    // terminal); may be empty.
    std::function<void()> inChild;
    // Standard input is written this long after the start, then closed.
    int inputAfterMs = 0;
};

ProgramRun runProgram(const ProgramStart& start);

// The environment of a user whose home and XDG folders are all `folder`,
// without a display.
QProcessEnvironment userEnvironment(const QString& folder);

// The example skin Aurora with its pictures, copied into `dir` as aurora/.
QString copyOfAurora(const testsupport::TempFolder& dir);
