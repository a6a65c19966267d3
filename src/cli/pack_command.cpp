#include "cli/batch_progress.h"
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"
#include "document/document_texts.h"
#include "document/named_pictures.h"
#include "document/picture_completeness.h"
#include "document/picture_signature.h"
#include "packaging/archive_contents.h"
#include "packaging/archive_name.h"
#include "packaging/skin_pack_list.h"
#include "packaging/zip_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <utility>
#include <vector>

using namespace CliTexts;

namespace {

// The named pictures that cannot go into the archive: missing (as the
// checker says), or not pictures at all.  Each is "PATH: why"; `paths`
// receives the paths.
QStringList unpackable(const std::vector<NamedPictures::Picture>& pictures,
                       const QSet<QString>& listed, QSet<QString>& paths) {
    QStringList lines;
    for (const NamedPictures::Picture& p : pictures) {
        if (p.found.isEmpty()) {
            lines.append(kPictureMissing.arg(p.wanted));
            paths.insert(p.wanted);
        } else if (listed.contains(p.found) && PictureSignature::isNotAPicture(p.found)) {
            lines.append(kNotAPicture.arg(p.found));
            paths.insert(p.found);
        }
    }
    return lines;
}

// Decides which of the skin's pictures go into the archive, taking out of
// `files` those left out, and tells every file taken from outside the
// skin's folder.  False (told) when the archive cannot be made as asked.
bool takePictures(const std::vector<NamedPictures::Picture>& pictures, QStringList& files,
                  const CliArgs& args, CliIo& io) {
    // Looked up once a picture: a skin may have thousands.
    const QSet<QString> listed(files.begin(), files.end());
    QSet<QString> leftOut;
    const QStringList problems = unpackable(pictures, listed, leftOut);
    // Each as the file it is and its name in the archive.
    std::vector<std::pair<QString, QString>> outside;
    for (const NamedPictures::Picture& p : pictures) {
        if (!p.outside.isEmpty() && listed.contains(p.found) && !leftOut.contains(p.found))
            outside.emplace_back(p.outside, QFileInfo(p.found).fileName());
    }
    bool ok = true;
    if (!problems.isEmpty() && !args.has("--skip-missing")) {
        io.fail(kCannotPackPictures.arg(problems.join(QStringLiteral("\n  "))));
        ok = false;
    }
    if (!outside.empty() && args.has("--inside-only")) {
        QStringList lines;
        for (const auto& [path, entry] : outside)
            lines.append(kOutsideFile.arg(path, entry));
        io.fail(kOutsideRefused.arg(lines.join(QStringLiteral("\n  "))));
        ok = false;
    }
    if (!ok)
        return false;
    for (const QString& line : problems)
        io.warn(kLeavingOut.arg(line));
    if (!leftOut.isEmpty())
        files.removeIf([&leftOut](const QString& path) { return leftOut.contains(path); });
    for (const auto& [path, entry] : outside)
        io.warn(kFromOutside.arg(path, entry));
    return true;
}

// Packs one skin into `output` (empty: the skin's name with .zip, in
// `outDir` when one is given, beside the skin otherwise); with `heading`, the
// entries printed follow the archive's path.  `written` holds the archives
// the batch wrote so far, which a later skin must not replace.
int packOne(const QString& path, const QString& output, const QString& outDir, bool heading,
            QSet<QString>& written, const CliArgs& args, CliIo& io) {
    const SkinFileArg file = SkinFileArg::from(path);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = skin.LoadFile(file.path); !read)
        return io.fail(file.readFailure(path, read.reason()));

    const QString skinFileName = QFileInfo(file.path).fileName();
    const QString folder = outDir.isEmpty() ? file.folder : outDir;
    const QString archive = output.isEmpty() ? ArchiveName::defaultFor(folder, skinFileName)
                                             : QFileInfo(output).absoluteFilePath();
    const QFileInfo target(archive);
    if (written.contains(archive))
        return io.fail(kSameOutput.arg(archive));
    if (!target.absoluteDir().exists())
        return io.fail(kFolderMissing.arg(target.absolutePath()));
    if (target.isDir())
        return io.fail(kOutputIsFolder.arg(archive));
    if (target.exists() && !args.has("--force"))
        return io.fail(kOutputExists.arg(archive));

    const std::vector<NamedPictures::Picture> pictures = NamedPictures::of(skin, file.folder);
    QStringList files = SkinPackList::build(pictures, file.folder, skinFileName);
    if (!takePictures(pictures, files, args, io))
        return CliIo::kFailed;
    // A cut-short picture is the author's to mend; packing it is not wrong.
    for (const QString& path : files) {
        if (PictureCompleteness::fileEndsEarly(path))
            io.warn(kPackedAsItIs.arg(DocumentTexts::kPictureEndsEarly.arg(path)));
    }

    cZip zip;
    zip.SetZipFile(archive);
    for (const QString& path : files)
        zip.AddFileSpec(path);
    const Outcome zipped = zip.Zip();
    for (const QString& leftover : zip.LeftoversRemoved())
        io.warn(kRemovedLeftover.arg(leftover));
    if (!zipped)
        return io.fail(zipped.reason());
    written.insert(archive);

    QStringList entries;
    if (Outcome listed = ArchiveContents::entryNames(archive, entries); !listed)
        return io.fail(listed.reason());
    if (heading)
        io.out << kArchiveHead.arg(archive) << '\n';
    for (const QString& entry : entries)
        io.out << (heading ? "  " : "") << entry << '\n';
    io.out.flush();
    return CliIo::kOk;
}

} // namespace

// Packs skins and their pictures into zip archives, one for each skin, as the
// editor's Create Zip File does, and prints each archive's entries.  Nothing
// is written for a skin whose archive cannot be complete; the others go on.
int runPack(const CliArgs& args, CliIo& io) {
    if (const std::optional<QString> problem = checkSkins(args))
        return io.usage(*problem, args.command);
    if (const std::optional<QString> problem = checkSkinFilesOnly(args.operands, args.command.name))
        return io.usage(*problem, args.command);
    const QString output = args.value("-o");
    if (args.has("-o") && output.isEmpty())
        return io.usage(kNoOutputName, args.command);
    if (output == kStandardStream)
        return io.usage(kNoArchiveToStandardOutput, args.command);
    const QString outDir = args.value("--out-dir");
    if (args.has("--out-dir") && outDir.isEmpty())
        return io.usage(kNoOutDirName, args.command);
    if (args.has("-o") && args.has("--out-dir"))
        return io.usage(kOutOrOutDirPack, args.command);
    if (args.has("-o") && args.operands.size() > 1)
        return io.usage(kOneSkinOnly.arg(QStringLiteral("-o"), QStringLiteral("--out-dir")),
                        args.command);

    QString folder;
    if (!outDir.isEmpty()) {
        const QFileInfo dir(outDir);
        if (!dir.isDir())
            return io.fail(kFolderMissing.arg(outDir));
        folder = dir.absoluteFilePath() + QLatin1Char('/');
    }
    const QStringList& skins = args.operands;
    QSet<QString> written;
    if (skins.size() == 1)
        return packOne(skins.front(), output, folder, false, written, args, io);

    BatchProgress progress(io, "pack", skins.size());
    bool failed = false;
    for (qsizetype i = 0; i < skins.size(); ++i) {
        progress.clear();
        failed =
            packOne(skins[i], QString(), folder, true, written, args, io) != CliIo::kOk || failed;
        progress.done(i + 1);
    }
    return failed ? CliIo::kFailed : CliIo::kOk;
}
