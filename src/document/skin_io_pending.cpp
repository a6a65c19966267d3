// Temporary until the reader and writer land later today.
#include "document/glanceway.h"
Outcome CGlanceway::LoadFile(const QString&) { return Outcome::failure(QStringLiteral("reading is not built yet")); }
Outcome CGlanceway::SaveFile(const QString&, bool) { return Outcome::failure(QStringLiteral("writing is not built yet")); }
