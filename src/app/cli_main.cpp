// hueloom-cli: the editor's document, preview and packaging code without a
// window.  It never needs a display.
#include "cli/cli_commands.h"
#include "cli/cli_dispatch.h"
#include "cli/painting_module.h"
#include "document/file_size_signal.h"
#include "platform/quiet_runtime_warning.h"

#include <memory>
#include <QCoreApplication>
#include <unistd.h>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    InstallQuietRuntimeWarning();

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};
    io.errIsTerminal = isatty(STDERR_FILENO) == 1;
    io.outIsTerminal = isatty(STDOUT_FILENO) == 1;

    // Painting commands run on Qt's GUI side, which their module brings.
    // Without the module their help still shows, and running one says why it
    // cannot.
    const CliCommand* command = args.isEmpty() ? nullptr : findCliCommand(args.front());
    std::unique_ptr<QCoreApplication> app;
    QString why;
    const PaintingCommands* painting =
        command && command->needsGui ? paintingCommands(why) : nullptr;
    if (painting != nullptr)
        app.reset(painting->makeApplication(argc, argv));
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    return runCli(args, io);
}
