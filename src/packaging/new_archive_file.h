#pragma once

#include <QString>
#include <zip.h>

// Where the zip library writes a new archive: a file beside `target`, named
// as the library names its own (NAME.XXXXXX, which StaleTempFiles knows),
// written through a buffer, and renamed over the target once it is complete
// or removed when it is not.  Whatever stands at the target now is replaced
// whole, never read.
//
// The library's own file does the same, but asks a cryptography library
// (slow to start) for each name, and writes through the C library's
// streams, which turn every look back at a header into three system calls.
zip_source_t* newArchiveFile(const QString& target, zip_error_t* error);
