/*
 * Finds the shared library that holds render, check and diff, opens it with dlopen and forwards
 * each command through a table of function pointers. The three run functions differ only in the
 * table field they pass to run, which fetches the table through paintingCommands and turns a null
 * result into a failure with the text in why.
 */
#include "cli/painting_module.h"

#include "cli/cli_commands.h"
#include "cli/cli_texts.h"

#include <dlfcn.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The folder of the running program.  Asked of the system: the Qt
// application that would know it is made after the module is loaded.
QString programFolder() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

const PaintingCommands* paintingCommands(QString& why) {
    const QString folder = programFolder();
    const QStringList places{
        QDir(folder).filePath(QString::fromLatin1(kPaintingModuleFile)),
        QDir::cleanPath(QDir(folder).filePath(QStringLiteral(HUELOOM_PAINTING_MODULE_FROM_BIN "/") +
                                              QString::fromLatin1(kPaintingModuleFile)))};
    QStringList tried;
    for (const QString& place : places) {
        // A place without a regular file only joins the list for the final message. Once a file is
        // there the search ends with it: one that cannot be loaded or has the wrong version is
        // reported, and the second place is not tried.
        if (!QFileInfo(place).isFile()) {
            tried << place;
            continue;
        }
        void* module = dlopen(QFile::encodeName(place).constData(), RTLD_LAZY | RTLD_LOCAL);
        if (module == nullptr) {
            why = CliTexts::kPaintingModuleUnloadable.arg(place, QString::fromLocal8Bit(dlerror()));
            return nullptr;
        }
        using Entry = const PaintingCommands* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(module, kPaintingModuleEntry));
        const PaintingCommands* commands = entry != nullptr ? entry() : nullptr;
        // The version is compared before any function pointer is used, since a table of another
        // layout could hold something else at those offsets.
        if (commands == nullptr || commands->version != kPaintingModuleVersion) {
            why = CliTexts::kPaintingModuleForeign.arg(place);
            return nullptr;
        }
        // The module stays loaded until the program ends; loading it again
        // gives the same one.
        return commands;
    }
    why = CliTexts::kPaintingModuleMissing.arg(tried.join(QStringLiteral(", ")));
    return nullptr;
}

namespace {

int run(CliCommandFn PaintingCommands::*command, const CliArgs& args, CliIo& io) {
    QString why;
    const PaintingCommands* commands = paintingCommands(why);
    if (commands == nullptr)
        return io.fail(why);
    return (commands->*command)(args, io);
}

} // namespace

int runRender(const CliArgs& args, CliIo& io) {
    return run(&PaintingCommands::render, args, io);
}

int runCheck(const CliArgs& args, CliIo& io) {
    return run(&PaintingCommands::check, args, io);
}

int runDiff(const CliArgs& args, CliIo& io) {
    return run(&PaintingCommands::diff, args, io);
}
