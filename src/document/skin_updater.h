#pragma once

#include "document/outcome.h"

#include <QString>

class CGlanceway;

// Updates the text of an existing skin file line by line: the document's
// entries replace their lines or are inserted where they belong, lines that
// must go are removed, and every comment, empty line (runs shrink to one) and
// line the editor does not know stays.
class SkinUpdater {
public:
    // The updated text (without the final CR LF the file gets on writing), or
    // a failure when the text has no background count entry.
    static Outcome update(CGlanceway& skin, const QString& oldText, bool trimPaths,
                          QString& newText);
};
