#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// Where a hueloom-cli command writes, and the exit statuses every command
// keeps to: 0 success, 1 the operation failed, 2 a usage error.
struct CliIo {
    QTextStream& out;
    QTextStream& err;

    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kUsage = 2;

    // "hueloom-cli: <message>" on stderr; returns kFailed.
    int fail(const QString& message);
    // "hueloom-cli: <message>" and the usage line on stderr; returns kUsage.
    int usage(const QString& message, const QString& usageLine);
    // A warning that does not stop the command.
    void warn(const QString& message);
};

// A command: its arguments after the command word.
using CliCommandFn = int (*)(const QStringList& args, CliIo& io);

struct CliCommand {
    const char* name;
    CliCommandFn run;
    const char* usage;
    // Commands that paint need Qt's GUI side (offscreen); the others start faster
    // and quieter without it.
    bool needsGui = false;
};
