// The About box: the build's version, the web link, and its keys; the
// guide's window, which goes with the editor's.
#include "editor/about_dialog.h"

#include "doubles/memory_settings_store.h"
#include "doubles/recording_help_launcher.h"
#include "doubles/scripted_dialog_backend.h"
#include "doubles/scripted_prompter.h"
#include "editor/editor_services.h"
#include "editor/frm_main.h"
#include "editor/tool_ids.h"
#include "hueloom_version.h"
#include "platform/qt_help_launcher.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// The recording launcher takes the place of the real one, so the box can be built and clicked
// without opening anything outside the test.
TEST(About, ShowsTheBuildsVersionUnpadded) {
    RecordingHelpLauncher help;
    frmAbout about(help);
    EXPECT_EQ(about.windowTitle(), u"About Hueloom"_s);
    EXPECT_EQ(about.lblVersion->text(), u"Version: "_s + QString::fromLatin1(kHueloomVersion));
    // The two pieces join to ".00", so a version part padded out with zeros fails here.
    EXPECT_FALSE(about.lblVersion->text().contains(u".0"_s + u'0'));
    EXPECT_FALSE(about.Image1->pixmap().isNull());
}

TEST(About, TheLinkOpensTheWebPage) {
    RecordingHelpLauncher help;
    frmAbout about(help);
    about.show();
    QTest::mouseClick(about.Label4, Qt::LeftButton);
    ASSERT_EQ(help.webPages.size(), 1);
    EXPECT_EQ(help.webPages[0].path(), u"/hueloom/"_s);
}

// Each key gets a new dialog, since the first key press already closes the one it is sent to.
TEST(About, EnterAndEscapeClose) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        RecordingHelpLauncher help;
        frmAbout about(help);
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST(About, HasNoEmptyFramedBox) {
    RecordingHelpLauncher help;
    frmAbout about(help);
    for (const QLabel* label : about.findChildren<QLabel*>())
        if (label->frameShape() != QFrame::NoFrame) {
            // A framed label must carry text or a picture; the object name in the message tells
            // which one does not.
            EXPECT_FALSE(label->text().isEmpty() && label->pixmap().isNull())
                << label->objectName().toStdString();
        }
}

TEST(HelpWindow, ExitEndsTheProgramWhileTheGuideIsOpen) {
    ScriptedPrompter prompter;
    ScriptedDialogBackend dialogs;
    MemorySettingsStore settings;
    QtHelpLauncher help;
    testsupport::TempFolder folder;
    const EditorServices services{prompter,
                                  dialogs,
                                  settings,
                                  help,
                                  [] { return QDate(2026, 3, 14); },
                                  folder.path(),
                                  QStringLiteral(HUELOOM_SOURCE_DIR "/resources/help/Hueloom.hlp")};
    // Declared after the services and doubles, so it is destroyed before them.
    frmMain window(services);
    window.startup(QString());
    window.show();
    window.toolClicked(ToolIds::kContents);
    QTextBrowser* guide = help.helpWindow();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->window()->parentWidget(), &window) << "the guide belongs to the editor";

    // The event loop ends when Exit closes the editor, as the program does.
    bool ended = false;
    // A zero timer fires once the event loop is running, so Exit is chosen from inside exec() as
    // it would be by a user.
    QTimer::singleShot(0, &window, [&] { window.toolClicked(ToolIds::kExit); });
    // If Exit does not end the loop, this stops it after 5000 ms with code 1, so the test fails
    // instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    // Qt ends the loop with 0 when the last window without a parent closes. The guide has the
    // editor as its parent, so an open guide must not hold the program back.
    ended = QApplication::exec() == 0;
    EXPECT_TRUE(ended) << "the program went on running";
    // Either outcome is accepted: the guide's window is gone, or it still exists but is hidden.
    EXPECT_TRUE(help.helpWindow() == nullptr || !help.helpWindow()->isVisible());
}
