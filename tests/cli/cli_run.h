#pragma once

#include "cli/cli_commands.h"
#include "cli/cli_dispatch.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// One hueloom-cli command line run in-process, with what it printed.
struct CliRun {
    int status;
    QString out;
    QString err;
};

inline CliRun runCliCaptured(const QStringList& args) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliIo io{outStream, errStream};
    const int status = runCli(args, io);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}
