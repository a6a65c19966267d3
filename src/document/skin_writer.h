#pragma once

#include <QString>

class CGlanceway;

// The text of a new skin file: the template with its placeholders replaced by
// the document's entries.  Turns "[Default]" strips of the document into the
// built-in file names, which the file holds.
class SkinWriter {
public:
    static QString newFileText(CGlanceway& skin, bool trimPaths);
};
