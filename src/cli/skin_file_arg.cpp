#include "cli/skin_file_arg.h"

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
