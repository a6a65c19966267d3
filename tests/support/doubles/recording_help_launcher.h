#pragma once

#include "platform/help_launcher.h"

#include <QList>
#include <QStringList>

// A help launcher for tests: shows nothing, remembers every request.
class RecordingHelpLauncher : public HelpLauncher {
public:
    void showHelpContents(const QString& helpFile) override { helpFiles.append(helpFile); }
    void openWebPage(const QUrl& url) override { webPages.append(url); }
    void setOwner(QWidget* owner) override { this->owner = owner; }

    QStringList helpFiles;
    QList<QUrl> webPages;
    QWidget* owner = nullptr;
};
