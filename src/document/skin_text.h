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
// with it without regard to case.  Keys and headers are plain ASCII; the
// quick comparison hands over to Qt's for any other character.
inline bool startsWithNoCase(QStringView line, QStringView start) {
    if (line.size() < start.size())
        return false;
    for (qsizetype i = 0; i < start.size(); ++i) {
        char16_t a = line[i].unicode();
        char16_t b = start[i].unicode();
        if (a >= 128 || b >= 128)
            return line.startsWith(start, Qt::CaseInsensitive);
        if (a >= 'A' && a <= 'Z')
            a += 32;
        if (b >= 'A' && b <= 'Z')
            b += 32;
        if (a != b)
            return false;
    }
    return true;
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
    QStringView text; // into ReaderLines::text
    int number;
};

// The first character of a line or key in lower case, a cheap first test
// before comparing the whole key without regard to case.
inline char16_t foldedFirst(QStringView text) {
    if (text.isEmpty())
        return 0;
    const char16_t c = text.front().unicode();
    if (c < 128)
        return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c;
    return text.front().toCaseFolded().unicode();
}

// The reader's view of a file: comment lines dropped, empty lines dropped, and
// "~~" inside a line taken as a line break, as the device's own reader does.
struct ReaderLines {
    QString text; // holds the characters the lines point into
    std::vector<NumberedLine> lines;
};
ReaderLines readerLines(const QString& text);

} // namespace SkinText
