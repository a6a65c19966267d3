#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"
#include "cli/skin_json.h"

#include <QJsonDocument>

int runDump(const CliArgs& args, CliIo& io) {
    if (const std::optional<QString> problem = checkOneSkin(args))
        return io.usage(*problem, args.command);
    const QString& path = args.operands.front();
    const SkinFileArg file = SkinFileArg::from(path);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = skin.LoadFile(file.path); !read)
        return io.fail(file.readFailure(path, read.reason()));
    return io.print(
        QString::fromUtf8(QJsonDocument(skinToJson(skin)).toJson(QJsonDocument::Indented)));
}
