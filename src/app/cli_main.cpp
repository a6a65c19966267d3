// hueloom-cli: the editor's document, preview and packaging code without a
// window.  It never needs a display.
#include "cli/cli_commands.h"

#include <cstdio>
#include <memory>

namespace {

// Without a desktop session Qt warns that it has no runtime folder; the
// command line has no use for one, so the warning is only noise on stderr.
QtMessageHandler standardHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace
#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    // Painting commands run on the offscreen platform unless told otherwise.
    standardHandler = qInstallMessageHandler(quietMessages);
    const CliCommand* command = findCliCommand(args);
    std::unique_ptr<QCoreApplication> app;
    if (command && command->needsGui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};
    return runCli(args, io);
}
