#include "cli/cli_io.h"

int CliIo::fail(const QString& message) {
    err << "hueloom-cli: " << message << '\n';
    err.flush();
    return kFailed;
}

int CliIo::usage(const QString& message, const QString& usageLine) {
    err << "hueloom-cli: " << message << '\n' << "usage: hueloom-cli " << usageLine << '\n';
    err.flush();
    return kUsage;
}

void CliIo::warn(const QString& message) {
    err << "hueloom-cli: warning: " << message << '\n';
    err.flush();
}
