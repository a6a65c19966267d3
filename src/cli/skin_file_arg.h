#pragma once

#include "document/glanceway.h"

#include <QString>

// A skin named on the command line: its path and the folder its pictures are
// looked up in (ending with "/").
struct SkinFileArg {
    QString path;
    QString folder;

    static SkinFileArg from(const QString& argument);

    // A document whose image setters resolve names against the skin's folder.
    CGlanceway makeDocument() const;

    // Why the skin named `argument` could not be read, naming it once and as
    // typed: a reason about a line gets the name in front; one about the file
    // itself (missing, too large, a pipe) starts with its path already.
    QString readFailure(const QString& argument, const QString& reason) const;
};
