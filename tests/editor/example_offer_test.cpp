// The window with no skin open offers the example skin when the program has
// it at hand (beside it in a build tree, under share/hueloom when installed).
#include "editor_harness.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

TEST(ExampleOffer, OpensTheExampleFromTheEmptyWindow) {
    EditorHarness h;
    const QString examples = h.copyExample(QStringLiteral("examples/aurora"));
    frmMain& w = h.start();
    auto* offer = h.find<QPushButton>(QStringLiteral("cmdOpenExample"));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(offer->text(), QStringLiteral("&Open the example skin"));
    EXPECT_TRUE(h.find<QLabel>(QStringLiteral("lblNoSkin"))->isVisible());

    QTest::mouseClick(offer, Qt::LeftButton);
    EXPECT_TRUE(h.skinShown());
    EXPECT_EQ(w.state().skinFileName(), QStringLiteral("aurora.gwy"));
    EXPECT_EQ(w.state().workingDirectory(), examples);
    EXPECT_EQ(w.state().skin().SkinName(), QStringLiteral("Aurora"));
    EXPECT_TRUE(h.prompter.shown().isEmpty());
}

TEST(ExampleOffer, NoButtonWithoutTheExample) {
    EditorHarness h;
    h.start();
    EXPECT_EQ(h.find<QPushButton>(QStringLiteral("cmdOpenExample")), nullptr);
    EXPECT_TRUE(h.find<QLabel>(QStringLiteral("lblNoSkin"))->isVisible());
}
