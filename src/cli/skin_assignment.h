#pragma once

#include <QString>
#include <QStringList>

class CGlanceway;

// One "Member=value" of hueloom-cli set, applied to a document through the
// member table, so set takes exactly the members its help lists.  The shared
// background list is the one exception: it takes "Backgrounds+=FILE" and
// "Backgrounds-=FILE".
struct AssignmentResult {
    enum class Kind { Applied, UnknownMember, Malformed, Refused };
    Kind kind;
    QString message;
};

AssignmentResult applyAssignment(CGlanceway& skin, const QString& assignment);

// How every assignment starts ("SkinName=", ..., "Backgrounds+=",
// "Backgrounds-="), in the member table's order.
QStringList assignmentStarts();

// The two starts of the background list.
inline const QString kAddBackground = QStringLiteral("Backgrounds+=");
inline const QString kRemoveBackground = QStringLiteral("Backgrounds-=");
