// The module of hueloom-cli's commands that read or paint pictures: the
// program loads it only when one of them runs.
#include "cli/cli_commands.h"
#include "cli/painting_module.h"

#include <QGuiApplication>

namespace {

QCoreApplication* makeApplication(int& argc, char** argv) {
    // Painting needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

constexpr PaintingCommands kCommands{kPaintingModuleVersion, makeApplication, runRender, runCheck,
                                     runDiff};

} // namespace

extern "C" __attribute__((visibility("default"))) const PaintingCommands*
hueloomPaintingCommands() {
    return &kCommands;
}
