/*
 * Loads a skin, applies assignments to the document in memory and saves it over the same file.
 * runSet takes the skin from the first operand and the assignments from the rest; runResave passes
 * an empty list, so the skin is only read and written back. Both turn standard input away first,
 * because there would be no file to save to.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_assignment.h"
#include "cli/skin_file_arg.h"

#include "document/skin_members.h"

namespace {

// Reads the skin, applies the assignments in order and saves over the same
// file.  Nothing is written unless every assignment was taken.
int updateSkin(const CliArgs& args, const QStringList& assignments, CliIo& io) {
    const QString& path = args.operands.front();
    const SkinFileArg file = SkinFileArg::from(path);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = file.load(skin); !read)
        return io.fail(file.readFailure(path, read.reason()));

    // If the third of three assignments fails, the first two were applied only in memory and are
    // dropped with the document.
    for (const QString& assignment : assignments) {
        const AssignmentResult r = applyAssignment(skin, assignment);
        // A wrong name or form is a usage error; a refused value is a failure that names the
        // assignment. The break leaves only the switch, so the loop goes on to the next
        // assignment.
        switch (r.kind) {
        case AssignmentResult::Kind::Applied:
            break;
        case AssignmentResult::Kind::UnknownMember:
        case AssignmentResult::Kind::Malformed:
            return io.usage(r.message, args.command);
        case AssignmentResult::Kind::Refused:
            return io.fail(CliTexts::kFailedOn.arg(assignment, r.message));
        }
    }
    const Outcome saved = skin.SaveFile(file.path, args.has("--trim-paths"));
    if (!saved)
        return io.fail(saved.reason());
    if (!saved.warning().isEmpty())
        io.warn(saved.warning());
    return CliIo::kOk;
}

// The names set takes, one a line, for scripts; the skin is not read.
int listMembers(const CliArgs& args, CliIo& io) {
    // One operand is let through, so a skin may be named beside --list.
    if (args.operands.size() > 1)
        return io.usage(CliTexts::kListTakesNoAssignments, args.command);
    QString names;
    for (const SkinMember& m : skinMembers())
        if (m.settable())
            names += m.name + QLatin1Char('\n');
    return io.print(names);
}

} // namespace

int runSet(const CliArgs& args, CliIo& io) {
    if (args.has("--list"))
        return listMembers(args, io);
    if (args.operands.isEmpty())
        return io.usage(CliTexts::kNeedsSkin, args.command);
    if (const std::optional<QString> problem =
            checkSkinFilesOnly({args.operands.front()}, args.command.name))
        return io.usage(*problem, args.command);
    // With only the skin given, mid(1) is empty and the file is saved with no assignment applied.
    return updateSkin(args, args.operands.mid(1), io);
}

int runResave(const CliArgs& args, CliIo& io) {
    if (const std::optional<QString> problem = checkOneSkin(args))
        return io.usage(*problem, args.command);
    if (const std::optional<QString> problem = checkSkinFilesOnly(args.operands, args.command.name))
        return io.usage(*problem, args.command);
    return updateSkin(args, {}, io);
}
