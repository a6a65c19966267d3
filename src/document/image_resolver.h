#pragma once

#include <QString>

// The device looks files up without regard to letter case, so a skin may name
// Back.BMP for a file stored as back.bmp.  Every existence test and image load
// goes through here.
namespace ImageResolver {

// The path of the file `fullPath` denotes: the path itself when such an
// ordinary file exists, otherwise the first file of the same folder whose
// name matches without regard to case; empty when there is none.
//
// A name not found as given is looked up in a list of its folder's names,
// kept while the folder stays unchanged, so that a skin naming a thousand
// missing pictures lists its folder once, not a thousand times.
QString resolve(const QString& fullPath);

inline bool exists(const QString& fullPath) {
    return !resolve(fullPath).isEmpty();
}

// How many times a folder has been listed so far; lets tests see the list
// kept.
int folderListings();

} // namespace ImageResolver
