#pragma once

#include "platform/help_launcher.h"

#include <QPointer>

class QTextBrowser;
class QWidget;

// The help file in a window of its own (one for the run, raised again when
// asked twice) and web pages through QDesktopServices.
class QtHelpLauncher : public HelpLauncher {
public:
    explicit QtHelpLauncher(QWidget* owner = nullptr) : owner_(owner) {}
    ~QtHelpLauncher() override;

    void showHelpContents(const QString& helpFile) override;
    void openWebPage(const QUrl& url) override;

    // The help window while it is open; for tests.
    QTextBrowser* helpWindow() const { return window_; }

private:
    QPointer<QWidget> owner_;
    QPointer<QTextBrowser> window_;
};
