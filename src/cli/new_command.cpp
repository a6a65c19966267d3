#include "cli/cli_commands.h"
#include "cli/skin_file_arg.h"

#include "document/new_skin.h"

#include <QFileInfo>

int runNew(const QStringList& args, CliIo& io) {
    const QString usage = QStringLiteral("new SKIN [--name NAME]");
    QString path;
    QString name;
    bool haveName = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--name")) {
            if (i + 1 >= args.size())
                return io.usage(QStringLiteral("--name needs a value"), usage);
            name = args[++i];
            haveName = true;
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return io.usage(QStringLiteral("unknown option %1").arg(args[i]), usage);
        } else if (path.isEmpty()) {
            path = args[i];
        } else {
            return io.usage(QStringLiteral("new takes one skin file"), usage);
        }
    }
    if (path.isEmpty())
        return io.usage(QStringLiteral("new needs a skin file"), usage);
    if (QFileInfo::exists(path))
        return io.fail(QStringLiteral("%1 already exists; new never overwrites a file").arg(path));

    const SkinFileArg file = SkinFileArg::from(path);
    CGlanceway skin = file.makeDocument();
    ApplyNewSkinValues(skin);
    if (haveName)
        skin.SetSkinName(name);
    if (Outcome saved = skin.SaveFile(file.path, false); !saved)
        return io.fail(saved.reason());
    return CliIo::kOk;
}
