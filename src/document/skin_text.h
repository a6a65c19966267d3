#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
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
// with it without regard to case (as Qt compares without regard to case).
// Keys and headers are plain ASCII: four characters are compared at a time,
// and Qt's comparison takes over for any other character.
inline bool startsWithNoCase(QStringView line, QStringView start) {
    const qsizetype n = start.size();
    if (line.size() < n)
        return false;
    const char16_t* a = line.utf16();
    const char16_t* b = start.utf16();
    // A-Z to a-z in each of four 16-bit lanes below 0x80.
    const auto fold = [](std::uint64_t x) {
        const std::uint64_t atLeastA = x + 0x003F003F003F003FULL;
        const std::uint64_t pastZ = x + 0x0025002500250025ULL;
        return x | (((atLeastA & ~pastZ) & 0x0080008000800080ULL) >> 2);
    };
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x == y)
            continue;
        if (((x | y) & 0xFF80FF80FF80FF80ULL) != 0)
            return line.startsWith(start, Qt::CaseInsensitive);
        if (fold(x) != fold(y))
            return false;
    }
    for (; i < n; ++i) {
        char16_t x = a[i];
        char16_t y = b[i];
        if (x == y)
            continue;
        if (x >= 128 || y >= 128)
            return line.startsWith(start, Qt::CaseInsensitive);
        if (x >= 'A' && x <= 'Z')
            x += 32;
        if (y >= 'A' && y <= 'Z')
            y += 32;
        if (x != y)
            return false;
    }
    return true;
}

// Leading and trailing blanks removed (tabs and other characters stay).
QString trimBlanks(QStringView text);
QStringView blanksTrimmed(QStringView text);

// Every run of "=" becomes one "=".
QString collapseEquals(const QString& text);

// The value of an entry line as written: the text between its first "=" and
// the next one, without the blanks and tabs around it (tabs inside stay).
// Nothing when the line has no "=".
std::optional<QStringView> entryValue(QStringView line);

// Captions and colour sets: runs of blanks, tabs and "=" separate the fields
// (the key is the first).
QStringList blankSeparatedFields(QStringView entry);

// A colour line of those fields gives a set of four colours of its own, not
// a single colour.
inline bool definesColorSet(const QStringList& fields) {
    return fields.size() >= 3;
}

// Every run of three or more CR LF becomes two, in place: empty lines in a
// row become one.
void collapseEmptyLines(QString& text);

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
