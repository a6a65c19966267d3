/*
 * Settles a strip box's text through a chain of early exits, with the file lookup and decoding
 * last, so that the text tests alone can pick the built-in strip.
 */
#include "preview/strip_resolver.h"

#include "document/builtin_strips.h"
#include "document/image_resolver.h"
#include "document/path_helpers.h"
#include "preview/builtin_art.h"
#include "preview/picture_cache.h"

namespace StripResolver {

QImage resolve(const QString& boxText, const QString& workingDirectory,
               const QString& defaultFileName, const BuiltinArt& art,
               const QImage& (BuiltinArt::*builtinStrip)() const, PictureCache& cache) {
    const auto builtin = [&] { return (art.*builtinStrip)(); };
    if (boxText.isEmpty() ||
        boxText.trimmed().compare(BuiltinStrips::kDefault, Qt::CaseInsensitive) == 0)
        return builtin();
    const QString fullPath = FullFileName(boxText, workingDirectory);
    CPathParse parse;
    parse.SetFullPath(fullPath);
    // The folder plays no part here: a box naming the default file in another folder still gives
    // the built-in strip, even if that file exists.
    if (parse.file().toUpper() == defaultFileName.toUpper())
        return builtin();
    const QString found = ImageResolver::resolve(fullPath);
    if (found.isEmpty())
        return builtin();
    const QImage picture = cache.picture(found, QImage::Format_RGB32);
    return picture.isNull() ? builtin() : picture;
}

} // namespace StripResolver
