/*
 * Resolves a skin argument to a path and a picture folder, makes a document tied to that folder
 * and fills it from the file or from standard input. The order is from, makeDocument, then load
 * with that document; readFailure words a failed load. The check functions look only at the
 * operands, so they can run before anything is read.
 */
#include "cli/skin_file_arg.h"

#include "cli/cli_texts.h"

#include "document/document_texts.h"
#include "document/safe_file.h"
#include "document/skin_file_limits.h"
#include "document/skin_reader.h"
#include "document/windows1252.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>

SkinFileArg SkinFileArg::from(const QString& argument) {
    if (argument == kStandardStream)
        return {QString(), QDir::currentPath() + QLatin1Char('/'), true};
    const QFileInfo info(argument);
    QString folder = QDir::cleanPath(info.absolutePath());
    // cleanPath leaves no slash at the end except for the root, where adding one would give two.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return {info.absoluteFilePath(), folder};
}

CGlanceway SkinFileArg::makeDocument() const {
    CGlanceway skin;
    // The lambda holds its own copy of the folder, so the document may outlive this SkinFileArg.
    skin.SetWorkingDirectoryProvider([dir = folder] { return dir; });
    return skin;
}

Outcome SkinFileArg::load(CGlanceway& skin) const {
    if (!standardInput)
        return skin.LoadFile(path);
    QByteArray bytes;
    if (Outcome read = readStandardInput(bytes); !read)
        return read;
    return SkinReader::read(skin, Windows1252::decode(bytes));
}

QString SkinFileArg::readFailure(const QString& argument, const QString& reason) const {
    const QString name = standardInput ? CliTexts::kStandardInputName : path;
    // With argument a.skin and path /s/a.skin, the reason "/s/a.skin: too large" becomes "a.skin:
    // too large". A reason that does not start with the path gets the name through kFailedOn.
    if (reason.startsWith(name))
        return (standardInput ? name : argument) + reason.mid(name.size());
    return CliTexts::kFailedOn.arg(standardInput ? name : argument, reason);
}

Outcome readStandardInput(QByteArray& bytes) {
    const QString& name = CliTexts::kStandardInputName;
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Outcome::failure(DocumentTexts::kCannotOpen.arg(name, in.errorString()));
    // Cleared only after the open, so a failed open leaves the caller's bytes as they were.
    bytes.clear();
    return SafeFile::readToEnd(in, name, bytes, SkinFileLimits::kMaxBytes);
}

std::optional<QString> checkStandardInputOnce(const QStringList& skins) {
    if (skins.count(kStandardStream) > 1)
        return CliTexts::kStandardInputTwice;
    return std::nullopt;
}

std::optional<QString> checkSkinFilesOnly(const QStringList& skins, const char* command) {
    if (skins.contains(kStandardStream))
        return CliTexts::kNeedsSkinFile.arg(QLatin1String(command));
    return std::nullopt;
}
