/*
 * Cuts skin file text into lines and fields and shrinks runs of repeated separators. Line
 * splitting goes through nextLineEnd, so a line ends only at CR LF. readerLines takes a direct
 * path for text without tildes; otherwise it joins the lines, squeezes the tilde runs and cuts the
 * result again, carrying a line number beside each character. No state is kept between calls, but
 * blanksTrimmed and entryValue return views into the caller's characters, which must outlive the
 * result.
 */
#include "document/skin_text.h"

#include "document/char_scan.h"

#include <cstring>

namespace SkinText {

namespace {

// The position of the next CR LF from `from`, or the text's size.
qsizetype nextLineEnd(const QString& text, qsizetype from) {
    // A CR without LF after it, even as the last character, is ordinary text, so the search goes
    // on behind it.
    for (qsizetype i = text.indexOf(QLatin1Char('\r'), from); i >= 0;
         i = text.indexOf(QLatin1Char('\r'), i + 1)) {
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            return i;
    }
    return text.size();
}

bool isComment(QStringView line) {
    return line.size() >= 2 && line[0] == QLatin1Char('/') && line[1] == QLatin1Char('/');
}

} // namespace

QStringList splitLines(const QString& text) {
    QStringList lines;
    // Text that ends with CR LF gives a last empty line, and empty text gives one empty line.
    for (qsizetype start = 0;;) {
        const qsizetype end = nextLineEnd(text, start);
        lines.append(text.mid(start, end - start));
        if (end == text.size())
            return lines;
        start = end + 2;
    }
}

QStringView blanksTrimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString trimBlanks(QStringView text) {
    return blanksTrimmed(text).toString();
}

QString collapseEquals(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('=') && !out.isEmpty() && out.back() == QLatin1Char('='))
            continue;
        out += text[i];
    }
    return out;
}

std::optional<QStringView> entryValue(QStringView line) {
    const char16_t* c = line.utf16();
    const qsizetype n = line.size();
    qsizetype i = CharScan::find(c, 0, n, u'=');
    // A line without "=" gives nullopt, while "KEY=" gives an empty value; callers can tell the
    // two apart.
    if (i == n)
        return std::nullopt;
    qsizetype end = CharScan::find(c, ++i, n, u'=');
    const auto blankOrTab = [](char16_t ch) { return ch == u' ' || ch == u'\t'; };
    while (i < end && blankOrTab(c[i]))
        ++i;
    while (end > i && blankOrTab(c[end - 1]))
        --end;
    return line.mid(i, end - i);
}

QStringList blankSeparatedFields(QStringView entry) {
    QString line = entry.toString();
    line.replace(QLatin1Char(' '), QLatin1Char('='));
    line.replace(QLatin1Char('\t'), QLatin1Char('='));
    // "A  1", a tab and "2" become "A==1=2", then "A=1=2", so three fields. A leading blank leaves
    // an empty first field, which moves the key to the second.
    return collapseEquals(line).split(QLatin1Char('='));
}

void collapseEmptyLines(QString& text) {
    // Moves the text forward over the dropped line ends, in one pass.
    const qsizetype size = text.size();
    char16_t* c = reinterpret_cast<char16_t*>(text.data());
    qsizetype read = 0;  // text before this has been looked at
    qsizetype write = 0; // and what stays of it is before this
    const auto keep = [&](qsizetype end) {
        // Nothing is copied until a first run has been shortened. Source and target may overlap,
        // hence memmove.
        if (write != read && end != read)
            std::memmove(c + write, c + read, (end - read) * sizeof(char16_t));
        write += end - read;
        read = end;
    };
    for (qsizetype i = CharScan::find(c, 0, size, u'\r'); i < size;
         i = CharScan::find(c, i, size, u'\r')) {
        qsizetype end = i;
        while (end + 1 < size && c[end] == u'\r' && c[end + 1] == u'\n')
            end += 2;
        // Six characters are three line ends. With "a", three CR LF and "b", keep(5) holds "a" and
        // two line ends, read skips to 7, and the last keep moves "b" to 5, leaving six
        // characters.
        if (end - i >= 6) {
            keep(i + 4); // the first two line ends stay
            read = end;
        }
        // A lone CR leaves end at i; without the extra step the search would find it forever.
        i = end == i ? i + 1 : end;
    }
    keep(size);
    text.truncate(write);
}

namespace {

// What repeatedly replacing every "~~~~" by "~~" leaves of a run of k tildes.
qsizetype collapsedTildeRun(qsizetype k) {
    // Each round is one full replacement pass: 10 gives 6, then 4, then 2; 7 gives 5, then 3. Runs
    // of two or more end as 2 when even and 3 when odd.
    while (k >= 4)
        k = 2 * (k / 4) + k % 4;
    return k;
}

} // namespace

ReaderLines readerLines(const QString& text) {
    // Without a tilde in the file the joining and splitting below comes down to
    // dropping comment and empty lines, with one empty line kept at the end
    // when the file ends with a line break.
    if (!text.contains(QLatin1Char('~'))) {
        // The views point into the character buffer of result.text, which stays in place when the
        // result is moved; changing that text later would invalidate them.
        ReaderLines result{text, {}};
        std::vector<NumberedLine>& lines = result.lines;
        bool lastEmpty = true;
        int number = 0;
        for (qsizetype start = 0;;) {
            const qsizetype end = nextLineEnd(text, start);
            const QStringView line = QStringView(text).mid(start, end - start);
            ++number;
            lastEmpty = line.isEmpty() || isComment(line);
            if (!lastEmpty)
                lines.push_back({QStringView(result.text).mid(start, end - start), number});
            if (end == text.size())
                break;
            start = end + 2;
        }
        if (lastEmpty)
            lines.push_back({QStringView(), number});
        return result;
    }

    const QStringList raw = splitLines(text);

    // The lines joined with "~~", each character remembering its line.
    QString joined;
    std::vector<int> lineOf;
    joined.reserve(text.size() + 2 * raw.size());
    lineOf.reserve(text.size() + 2 * raw.size());
    for (qsizetype n = 0; n < raw.size(); ++n) {
        const int number = static_cast<int>(n + 1);
        if (n > 0) {
            joined += QLatin1String("~~");
            lineOf.insert(lineOf.end(), 2, number);
        }
        // Only whole file lines are tested, before any cutting: "~~" inside a comment breaks
        // nothing, and a piece starting with "//" after a "~~" stays.
        if (isComment(raw[n]))
            continue; // a comment reads as an empty line
        joined += raw[n];
        lineOf.insert(lineOf.end(), raw[n].size(), number);
    }

    // Runs of tildes shrink as the repeated replacement would shrink them.
    QString squeezed;
    std::vector<int> squeezedLine;
    squeezed.reserve(joined.size());
    squeezedLine.reserve(joined.size());
    for (qsizetype i = 0; i < joined.size();) {
        if (joined[i] != QLatin1Char('~')) {
            squeezed += joined[i];
            squeezedLine.push_back(lineOf[i]);
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < joined.size() && joined[i + run] == QLatin1Char('~'))
            ++run;
        const qsizetype keep = collapsedTildeRun(run);
        for (qsizetype k = 0; k < keep; ++k) {
            squeezed += QLatin1Char('~');
            squeezedLine.push_back(lineOf[i + run - keep + k]);
        }
        i += run;
    }

    // Leading empty or comment lines would otherwise give an empty first piece.
    qsizetype start = 0;
    while (start + 1 < squeezed.size() && squeezed[start] == QLatin1Char('~') &&
           squeezed[start + 1] == QLatin1Char('~'))
        start += 2;

    ReaderLines result{squeezed, {}};
    std::vector<NumberedLine>& lines = result.lines;
    qsizetype pieceStart = start;
    auto cut = [&](qsizetype end) {
        // A piece after a closing "~~" has no character of its own and takes the last one's
        // number. A file of just "//~" leaves no characters at all and gives one empty line
        // numbered 1.
        const int number = pieceStart < static_cast<qsizetype>(squeezedLine.size())
                               ? squeezedLine[pieceStart]
                               : (squeezedLine.empty() ? 1 : squeezedLine.back());
        lines.push_back({QStringView(result.text).mid(pieceStart, end - pieceStart), number});
    };
    for (qsizetype i = start; i + 1 < squeezed.size();) {
        if (squeezed[i] == QLatin1Char('~') && squeezed[i + 1] == QLatin1Char('~')) {
            cut(i);
            i += 2;
            pieceStart = i;
        } else {
            ++i;
        }
    }
    cut(squeezed.size());
    return result;
}

} // namespace SkinText
