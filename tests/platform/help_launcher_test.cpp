/*
 * Runs the help launcher against small HTML files in a temporary folder and reads the result back
 * from the text browser it opens. The same window serves repeated requests, shows a message when
 * the file is missing, and takes its width from the guide's content. A separate table checks the
 * plain geometry function that places the window beside its owner. Web pages take another path,
 * through QDesktopServices, where a handler registered by the test catches the address before a
 * real browser would open.
 */
#include "platform/qt_help_launcher.h"

#include "platform/help_window_place.h"
#include "platform/platform_texts.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

namespace {

TEST(QtHelpLauncher, ShowsTheHelpFileInOneWindow) {
    testsupport::TempFolder folder;
    // The help file is HTML in spite of its extension, and the text checks below rely on it being
    // rendered as such.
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

    // Asking again while the second page is shown must reuse the same window and bring it back to
    // the contents page.
    launcher.showHelpContents(folder.file("Hueloom.hlp"));
    EXPECT_EQ(launcher.helpWindow(), window);
    EXPECT_TRUE(window->toPlainText().contains("Getting started"));
}

TEST(QtHelpLauncher, AMissingHelpFileSaysSoInTheWindow) {
    QtHelpLauncher launcher;
    launcher.showHelpContents("/nowhere/Hueloom.hlp");
    ASSERT_TRUE(launcher.helpWindow());
    // The path asked for is filled into the message, so the user can see which file was looked
    // for.
    EXPECT_EQ(launcher.helpWindow()->toPlainText(),
              PlatformTexts::kHelpFileMissing.arg("/nowhere/Hueloom.hlp"));
}

TEST(QtHelpLauncher, TheWindowBelongsToItsOwnerIsWideEnoughAndEscapeClosesIt) {
    testsupport::TempFolder folder;
    // A picture 700 pixels wide, as the guide's picture of the window is.
    QImage picture(700, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.file("wide.png")));
    testsupport::writeBytes(folder.file("Hueloom.hlp"),
                            "<html><body><h1>Guide</h1><p><img src=\"wide.png\" width=\"700\" "
                            "height=\"40\"></p><p>Text that wraps where the window ends.</p>"
                            "</body></html>");
    QWidget owner;
    // The owner is much narrower than the picture, so a help window that merely copied its owner's
    // width would fail the checks below.
    owner.resize(300, 200);
    owner.show();
    QtHelpLauncher launcher;
    launcher.setOwner(&owner);
    launcher.showHelpContents(folder.file("Hueloom.hlp"));
    QTextBrowser* window = launcher.helpWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentWidget(), &owner);
    // A widget with a parent is normally embedded in it; this one has to stay a window of its own
    // while still belonging to the owner.
    EXPECT_TRUE(window->isWindow());
    // Pending show and layout events have to run before the scroll bar and the viewport are
    // measured.
    QApplication::processEvents();
    EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
    EXPECT_GE(window->viewport()->width(), 700);

    QTest::keyClick(window, Qt::Key_Escape);
    // Either outcome counts as closed: the window may be deleted or just hidden.
    EXPECT_TRUE(launcher.helpWindow() == nullptr || !launcher.helpWindow()->isVisible());
}

TEST(HelpWindowPlace, BesideTheOwnerWhereTheScreenHasRoom) {
    const QRect room(0, 0, 1920, 1040);
    struct Case {
        QRect owner;
        QSize wanted;
        QRect at;
    };
    // Each case gives the owner, the wanted size and the expected place. In the first, the owner
    // ends at 100 + 700 = 800, and 800 + 600 = 1400 fits in 1920. In the second, 1900 + 600 is too
    // far, but 1300 - 600 = 700 fits on the left. In the third, neither side fits, so x is 1920 -
    // 600 = 1320. In the fourth, y is 1040 - 600 = 440.
    const Case cases[] = {
        // Room on the right.
        {QRect(100, 50, 700, 500), QSize(600, 600), QRect(800, 50, 600, 600)},
        // None on the right, some on the left.
        {QRect(1300, 50, 600, 500), QSize(600, 600), QRect(700, 50, 600, 600)},
        // Neither: as far right as it fits, over the owner.
        {QRect(500, 50, 1000, 500), QSize(600, 600), QRect(1320, 50, 600, 600)},
        // Taller than the room below the owner's top: moved up; larger than
        // the room: held to it.
        {QRect(0, 800, 700, 200), QSize(600, 600), QRect(700, 440, 600, 600)},
        {QRect(0, 0, 700, 200), QSize(3000, 2000), QRect(0, 0, 1920, 1040)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpWindowPlace(c.owner, c.wanted, room), c.at)
            << c.owner.x() << "," << c.owner.y();
}

// Stands in for the desktop's browser.
class Browser : public QObject {
    Q_OBJECT
public slots:
    // Called by name through the meta-object system, so it has to remain a slot with this name and
    // a QUrl parameter.
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

TEST(QtHelpLauncher, WebPagesGoToTheDesktopsBrowser) {
    Browser browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    QtHelpLauncher launcher;
    launcher.openWebPage(QUrl("https://example.org/hueloom/"));
    // Removed before the first assertion that can leave the test, since the handler points at a
    // local object and is registered for the whole process.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first(), QUrl("https://example.org/hueloom/"));
}

} // namespace

#include "help_launcher_test.moc"
