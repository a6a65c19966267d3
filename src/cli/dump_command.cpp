// hueloom-cli dump: a skin as one JSON object; several skins as one object of
// them, keyed by their names as given.
#include "cli/batch_progress.h"
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"
#include "cli/skin_json.h"

namespace {

// Reads the skin; on failure says why and returns false.
bool load(const QString& argument, CGlanceway& skin, CliIo& io) {
    const SkinFileArg file = SkinFileArg::from(argument);
    skin = file.makeDocument();
    if (Outcome read = file.load(skin); !read) {
        io.fail(file.readFailure(argument, read.reason()));
        return false;
    }
    return true;
}

} // namespace

int runDump(const CliArgs& args, CliIo& io) {
    if (const std::optional<QString> problem = checkSkins(args))
        return io.usage(*problem, args.command);
    const QStringList& skins = args.operands;
    CGlanceway skin;
    if (skins.size() == 1) {
        if (!load(skins.front(), skin, io))
            return CliIo::kFailed;
        writeSkinJson(io.out, skin);
        return io.print(QStringLiteral("\n"));
    }

    // Each skin's object goes out as soon as it is read; one that cannot be
    // read is told on stderr and left out.
    BatchProgress progress(io, "dump", skins.size());
    bool failed = false;
    bool first = true;
    io.out << "{\n";
    for (qsizetype i = 0; i < skins.size(); ++i) {
        progress.clear();
        if (load(skins[i], skin, io)) {
            io.out << (first ? "    " : ",\n    ") << jsonString(skins[i]) << ": ";
            writeSkinJson(io.out, skin, 1);
            io.out.flush();
            first = false;
        } else {
            failed = true;
        }
        progress.done(i + 1);
    }
    io.out << (first ? "}\n" : "\n}\n");
    io.out.flush();
    return failed ? CliIo::kFailed : CliIo::kOk;
}
