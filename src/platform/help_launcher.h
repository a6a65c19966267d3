#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Shows the user guide and opens web pages; replaced by a recording double in
// tests.  Neither reports failure: what the desktop shows is what the user
// sees.
class HelpLauncher {
public:
    virtual ~HelpLauncher() = default;

    // The contents of the help file, an HTML page.
    virtual void showHelpContents(const QString& helpFile) = 0;
    // The page in the desktop's web browser.
    virtual void openWebPage(const QUrl& url) = 0;
    // The window the guide belongs to: it stays above it and goes with it.
    virtual void setOwner(QWidget* owner) = 0;
};
