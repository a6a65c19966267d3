/*
 * Lists the pictures of a folder that fit a set of wildcards and puts them into a combo box
 * without disturbing what the user has typed there. FillImageList takes its entries from list,
 * which reads the folder afresh at each call.
 */
#include "editor/picture_names.h"

#include "document/builtin_strips.h"
#include "document/image_names.h"

#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace PictureNames {

QStringList list(const QString& folder, const QString& patterns) {
    if (folder.isEmpty())
        return {};
    QList<QRegularExpression> matchers;
    // The converted wildcards are anchored and must match the whole name: "*.jpg" takes "Bar.JPG"
    // but not "bar.jpg.bak". Blanks around a pattern are dropped, and without patterns no file
    // matches.
    for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        matchers.append(
            QRegularExpression(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                               QRegularExpression::CaseInsensitiveOption));
    QStringList names;
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files) {
        if (!ImageNames::isValid(file))
            continue;
        if (std::any_of(matchers.begin(), matchers.end(),
                        [&](const QRegularExpression& m) { return m.match(file).hasMatch(); }))
            names.append(file);
    }
    // Names that differ only in case keep a fixed order among themselves.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // "a.jpg" and "A.jpg" compare equal at first; the case-sensitive comparison then puts
        // "A.jpg" first. std::sort alone promises no order for equal names.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

void FillImageList(QComboBox& box, const QString& folder, const QString& patterns,
                   bool withDefault) {
    // Must be read before clear(), which empties the edit field too.
    const QString text = box.currentText();
    // Keeps the box's own signals back, so a refill does not look like a choice by the user.
    const QSignalBlocker block(box);
    box.clear();
    if (withDefault)
        box.addItem(BuiltinStrips::kDefault);
    box.addItems(list(folder, patterns));
    // The entry the box names is the list's current one, when there is one.
    box.setCurrentIndex(box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    // Comes last because setting the index rewrites the text; an index of -1, for a text not in
    // the list, would leave it empty.
    box.setEditText(text);
}

} // namespace PictureNames
