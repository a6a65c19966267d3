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

// With `errIsTerminal`, stderr is taken for a terminal and a batch's
// progress line is due at once.
inline CliRun runCliCaptured(const QStringList& args, bool errIsTerminal = false) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliIo io{outStream, errStream};
    io.errIsTerminal = errIsTerminal;
    if (errIsTerminal)
        io.progressAfterMs = 0;
    const int status = runCli(args, io);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}
