#pragma once

#include "document/outcome.h"

#include <QString>
#include <QStringList>

namespace ArchiveContents {

// The entry names of the zip archive at `path`, in the archive's order.
Outcome entryNames(const QString& path, QStringList& names);

} // namespace ArchiveContents
