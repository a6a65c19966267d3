#include "platform/qt_help_launcher.h"

#include "platform/platform_texts.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTextBrowser>

QtHelpLauncher::~QtHelpLauncher() {
    delete window_;
}

void QtHelpLauncher::showHelpContents(const QString& helpFile) {
    if (!window_) {
        // A tool window of the owner: it stays above the editor, closes with
        // it, and the editor stays usable while the guide is open.
        window_ = new QTextBrowser(owner_);
        window_->setWindowFlag(Qt::Window);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setWindowTitle(PlatformTexts::kHelpWindowTitle);
        window_->setOpenExternalLinks(true);
        window_->resize(640, 560);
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
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtHelpLauncher::openWebPage(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
