#pragma once

#include <QString>
#include <QStringList>

// The hint after "unknown ..." when a name was mistyped: "; did you mean
// 'check'?" when exactly one of `names` is close to `typed` (a letter or two
// wrong, missing, extra or swapped, letter case aside), else "".
QString didYouMean(const QString& typed, const QStringList& names);

// How many single-letter edits (a letter changed, added, removed, or two
// neighbours swapped) turn one text into the other, letter case aside.
qsizetype editDistance(const QString& a, const QString& b);
