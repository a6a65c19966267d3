#include "cli/cli_commands.h"
#include "cli/cli_texts.h"

#include <array>

namespace {

// One row per command; the usage text is what a usage error prints.  A
// command that paints sets needsGui (the fourth field) to true.
constexpr std::array kCommands{
    CliCommand{"dump", runDump, "dump SKIN"},
    CliCommand{"new", runNew, "new SKIN [--name NAME]"},
    CliCommand{"set", runSet, "set SKIN ASSIGNMENT... [--trim-paths]"},
    CliCommand{"resave", runResave, "resave SKIN [--trim-paths]"},
    CliCommand{"pack", runPack, "pack SKIN [-o OUT.zip] [--force] [--skip-missing]"},
    CliCommand{"render", runRender,
               "render SKIN --view agenda|email|tasks|launcher|myglance --out FILE.png "
               "[--borders] [--date YYYY-MM-DD] [--scale N]",
               true},
    CliCommand{"check", runCheck, "check SKIN... [--format text|json] [--decode]"},
};

} // namespace

std::span<const CliCommand> cliCommands() {
    return kCommands;
}

QString usageOf(const char* name) {
    for (const CliCommand& c : cliCommands()) {
        if (qstrcmp(c.name, name) == 0)
            return QString::fromLatin1(c.usage);
    }
    return QString::fromLatin1(name);
}

const CliCommand* findCliCommand(const QStringList& args) {
    if (args.isEmpty())
        return nullptr;
    for (const CliCommand& c : cliCommands()) {
        if (args.front() == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

int runCli(const QStringList& args, CliIo& io) {
    QString all;
    for (const CliCommand& c : cliCommands())
        all += QStringLiteral("\n  hueloom-cli ") + QString::fromLatin1(c.usage);
    if (args.isEmpty())
        return io.usage(CliTexts::kNoCommand, CliTexts::kCommandPlaceholder + all);
    if (const CliCommand* c = findCliCommand(args))
        return c->run(args.mid(1), io);
    return io.usage(CliTexts::kUnknownCommand.arg(args.front()),
                    CliTexts::kCommandPlaceholder + all);
}
