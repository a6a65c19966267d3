#pragma once

#include "document/glanceway.h"

#include <optional>
#include <QString>
#include <QStringList>

// A skin named on the command line: its path and the folder its pictures are
// looked up in (ending with "/").  "-" is standard input, whose pictures are
// looked up in the current folder.
struct SkinFileArg {
    QString path;
    QString folder;
    bool standardInput = false;

    static SkinFileArg from(const QString& argument);

    // A document whose image setters resolve names against the skin's folder.
    CGlanceway makeDocument() const;

    // Reads the skin into `skin` (from makeDocument): its file, or standard
    // input to its end.
    Outcome load(CGlanceway& skin) const;

    // Why the skin named `argument` could not be read, naming it once and as
    // typed: a reason about a line gets the name in front; one about the file
    // itself (missing, too large, a pipe) starts with its path already.
    QString readFailure(const QString& argument, const QString& reason) const;
};

// The name that stands for standard input (or output) in place of a file.
inline const QString kStandardStream = QStringLiteral("-");

// Reads standard input to its end; more than a skin file can hold is
// refused, as it is of a file.
Outcome readStandardInput(QByteArray& bytes);

// For the commands that take skins: the usage error when standard input is
// named more than once (it can be read only once).
std::optional<QString> checkStandardInputOnce(const QStringList& skins);

// For the commands that write back to the skin's file, or pack it: the
// usage error when the skin is standard input.
std::optional<QString> checkSkinFilesOnly(const QStringList& skins, const char* command);
