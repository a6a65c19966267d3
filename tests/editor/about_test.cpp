// The About box: the build's version, the web link, and its keys.
#include "editor/about_dialog.h"

#include "doubles/recording_help_launcher.h"
#include "hueloom_version.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

TEST(About, ShowsTheBuildsVersionUnpadded) {
    RecordingHelpLauncher help;
    frmAbout about(help);
    EXPECT_EQ(about.windowTitle(), u"About Hueloom"_s);
    EXPECT_EQ(about.lblVersion->text(), u"Version: "_s + QString::fromLatin1(kHueloomVersion));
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

TEST(About, EnterAndEscapeClose) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        RecordingHelpLauncher help;
        frmAbout about(help);
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}
