/*
 * Turns drag and drop events on a widget into a list of paths, and picks a usable picture out of
 * such a list. An event filter accepts drags that carry URLs and, on the drop, passes the
 * converted paths to the handler. A handler can then give them to the picture check, which shows
 * the reason for a refusal through the prompter.
 */
#include "editor/file_drops.h"

#include "document/regular_file.h"
#include "editor/editor_texts.h"
#include "platform/prompter.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace {

QStringList localFiles(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    // A URL that is not local stays in the list as an empty string, so the count still matches
    // what was dropped and droppedPicture can tell this case apart.
    for (const QUrl& url : data->urls())
        paths.append(url.isLocalFile() ? url.toLocalFile() : QString());
    return paths;
}

} // namespace

// The target is the parent and deletes this object, so a caller need not keep the pointer.
FileDrops::FileDrops(QWidget* target, Handler handler)
    : QObject(target), handler_(std::move(handler)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
    // A box's line edit would otherwise take the drop as text.
    if (auto* box = qobject_cast<QComboBox*>(target); box && box->lineEdit()) {
        box->lineEdit()->setAcceptDrops(true);
        box->lineEdit()->installEventFilter(this);
    }
}

bool FileDrops::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag enter and move events both derive from QDropEvent, so one cast serves both.
        auto* drag = static_cast<QDropEvent*>(event);
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasUrls())
            return false;
        drop->acceptProposedAction();
        handler_(localFiles(drop->mimeData()));
        return true;
    }
    default:
        return false;
    }
}

std::optional<QString> droppedPicture(const QStringList& paths, const QString& patterns,
                                      Prompter& prompter) {
    using namespace EditorTexts;
    const auto refuse = [&prompter](const QString& text) -> std::optional<QString> {
        prompter.info(kDropTitle, text, PromptIcon::Information);
        return std::nullopt;
    };
    // An empty list is refused here too, which makes front() below valid.
    if (paths.size() != 1)
        return refuse(kDropOneFile);
    const QString& path = paths.front();
    if (path.isEmpty())
        return refuse(kDropNotLocal);
    if (QFileInfo(path).isDir())
        return refuse(kDropFolder.arg(path));
    if (const Outcome file = regularFileCheck(path); !file)
        return refuse(file.reason());
    const QString kinds =
        QString(patterns).remove(QLatin1Char('*')).replace(QLatin1Char(';'), QStringLiteral(", "));
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The expression is anchored to the whole name: "*.jpg" takes "A.JPG" but not "a.jpg.txt".
        const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                       QRegularExpression::CaseInsensitiveOption);
        if (match.match(QFileInfo(path).fileName()).hasMatch())
            return path;
    }
    return refuse(kDropNotAPicture.arg(QFileInfo(path).fileName(), kinds));
}

bool isSkinFile(const QString& path) {
    return path.endsWith(EditorTexts::kSkinExtension, Qt::CaseInsensitive);
}
