#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// How the device cuts an entry line into its value, for the checks that
// look at lines the way the reader will.
namespace EntryFields {

// A plain value: the text between the first "=" and the next one, tabs left
// out, without surrounding blanks.  Empty when the line has no "=".
QString plainValue(QStringView line);

// True when the text after the first "=" holds another "=".
bool hasSecondEquals(QStringView line);

// Captions and colour sets: the fields between runs of blanks, tabs and "=".
QStringList blankSeparated(QStringView line);

} // namespace EntryFields
