#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"
#include "packaging/archive_contents.h"
#include "packaging/archive_name.h"
#include "packaging/skin_pack_list.h"
#include "packaging/zip_writer.h"

#include <QDir>
#include <QFileInfo>

using namespace CliTexts;

// Packs a skin and its pictures into one zip archive, as the editor's Create
// Zip File does, and prints the archive's entries.  Nothing is written when
// the archive cannot be complete.
int runPack(const CliArgs& args, CliIo& io) {
    if (const std::optional<QString> problem = checkOneSkin(args))
        return io.usage(*problem, args.command);
    const QString output = args.value("-o");
    if (args.has("-o") && output.isEmpty())
        return io.usage(kNoOutputName, args.command);

    const QString& path = args.operands.front();
    const SkinFileArg file = SkinFileArg::from(path);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = skin.LoadFile(file.path); !read)
        return io.fail(file.readFailure(path, read.reason()));

    const QString skinFileName = QFileInfo(file.path).fileName();
    const QString archive = output.isEmpty() ? ArchiveName::defaultFor(file.folder, skinFileName)
                                             : QFileInfo(output).absoluteFilePath();
    const QFileInfo target(archive);
    if (!target.absoluteDir().exists())
        return io.fail(kFolderMissing.arg(target.absolutePath()));
    if (target.isDir())
        return io.fail(kOutputIsFolder.arg(archive));
    if (target.exists() && !args.has("--force"))
        return io.fail(kOutputExists.arg(archive));

    QStringList files = SkinPackList::build(skin, file.folder, skinFileName);
    const QStringList missing = SkinPackList::missing(files);
    if (!missing.isEmpty() && !args.has("--skip-missing"))
        return io.fail(kMissingFiles.arg(missing.join(QStringLiteral("\n  "))));
    for (const QString& path : missing) {
        io.warn(kLeavingOut.arg(path));
        files.removeOne(path);
    }

    cZip zip;
    zip.SetZipFile(archive);
    for (const QString& path : files)
        zip.AddFileSpec(path);
    const Outcome written = zip.Zip();
    for (const QString& leftover : zip.LeftoversRemoved())
        io.warn(kRemovedLeftover.arg(leftover));
    if (!written)
        return io.fail(written.reason());

    QStringList entries;
    if (Outcome listed = ArchiveContents::entryNames(archive, entries); !listed)
        return io.fail(listed.reason());
    for (const QString& entry : entries)
        io.out << entry << '\n';
    io.out.flush();
    return CliIo::kOk;
}
