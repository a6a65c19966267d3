#pragma once

#include <QStringList>

// The roots a folder can be chosen under, where other systems have drive
// letters: the file system's root and every mounted volume that is ready,
// "/" first, each without a trailing separator unless it is "/".
QStringList driveRoots();

// The root among `roots` that holds `folder`: the longest one that is the
// folder itself or one of its ancestors; "" when none does.
QString driveRootOf(const QString& folder, const QStringList& roots);

// True when `path` is `root` or lies below it (whole path parts only).
bool isUnderRoot(const QString& path, const QString& root);
