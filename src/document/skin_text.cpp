#include "document/skin_text.h"

namespace SkinText {

QStringList splitLines(const QString& text) {
    return text.split(kLineEnd);
}

QString trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin).toString();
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

QString collapseEmptyLines(const QString& text) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() &&
            text[i + 1] == QLatin1Char('\n')) {
            qsizetype run = 0;
            while (i + 1 < text.size() && text[i] == QLatin1Char('\r') &&
                   text[i + 1] == QLatin1Char('\n')) {
                ++run;
                i += 2;
            }
            for (qsizetype k = 0; k < (run >= 3 ? 2 : run); ++k)
                out += kLineEnd;
            continue;
        }
        out += text[i++];
    }
    return out;
}

namespace {

// What repeatedly replacing every "~~~~" by "~~" leaves of a run of k tildes.
qsizetype collapsedTildeRun(qsizetype k) {
    while (k >= 4)
        k = 2 * (k / 4) + k % 4;
    return k;
}

} // namespace

std::vector<NumberedLine> readerLines(const QString& text) {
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
        if (raw[n].startsWith(QLatin1String("//")))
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

    qsizetype start = 0;
    while (start + 1 < squeezed.size() && squeezed[start] == QLatin1Char('~') &&
           squeezed[start + 1] == QLatin1Char('~'))
        start += 2;

    std::vector<NumberedLine> lines;
    qsizetype pieceStart = start;
    auto cut = [&](qsizetype end) {
        const int number = pieceStart < static_cast<qsizetype>(squeezedLine.size())
                               ? squeezedLine[pieceStart]
                               : (squeezedLine.empty() ? 1 : squeezedLine.back());
        lines.push_back({squeezed.mid(pieceStart, end - pieceStart), number});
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
    return lines;
}

} // namespace SkinText
