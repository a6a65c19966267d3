#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"

#include "document/new_skin.h"

#include <QFileInfo>

int runNew(const QStringList& args, CliIo& io) {
    const QString usage = usageOf("new");
    QString path;
    QString name;
    bool haveName = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--name")) {
            if (i + 1 >= args.size())
                return io.usage(CliTexts::kNeedsValue.arg(args[i]), usage);
            name = args[++i];
            haveName = true;
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return io.usage(CliTexts::kUnknownOption.arg(args[i]), usage);
        } else if (path.isEmpty()) {
            path = args[i];
        } else {
            return io.usage(CliTexts::kOneSkinOnly.arg(QStringLiteral("new")), usage);
        }
    }
    if (path.isEmpty())
        return io.usage(CliTexts::kNeedsSkin, usage);
    if (QFileInfo::exists(path))
        return io.fail(CliTexts::kAlreadyExists.arg(path));

    const SkinFileArg file = SkinFileArg::from(path);
    CGlanceway skin = file.makeDocument();
    ApplyNewSkinValues(skin);
    if (haveName)
        skin.SetSkinName(name);
    if (Outcome saved = skin.SaveFile(file.path, false); !saved)
        return io.fail(saved.reason());
    return CliIo::kOk;
}
