#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"
#include "packaging/archive_contents.h"
#include "packaging/archive_name.h"
#include "packaging/skin_pack_list.h"
#include "packaging/zip_writer.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace CliTexts;

struct PackArgs {
    QString skin;
    QString output;
    bool force = false;
    bool skipMissing = false;
};

// Empty on success; otherwise the usage error to report.
QString parse(const QStringList& args, PackArgs& parsed) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("-o")) {
            if (i + 1 == args.size() || args[i + 1].isEmpty())
                return kNoOutputName;
            parsed.output = args[++i];
        } else if (arg == QLatin1String("--force")) {
            parsed.force = true;
        } else if (arg == QLatin1String("--skip-missing")) {
            parsed.skipMissing = true;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return kUnknownOption.arg(arg);
        } else if (parsed.skin.isEmpty()) {
            parsed.skin = arg;
        } else {
            return kUnexpectedArgument.arg(arg);
        }
    }
    return parsed.skin.isEmpty() ? kNeedsSkin : QString();
}

} // namespace

// Packs a skin and its pictures into one zip archive, as the editor's Create
// Zip File does, and prints the archive's entries.  Nothing is written when
// the archive cannot be complete.
int runPack(const QStringList& args, CliIo& io) {
    PackArgs parsed;
    if (const QString problem = parse(args, parsed); !problem.isEmpty())
        return io.usage(problem, usageOf("pack"));

    const SkinFileArg file = SkinFileArg::from(parsed.skin);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = skin.LoadFile(file.path); !read)
        return io.fail(kFailedOn.arg(parsed.skin, read.reason()));

    const QString skinFileName = QFileInfo(file.path).fileName();
    const QString archive = parsed.output.isEmpty()
                                ? ArchiveName::defaultFor(file.folder, skinFileName)
                                : QFileInfo(parsed.output).absoluteFilePath();
    const QFileInfo target(archive);
    if (!target.absoluteDir().exists())
        return io.fail(kFolderMissing.arg(target.absolutePath()));
    if (target.isDir())
        return io.fail(kOutputIsFolder.arg(archive));
    if (target.exists() && !parsed.force)
        return io.fail(kOutputExists.arg(archive));

    QStringList files = SkinPackList::build(skin, file.folder, skinFileName);
    const QStringList missing = SkinPackList::missing(files);
    if (!missing.isEmpty() && !parsed.skipMissing)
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
