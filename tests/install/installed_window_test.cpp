// The editor's window on an installed tree (HUELOOM_INSTALLED_PREFIX names
// its prefix folder): with no skin open it offers the installed example.
#include "../editor/editor_harness.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

TEST(InstalledFiles, EmptyWindowOffersTheExampleAndOpensIt) {
    const QString prefix = qEnvironmentVariable("HUELOOM_INSTALLED_PREFIX");
    ASSERT_FALSE(prefix.isEmpty()) << "HUELOOM_INSTALLED_PREFIX is not set";
    EditorHarness h;
    h.services.programFolder = prefix + QStringLiteral("/bin");
    frmMain& w = h.start();
    auto* offer = h.find<QPushButton>(QStringLiteral("cmdOpenExample"));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());
    const QFileInfo example(prefix + QStringLiteral("/share/hueloom/examples/aurora/aurora.gwy"));
    EXPECT_EQ(offer->toolTip(), example.canonicalFilePath());

    QTest::mouseClick(offer, Qt::LeftButton);
    EXPECT_TRUE(h.skinShown());
    EXPECT_EQ(w.state().skin().SkinName(), QStringLiteral("Aurora"));
    EXPECT_EQ(w.state().workingDirectory(), example.canonicalPath() + QLatin1Char('/'));
    // Every picture it names is there: nothing was told.
    EXPECT_TRUE(h.prompter.shown().isEmpty());
}
