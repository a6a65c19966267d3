#pragma once

#include <QImage>
#include <QString>

class StripCache;

// Which picture a strip name box stands for.  An empty box, "[Default]", the
// strip's built-in file name (in any letter case), a missing file and a file
// that cannot be read as a picture all give the built-in strip.
namespace StripResolver {

// defaultFileName is compared upper-cased, e.g. "DEFAULTTOOL.BMP".
QImage resolve(const QString& boxText, const QString& workingDirectory,
               const QString& defaultFileName, const QImage& builtin, StripCache& cache);

} // namespace StripResolver
