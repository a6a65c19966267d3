/*
 * Builds the member part of the help from the member table, so a settable member added there shows
 * up here by itself. Table members come first and the two background list forms after them, each
 * group laid out by its own helpColumns call, and the notes close the text.
 */
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/help_layout.h"
#include "cli/skin_assignment.h"

#include "document/skin_members.h"

namespace {

QString kindName(MemberKind kind) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
    case MemberKind::Text:
        return CliTexts::kKindText;
    case MemberKind::ImageName:
        return CliTexts::kKindImageName;
    case MemberKind::Number:
        return CliTexts::kKindNumber;
    case MemberKind::Boolean:
        return CliTexts::kKindBoolean;
    case MemberKind::Rectangle:
        return CliTexts::kKindRectangle;
    case MemberKind::Colour:
        return CliTexts::kKindColour;
    case MemberKind::List:
    case MemberKind::ListCount:
        break; // listed apart
    }
    return QString();
}

} // namespace

// Every member of the table with its value form and kind, so the help lists
// exactly what set takes.
QString setMemberHelp() {
    QList<std::pair<QString, QString>> members;
    for (const SkinMember& m : skinMembers()) {
        if (!m.settable())
            continue;
        const QString kind = kindName(m.kind);
        members.append({m.name + QLatin1Char('=') + m.valueForm,
                        m.storedAs.isEmpty() ? kind : CliTexts::kStoredAs.arg(kind, m.storedAs)});
    }
    // Both starts already end with the equals sign, so FILE follows directly: Backgrounds+=FILE.
    const QList<std::pair<QString, QString>> list{
        {kAddBackground + QStringLiteral("FILE"), CliTexts::kBackgroundAdd},
        {kRemoveBackground + QStringLiteral("FILE"), CliTexts::kBackgroundRemove}};
    return CliTexts::kMembersHead + helpColumns(members) + QLatin1Char('\n') +
           CliTexts::kBackgroundListHead + helpColumns(list) + QLatin1Char('\n') +
           CliTexts::kMemberNotes;
}
