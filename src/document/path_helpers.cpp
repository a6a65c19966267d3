#include "document/path_helpers.h"

#include <QDir>

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// A folder named without its final separator gets the one its path already
// uses (C:\skins gives C:\skins\, /skins/readme gives /skins/readme/); a
// bare name gets the platform's.
QChar folderSeparatorFor(const QString& p) {
    for (qsizetype i = p.size() - 1; i >= 0; --i) {
        if (isSeparator(p[i]))
            return p[i];
    }
    return QDir::separator();
}

} // namespace

bool HasPath(const QString& text) {
    return text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char(':')) ||
           text.startsWith(QLatin1Char('/'));
}

QString FullFileName(const QString& text, const QString& workingDirectory) {
    if (HasPath(text))
        return text.trimmed();
    return workingDirectory + text;
}

QString StripPath(const QString& text) {
    if (!HasPath(text))
        return text;
    CPathParse parse;
    parse.SetFullPath(text);
    return parse.file();
}

void CPathParse::SetFullPath(const QString& p) {
    fullPath_ = p;
    drive_.clear();
    path_.clear();
    file_.clear();
    extension_.clear();

    const qsizetype colon = p.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        drive_ = p.left(colon + 1);

    const bool endsWithSeparator = !p.isEmpty() && isSeparator(p.back());
    if (!endsWithSeparator && p.contains(QLatin1Char('.'))) {
        qsizetype lastSep = -1;
        for (qsizetype i = p.size() - 1; i >= 0; --i) {
            if (isSeparator(p[i])) {
                lastSep = i;
                break;
            }
        }
        file_ = p.mid(lastSep + 1);
        path_ = p.left(lastSep + 1);
        const qsizetype dot = file_.indexOf(QLatin1Char('.'));
        // A dot only in the folder part: the whole name counts as extension.
        extension_ = dot >= 0 ? file_.mid(dot + 1) : file_;
        return;
    }
    // No dot at all, or a trailing separator: a folder.
    path_ = endsWithSeparator ? p : p + folderSeparatorFor(p);
}
