#pragma once

#include "document/outcome.h"

#include <QString>

class CGlanceway;

// Reads the text of a skin file into a document.  Forgiving about layout
// (letter case of keys and sections, tabs and blanks, comments, empty lines,
// order, missing entries) and strict about the values it finds: a found entry
// without the fields its kind needs, or a number that is not one, fails the
// read with a reason naming the line.
class SkinReader {
public:
    // On failure `failedLine`, when given, is the file line at fault (from 1),
    // or 0 when the file as a whole is (no background count, say).
    static Outcome read(CGlanceway& skin, const QString& fileText, int* failedLine = nullptr);

private:
    class Impl;
};
