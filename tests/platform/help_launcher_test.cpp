#include "platform/qt_help_launcher.h"

#include "platform/platform_texts.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QTextBrowser>

namespace {

TEST(QtHelpLauncher, ShowsTheHelpFileInOneWindow) {
    testsupport::TempFolder folder;
    testsupport::writeBytes(folder.file("Hueloom.hlp"),
                            "<html><body><h1>Getting started</h1><p>Open a skin.</p>"
                            "<a href=\"areas.html\">Areas</a></body></html>");
    testsupport::writeBytes(folder.file("areas.html"), "<p>Drag the outlines.</p>");
    QtHelpLauncher launcher;
    launcher.showHelpContents(folder.file("Hueloom.hlp"));
    QTextBrowser* window = launcher.helpWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Hueloom Help");
    EXPECT_TRUE(window->toPlainText().contains("Getting started"));

    // Links inside the guide resolve beside the help file.
    window->setSource(QUrl("areas.html"));
    EXPECT_TRUE(window->toPlainText().contains("Drag the outlines."));

    launcher.showHelpContents(folder.file("Hueloom.hlp"));
    EXPECT_EQ(launcher.helpWindow(), window);
    EXPECT_TRUE(window->toPlainText().contains("Getting started"));
}

TEST(QtHelpLauncher, AMissingHelpFileSaysSoInTheWindow) {
    QtHelpLauncher launcher;
    launcher.showHelpContents("/nowhere/Hueloom.hlp");
    ASSERT_TRUE(launcher.helpWindow());
    EXPECT_EQ(launcher.helpWindow()->toPlainText(),
              PlatformTexts::kHelpFileMissing.arg("/nowhere/Hueloom.hlp"));
}

// Stands in for the desktop's browser.
class Browser : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

TEST(QtHelpLauncher, WebPagesGoToTheDesktopsBrowser) {
    Browser browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    QtHelpLauncher launcher;
    launcher.openWebPage(QUrl("https://example.org/hueloom/"));
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first(), QUrl("https://example.org/hueloom/"));
}

} // namespace

#include "help_launcher_test.moc"
