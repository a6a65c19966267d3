#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_assignment.h"
#include "cli/skin_file_arg.h"

namespace {

// Reads the skin, applies the assignments in order and saves over the same
// file.  Nothing is written unless every assignment was taken.
int updateSkin(const QString& usage, const QStringList& args, bool allowAssignments, CliIo& io) {
    QString path;
    QStringList assignments;
    bool trimPaths = false;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--trim-paths"))
            trimPaths = true;
        else if (arg.startsWith(QLatin1String("--")))
            return io.usage(CliTexts::kUnknownOption.arg(arg), usage);
        else if (path.isEmpty())
            path = arg;
        else if (allowAssignments)
            assignments.append(arg);
        else
            return io.usage(CliTexts::kUnexpectedArgument.arg(arg), usage);
    }
    if (path.isEmpty())
        return io.usage(CliTexts::kNeedsSkin, usage);

    const SkinFileArg file = SkinFileArg::from(path);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = skin.LoadFile(file.path); !read)
        return io.fail(file.readFailure(path, read.reason()));

    const SkinAssignments setters;
    for (const QString& assignment : assignments) {
        const AssignmentResult r = setters.apply(skin, assignment);
        switch (r.kind) {
        case AssignmentResult::Kind::Applied:
            break;
        case AssignmentResult::Kind::UnknownMember:
        case AssignmentResult::Kind::Malformed:
            return io.usage(r.message, usage);
        case AssignmentResult::Kind::Refused:
            return io.fail(CliTexts::kFailedOn.arg(assignment, r.message));
        }
    }
    const Outcome saved = skin.SaveFile(file.path, trimPaths);
    if (!saved)
        return io.fail(saved.reason());
    if (!saved.warning().isEmpty())
        io.warn(saved.warning());
    return CliIo::kOk;
}

} // namespace

int runSet(const QStringList& args, CliIo& io) {
    return updateSkin(usageOf("set"), args, true, io);
}

int runResave(const QStringList& args, CliIo& io) {
    return updateSkin(usageOf("resave"), args, false, io);
}
