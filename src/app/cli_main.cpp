// hueloom-cli: the editor's document, preview and packaging code without a
// window.  It never needs a display.
#include "cli/cli_commands.h"
#include "document/file_size_signal.h"
#include "platform/quiet_runtime_warning.h"

#include <memory>
#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    InstallQuietRuntimeWarning();

    // Painting commands run on the offscreen platform unless told otherwise.
    const CliCommand* command = args.isEmpty() ? nullptr : findCliCommand(args.front());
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
