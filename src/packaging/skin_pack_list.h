#pragma once

#include "document/named_pictures.h"

#include <QString>
#include <QStringList>
#include <vector>

class CGlanceway;

// The files that belong to a saved skin, as the Create Zip File dialog and
// `hueloom-cli pack` list them.
namespace SkinPackList {

// Appends `fullPath` unless an entry already listed has the same file name,
// compared without regard to case (the device finds files that way, so two
// such files could not live side by side in one skin folder).  A path without
// a file name is appended only to an empty list.  Returns whether it was.
bool add(QStringList& list, const QString& fullPath);

// In this order, each through add(): every picture the skin names
// (NamedPictures), whether it exists or not: the shared backgrounds, the five
// view backgrounds, the toolbar, second bar, page select and POOM strips that
// are not the device's built-in strip of their place; then the skin file
// itself.  Existing files are listed by the path the device would find them
// at, which may differ in case from the skin's.
QStringList build(const CGlanceway& skin, const QString& workingDirectory,
                  const QString& skinFileName);
// The same from the skin's pictures as NamedPictures::of gave them.
QStringList build(const std::vector<NamedPictures::Picture>& pictures,
                  const QString& workingDirectory, const QString& skinFileName);

// The listed paths that are not existing files, in list order.
QStringList missing(const QStringList& list);

} // namespace SkinPackList
