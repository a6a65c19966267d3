#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

struct CliCommand;

// Where a hueloom-cli command writes, and the exit statuses every command
// keeps to: 0 success, 1 the operation failed, 2 a usage error.
struct CliIo {
    QTextStream& out;
    QTextStream& err;
    // A batch of skins shows its progress on stderr only when a person is
    // watching it, and only once it runs this long.
    bool errIsTerminal = false;
    int progressAfterMs = 500;
    // A picture is not written to a terminal.
    bool outIsTerminal = false;

    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kUsage = 2;

    // "hueloom-cli: <message>" on stderr; returns kFailed.
    int fail(const QString& message);
    // "hueloom-cli: <message>", the command's usage and where its help is, on
    // stderr; returns kUsage.
    int usage(const QString& message, const CliCommand& command);
    // The same for a command line that names no command of the table.
    int usage(const QString& message);
    // A warning that does not stop the command.
    void warn(const QString& message);
    // Text for stdout (help, lists, scripts).
    int print(const QString& text);
};
