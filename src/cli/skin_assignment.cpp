/*
 * Turns one text into one change of the document and reports how that went. The two background
 * list forms are tried first; what is left is split into name and value and handed to the member
 * table. The result kind keeps a malformed text or unknown name apart from a refused value, and
 * the caller words its error by it.
 */
#include "cli/skin_assignment.h"

#include "cli/cli_texts.h"
#include "cli/did_you_mean.h"

#include "document/glanceway.h"
#include "document/skin_members.h"

namespace {

using Kind = AssignmentResult::Kind;

} // namespace

AssignmentResult applyAssignment(CGlanceway& skin, const QString& assignment) {
    // Must come before the split at the equals sign: Backgrounds+=a.png would otherwise be looked
    // up as a member called Backgrounds+.
    if (assignment.startsWith(kAddBackground)) {
        const QString name = assignment.mid(kAddBackground.size());
        // The trimmed copy serves this test alone; the name goes on with its spaces.
        if (name.trimmed().isEmpty())
            return {Kind::Refused, CliTexts::kNeedsFileName.arg(kAddBackground)};
        if (Outcome line = checkLineText(name); !line)
            return {Kind::Refused, line.reason()};
        if (Outcome added = skin.AddBackground(name); !added)
            return {Kind::Refused, added.reason()};
        return {Kind::Applied, QString()};
    }
    if (assignment.startsWith(kRemoveBackground)) {
        if (Outcome removed = skin.RemoveBackground(assignment.mid(kRemoveBackground.size()));
            !removed)
            return {Kind::Refused, removed.reason()};
        return {Kind::Applied, QString()};
    }
    // The first equals sign splits, so in A=b=c the value is b=c. Position 0 (no name) and -1 (no
    // sign) are both malformed.
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return {Kind::Malformed, CliTexts::kNotAnAssignment.arg(assignment)};
    const QString name = assignment.left(eq);
    const SkinMember* member = findSkinMember(name);
    if (!member) {
        // Cutting the final equals sign leaves bare names to compare with the one given: SkinName
        // from SkinName=, Backgrounds+ from Backgrounds+=.
        QStringList names = assignmentStarts();
        for (QString& start : names)
            start.chop(1);
        return {Kind::UnknownMember, CliTexts::kUnknownMember.arg(name) + didYouMean(name, names)};
    }
    // What dump shows of the background list, which set changes only by +=
    // and -=.
    if (!member->settable())
        return {Kind::UnknownMember, CliTexts::kListMember.arg(name)};
    if (Outcome set = member->setFromText(skin, assignment.mid(eq + 1)); !set)
        return {Kind::Refused, set.reason()};
    return {Kind::Applied, QString()};
}

QStringList assignmentStarts() {
    QStringList starts;
    for (const SkinMember& m : skinMembers())
        if (m.settable())
            starts.append(m.name + QLatin1Char('='));
    return starts << kAddBackground << kRemoveBackground;
}
