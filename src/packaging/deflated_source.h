#pragma once

#include <QString>
#include <zip.h>

class DeflateAhead;

// A zip source over file `index` of a DeflateAhead: its bytes come already
// deflated, with their checksum and sizes, and the zip library writes them as
// they are instead of deflating them itself.  Its mode (for the entry's
// attributes) is read from `path` when the entry is added.
zip_source_t* deflatedSource(DeflateAhead& ahead, int index, const QString& path,
                             zip_error_t* error);
