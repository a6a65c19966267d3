#pragma once

#include <QString>

namespace ArchiveName {

// The archive a skin is packed into by default: beside the skin, named after
// the part of its file name before the first dot, so /skins/my.blue.gwy gives
// /skins/my.zip.  A name with nothing before its first dot (".gwy") keeps the
// whole name, so the archive never becomes a hidden ".zip".
QString defaultFor(const QString& workingDirectory, const QString& skinFileName);

} // namespace ArchiveName
