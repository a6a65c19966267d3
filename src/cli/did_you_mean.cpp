#include "cli/did_you_mean.h"

#include "cli/cli_texts.h"

#include <algorithm>
#include <vector>

qsizetype editDistance(const QString& a, const QString& b) {
    const QString s = a.toCaseFolded();
    const QString t = b.toCaseFolded();
    const qsizetype n = t.size();
    // Three rows of the table: two back for a swap, the last, the one made.
    std::vector<qsizetype> before(n + 1), last(n + 1), row(n + 1);
    for (qsizetype j = 0; j <= n; ++j)
        last[j] = j;
    for (qsizetype i = 1; i <= s.size(); ++i) {
        row[0] = i;
        for (qsizetype j = 1; j <= n; ++j) {
            const qsizetype changed = s[i - 1] == t[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + changed});
            if (i > 1 && j > 1 && s[i - 1] == t[j - 2] && s[i - 2] == t[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[n];
}

QString didYouMean(const QString& typed, const QStringList& names) {
    // An edit for every three letters typed, two at the most: further off, a
    // guess would more often mislead than help ("-x" is not a typo of "-o").
    const qsizetype allowed = std::min<qsizetype>(2, typed.size() / 3);
    QString best;
    qsizetype bestDistance = allowed + 1;
    bool tie = false;
    for (const QString& name : names) {
        const qsizetype d = editDistance(typed, name);
        if (d < bestDistance) {
            best = name;
            bestDistance = d;
            tie = false;
        } else if (d == bestDistance && name.compare(best, Qt::CaseInsensitive) != 0) {
            tie = true;
        }
    }
    if (bestDistance > allowed || tie)
        return QString();
    return CliTexts::kDidYouMean.arg(best);
}
