/*
 * Folds a name one UTF-16 unit at a time into a string of the same length, treating a surrogate
 * pair as one character.
 */
#include "document/folded_name.h"

QString foldedName(const QString& name) {
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isLowSurrogate() && i > 0 && name[i - 1].isHighSurrogate()) {
            const char32_t whole = QChar::toCaseFolded(QChar::surrogateToUcs4(name[i - 1], c));
            // Only the low half is replaced; the step before already copied the high half
            // unchanged.
            out[i] = QChar(QChar::lowSurrogate(whole));
        } else {
            out[i] = c.isHighSurrogate() ? c : c.toCaseFolded();
        }
    }
    return folded;
}
