#pragma once

#include <QString>
#include <QStringList>

class CGlanceway;

// What became of one picture when a skin is saved into another folder.
struct CopiedImage {
    // The name the skin stores for it from now on.
    QString name;
    // Why it could not be copied; empty when it was, or had not to be.
    QString failure;
};

// Brings one picture of the skin into `folder`: a name that names no file,
// "[Default]" or "" stays as it is, and so does one whose file name is taken
// in `folder` already (nothing there is overwritten).  Otherwise the file is
// copied and its bare name comes back; when the copy fails the picture keeps
// pointing at where it is, by its full path.
CopiedImage CopyImageToFolder(const QString& name, const QString& folder,
                              const QString& workingDirectory);

// Copies every picture of `skin` into `folder` as above and stores the new
// names in it; the document must resolve bare names against `folder` by
// now.  Gives one "name: reason" line per picture that could not be copied.
QStringList copyImagesToFolder(CGlanceway& skin, const QString& folder,
                               const QString& workingDirectory);
