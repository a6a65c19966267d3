#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"
#include "cli/skin_json.h"

#include <QJsonDocument>

int runDump(const QStringList& args, CliIo& io) {
    const QString usage = usageOf("dump");
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--")))
        return io.usage(CliTexts::kOneSkinOnly.arg(QStringLiteral("dump")), usage);
    const SkinFileArg file = SkinFileArg::from(args[0]);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = skin.LoadFile(file.path); !read)
        return io.fail(file.readFailure(args[0], read.reason()));
    io.out << QString::fromUtf8(QJsonDocument(skinToJson(skin)).toJson(QJsonDocument::Indented));
    io.out.flush();
    return CliIo::kOk;
}
