#pragma once

#include "document/outcome.h"

#include <QString>

namespace EmptyArchive {

// Writes a zip archive without entries to `path`, replacing any file there only
// once the new one is complete.  (The zip library deletes the archive instead
// when it is asked to write one without entries.)
Outcome write(const QString& path);

} // namespace EmptyArchive
