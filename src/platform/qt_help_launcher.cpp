#include "platform/qt_help_launcher.h"

#include "platform/help_window_place.h"
#include "platform/platform_texts.h"

#include <cmath>
#include <QDesktopServices>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>

namespace {

// Wide enough to read comfortably, tall enough for a page of it.
constexpr QSize kReadingSize(560, 600);

} // namespace

QtHelpLauncher::~QtHelpLauncher() {
    delete window_;
}

void QtHelpLauncher::showHelpContents(const QString& helpFile) {
    const bool made = !window_;
    if (made) {
        // A window of the owner's: it stays above the editor, closes with
        // it, and the editor stays usable while the guide is open.
        window_ = new QTextBrowser(owner_);
        window_->setObjectName(QStringLiteral("frmHelp"));
        window_->setWindowFlag(Qt::Window);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setWindowTitle(PlatformTexts::kHelpWindowTitle);
        window_->setOpenExternalLinks(true);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
        QObject::connect(escape, &QShortcut::activated, window_, &QWidget::close);
    }
    const QFileInfo info(helpFile);
    if (info.isFile()) {
        window_->setSearchPaths({info.absolutePath()});
        window_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()),
                           QTextDocument::HtmlResource);
    } else {
        window_->setSource(QUrl());
        window_->setPlainText(PlatformTexts::kHelpFileMissing.arg(helpFile));
    }
    if (made)
        place();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtHelpLauncher::place() {
    // The narrowest the guide can be laid out in is its widest picture (or
    // word); the window is at least that wide, with its vertical scroll bar.
    QTextDocument& document = *window_->document();
    const qreal laidOutAt = document.textWidth();
    document.setTextWidth(1);
    const int narrowest = int(std::ceil(document.size().width()));
    document.setTextWidth(laidOutAt);
    const int frame = 2 * window_->frameWidth();
    const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
    QSize wanted(std::max(kReadingSize.width(), narrowest + frame + bar + 2),
                 kReadingSize.height());

    const QWidget* owner = owner_ != nullptr ? owner_->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : window_->screen();
    if (screen == nullptr) {
        window_->resize(wanted);
        return;
    }
    const QRect room = screen->availableGeometry();
    // The owner's decorations stand for the ones this window will have.
    const QSize decorations =
        owner != nullptr ? (owner->frameGeometry().size() - owner->size()).expandedTo(QSize(0, 0))
                         : QSize(0, 0);
    const QRect beside = owner != nullptr ? owner->frameGeometry() : QRect(room.topLeft(), QSize());
    if (owner != nullptr)
        wanted.setHeight(std::max(wanted.height(), owner->height()));
    const QRect at = helpWindowPlace(beside, wanted + decorations, room);
    window_->resize(at.size() - decorations);
    window_->move(at.topLeft());
}

void QtHelpLauncher::openWebPage(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
