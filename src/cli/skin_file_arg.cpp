#include "cli/skin_file_arg.h"

#include "cli/cli_texts.h"

#include <QDir>
#include <QFileInfo>

SkinFileArg SkinFileArg::from(const QString& argument) {
    const QFileInfo info(argument);
    QString folder = QDir::cleanPath(info.absolutePath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return {info.absoluteFilePath(), folder};
}

CGlanceway SkinFileArg::makeDocument() const {
    CGlanceway skin;
    skin.SetWorkingDirectoryProvider([dir = folder] { return dir; });
    return skin;
}

QString SkinFileArg::readFailure(const QString& argument, const QString& reason) const {
    if (reason.startsWith(path))
        return argument + reason.mid(path.size());
    return CliTexts::kFailedOn.arg(argument, reason);
}
