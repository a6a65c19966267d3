#pragma once

#include <QString>

// The device cannot read picture names holding a blank, a comma or an equals
// sign.  Pure text rules, for bare file names.
namespace ImageNames {

// True when the name holds no blank, comma or equals sign.
bool isValid(const QString& fileName);

// Blanks become "_", commas and equals signs are dropped.
QString corrected(const QString& fileName);

} // namespace ImageNames
