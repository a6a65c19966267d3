// The skin file or a picture changed on disk by another program.
#include "editor_harness.h"

#include "editor/outside_changes.h"
#include "editor/tool_ids.h"
#include "picture_files.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QThread>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// Another program writes the file: a new time stamp, whatever the clock's
// resolution.
void writeOutside(const QString& path, const QByteArray& bytes) {
    QThread::msleep(20);
    testsupport::writeBytes(path, bytes);
}

bool waitForPrompt(EditorHarness& h, int count = 1) {
    return QTest::qWaitFor([&] { return h.prompter.shown().size() >= count; }, 5000);
}

} // namespace

TEST(OutsideChanges, AChangedSkinIsOfferedForReadingAgain) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    QByteArray text = testsupport::readBytes(h.skinOf(folder));
    text.replace("SkinName\t\t\t= Aurora", "SkinName\t\t\t= Borealis");
    h.prompter.queue(PromptAnswer::Yes);
    writeOutside(h.skinOf(folder), text);
    ASSERT_TRUE(waitForPrompt(h));
    EXPECT_EQ(h.prompter.shown()[0].title, u"Skin Changed"_s);
    EXPECT_FALSE(h.prompter.shown()[0].text.contains(u"lost"_s));
    EXPECT_EQ(w.state().skin().SkinName(), u"Borealis"_s);
    EXPECT_EQ(h.find<QLineEdit>(u"txtSkinName"_s)->text(), u"Borealis"_s);
}

TEST(OutsideChanges, WithUnsavedChangesTheQuestionSaysTheyWouldBeLost) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    w.preview().areaDropped(Area::Main, QPoint(0, 30));
    h.prompter.queue(PromptAnswer::No);
    writeOutside(h.skinOf(folder), testsupport::readBytes(h.skinOf(folder)) + "\r\n");
    ASSERT_TRUE(waitForPrompt(h));
    EXPECT_TRUE(h.prompter.shown()[0].text.contains(u"lost"_s));
    EXPECT_EQ(w.state().skin().RectMain().Left, 0) << "No keeps the skin being edited";
    EXPECT_TRUE(w.state().DataChanged());
}

TEST(OutsideChanges, TheEditorsOwnSaveAsksNothing) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    w.preview().areaDropped(Area::Main, QPoint(0, 30));
    w.toolClicked(Id::kSave);
    QTest::qWait(500);
    EXPECT_TRUE(h.prompter.shown().isEmpty());
    EXPECT_TRUE(w.outsideChanges().watched().contains(h.skinOf(folder)))
        << "the new file is watched again";
}

TEST(OutsideChanges, AChangedOrDeletedPictureIsReadAgain) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    // The Agenda view shows its own picture.
    const QImage& background = w.preview().scene().background;
    ASSERT_FALSE(background.isNull());
    QThread::msleep(20);
    writePicture(folder + u"aurora_agenda.bmp"_s, QSize(240, 269), QColor(255, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.preview().scene().background.pixelColor(5, 5) == QColor(255, 0, 0); },
        5000));

    QFile::remove(folder + u"aurora_agenda.bmp"_s);
    // The Agenda view falls back to the first shared picture.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.preview().scene().background.pixelColor(5, 5) != QColor(255, 0, 0); },
        5000));
    EXPECT_TRUE(h.prompter.shown().isEmpty());
}
