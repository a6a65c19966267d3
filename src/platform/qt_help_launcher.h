#pragma once

#include "platform/help_launcher.h"

#include <QPointer>

class QTextBrowser;
class QWidget;

// The help file in a window of its own (one for the run, raised again when
// asked twice) and web pages through QDesktopServices.  The window belongs to
// the owner: it stays above it and goes with it.  It opens beside the owner,
// wide enough for the guide's widest picture; Escape closes it.
class QtHelpLauncher : public HelpLauncher {
public:
    explicit QtHelpLauncher(QWidget* owner = nullptr) : owner_(owner) {}
    ~QtHelpLauncher() override;

    void setOwner(QWidget* owner) override { owner_ = owner; }

    void showHelpContents(const QString& helpFile) override;
    void openWebPage(const QUrl& url) override;

    // The help window while it is open; for tests.
    QTextBrowser* helpWindow() const { return window_; }

private:
    // Sizes and places a window just made, once it holds the guide.
    void place();

    QPointer<QWidget> owner_;
    QPointer<QTextBrowser> window_;
};
