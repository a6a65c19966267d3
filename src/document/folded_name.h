#pragma once

#include <QString>

// A file name in a form that two names share exactly when QString compares
// them equal without regard to case: each code unit folded as that
// comparison folds it.  The device finds files without regard to case, so
// this is the key under which a name is looked up.
QString foldedName(const QString& name);
