#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// Text steps shared by the skin file's reader and updater.  Each runs in one
// pass over the text: the "replace as long as it still occurs" rules of the
// format are computed directly from the length of each run.
namespace SkinText {

inline const QString kLineEnd = QStringLiteral("\r\n");

// The file's lines: the text split at every CR LF (a lone LF is no line end).
QStringList splitLines(const QString& text);

// A line is the entry of a key, or the header of a section, when it starts
// with it without regard to case.
inline bool startsWithNoCase(QStringView line, QStringView start) {
    return line.startsWith(start, Qt::CaseInsensitive);
}

// Leading and trailing blanks removed (tabs and other characters stay).
QString trimBlanks(QStringView text);

// Every run of "=" becomes one "=".
QString collapseEquals(const QString& text);

// Every run of three or more CR LF becomes two: empty lines in a row become one.
QString collapseEmptyLines(const QString& text);

// A line of a file as the reader sees it, with the number (from 1) of the
// file line it came from.
struct NumberedLine {
    QString text;
    int number;
};

// The reader's view of a file: comment lines dropped, empty lines dropped, and
// "~~" inside a line taken as a line break, as the device's own reader does.
std::vector<NumberedLine> readerLines(const QString& text);

} // namespace SkinText
