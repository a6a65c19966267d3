#pragma once

#include <QImage>
#include <QString>

class BuiltinArt;
class PictureCache;

// Which picture a strip name box stands for.  An empty box, "[Default]", the
// strip's built-in file name (in any letter case), a missing file and a file
// that cannot be read as a picture all give the built-in strip.
namespace StripResolver {

// defaultFileName is compared upper-cased, e.g. "DEFAULTTOOL.BMP".  The
// built-in strip is `(art.*builtin)()`, asked for only when it is the one.
QImage resolve(const QString& boxText, const QString& workingDirectory,
               const QString& defaultFileName, const BuiltinArt& art,
               const QImage& (BuiltinArt::*builtin)() const, PictureCache& cache);

} // namespace StripResolver
