/*
 * Makes one skin file: the operand is checked, then a fresh document gets its starting values and
 * is saved.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"

#include "document/new_skin.h"

#include <QFileInfo>

int runNew(const CliArgs& args, CliIo& io) {
    if (const std::optional<QString> problem = checkOneSkin(args))
        return io.usage(*problem, args.command);
    if (const std::optional<QString> problem = checkSkinFilesOnly(args.operands, args.command.name))
        return io.usage(*problem, args.command);
    const QString& path = args.operands.front();
    // Tested before anything is written, so an existing file stays untouched; a folder of that
    // name is refused too.
    if (QFileInfo::exists(path))
        return io.fail(CliTexts::kAlreadyExists.arg(path));

    const SkinFileArg file = SkinFileArg::from(path);
    CGlanceway skin = file.makeDocument();
    ApplyNewSkinValues(skin);
    // Set after the starting values, so that they cannot replace the name asked for.
    if (args.has("--name"))
        skin.SetSkinName(args.value("--name"));
    if (Outcome saved = skin.SaveFile(file.path, false); !saved)
        return io.fail(saved.reason());
    return CliIo::kOk;
}
