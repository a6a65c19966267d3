#include "packaging/archive_name.h"

#include "document/path_helpers.h"

namespace ArchiveName {

QString defaultFor(const QString& workingDirectory, const QString& skinFileName) {
    CPathParse parse;
    parse.SetFullPath(workingDirectory + skinFileName);
    const QString& file = parse.file();
    // With no dot anywhere the splitter takes the whole path for a folder.
    if (file.isEmpty())
        return workingDirectory + skinFileName + QStringLiteral(".zip");
    // Without a dot of its own the splitter gives the whole name as extension.
    const qsizetype dot = file.indexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? file.left(dot) : file;
    return parse.Path() + stem + QStringLiteral(".zip");
}

} // namespace ArchiveName
