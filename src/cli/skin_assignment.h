#pragma once

#include "document/outcome.h"

#include <memory>
#include <QString>

class CGlanceway;

// One "Member=value" of hueloom-cli set, applied to a document through the
// same setters the editor uses.
struct AssignmentResult {
    enum class Kind { Applied, UnknownMember, Malformed, Refused };
    Kind kind;
    QString message;
};

class SkinAssignments {
public:
    SkinAssignments();
    ~SkinAssignments();

    AssignmentResult apply(CGlanceway& skin, const QString& assignment) const;

private:
    struct Table;
    std::unique_ptr<Table> table_;
};
