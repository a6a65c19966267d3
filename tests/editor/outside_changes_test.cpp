// The skin file or a picture changed on disk by another program, however
// it was changed, and Save never writing over such a change unasked.
#include "editor_harness.h"

#include "editor/editor_texts.h"
#include "editor/outside_changes.h"
#include "editor/tool_ids.h"
#include "picture_files.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <sys/stat.h>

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

// Long enough for the window to have looked at every change made before.
void settle() {
    QTest::qWait(500);
}

QByteArray renamed(const QString& skin, const QByteArray& name) {
    QByteArray text = testsupport::readBytes(skin);
    text.replace("SkinName\t\t\t= Aurora", "SkinName\t\t\t= " + name);
    return text;
}

// The ways other programs write a file again.
struct Rewrite {
    const char* how;
    std::function<void(const QString& path, const QByteArray& bytes)> write;
    bool goneAWhile = false;
};

const Rewrite kRewrites[] = {
    {"written in place", writeOutside},
    {"deleted and, later, written again",
     [](const QString& path, const QByteArray& bytes) {
         QFile::remove(path);
         settle();
         writeOutside(path, bytes);
     },
     true},
    {"replaced by a file renamed over it (an editor's atomic save)",
     [](const QString& path, const QByteArray& bytes) {
         testsupport::writeBytes(path + u".tmp"_s, bytes);
         ASSERT_EQ(::rename(QFile::encodeName(path + u".tmp"_s).constData(),
                            QFile::encodeName(path).constData()),
                   0);
     }},
    {"written in place keeping its size and its time",
     [](const QString& path, const QByteArray& bytes) {
         struct stat old {};
         ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &old), 0);
         ASSERT_EQ(QFileInfo(path).size(), bytes.size());
         testsupport::writeBytes(path, bytes);
         const timespec times[2] = {old.st_atim, old.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
     }},
};

} // namespace

TEST(OutsideChanges, AChangedSkinIsOfferedForReadingAgainHoweverItWasWritten) {
    for (const Rewrite& r : kRewrites) {
        SCOPED_TRACE(r.how);
        EditorHarness h;
        const QString folder = h.copyExample();
        frmMain& w = h.start(h.skinOf(folder));
        if (r.goneAWhile)
            h.prompter.queue(PromptAnswer::Ok); // the file gone is told
        h.prompter.queue(PromptAnswer::Yes);
        r.write(h.skinOf(folder), renamed(h.skinOf(folder), "Nimbus"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return h.prompter.texts().join(u'\n').contains(u"read it again"_s); }, 5000));
        EXPECT_EQ(h.prompter.shown().back().title, u"Skin Changed"_s);
        EXPECT_FALSE(h.prompter.shown().back().text.contains(u"lost"_s));
        EXPECT_EQ(w.state().skin().SkinName(), u"Nimbus"_s);
        EXPECT_EQ(h.find<QLineEdit>(u"txtSkinName"_s)->text(), u"Nimbus"_s);
        EXPECT_FALSE(w.state().DataChanged());
        settle();
        EXPECT_TRUE(h.prompter.unexpected().isEmpty());
    }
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
    settle();
    EXPECT_EQ(h.prompter.shown().size(), 1) << "one change is asked about once";
}

TEST(OutsideChanges, TheEditorsOwnSavesAskNothing) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    for (int i = 0; i < 3; ++i) {
        w.preview().areaDropped(Area::Main, QPoint(i, 30));
        w.toolClicked(Id::kSave);
    }
    // Saved as another file in the same folder, and back.
    h.dialogs.chooseFile(folder + u"copy.gwy"_s);
    w.toolClicked(Id::kSaveAs);
    w.preview().areaDropped(Area::Main, QPoint(4, 30));
    w.toolClicked(Id::kSave);
    settle();
    EXPECT_TRUE(h.prompter.shown().isEmpty()) << h.prompter.texts().join(u'\n').toStdString();
    EXPECT_FALSE(w.state().DataChanged());
    EXPECT_EQ(w.outsideChanges().watchedFolders(), QStringList{folder});
}

// The file gone is told once; the skin stays as it is and counts as changed,
// and Save writes the file again with the author's own lines.
TEST(OutsideChanges, ASkinFileDeletedOrMovedIsToldOnceAndSaveWritesItAgain) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "deleted");
        EditorHarness h;
        const QString folder = h.copyExample();
        const QString skin = h.skinOf(folder);
        QByteArray text = testsupport::readBytes(skin);
        text.replace("[Areas]\r\n", "[Areas]\r\n// the author's note\r\n");
        testsupport::writeBytes(skin, text);
        frmMain& w = h.start(skin);
        w.preview().areaDropped(Area::Main, QPoint(3, 30));
        w.toolClicked(Id::kSave);
        settle();

        if (moved)
            ASSERT_TRUE(QFile::rename(skin, folder + u"elsewhere.gwy"_s));
        else
            ASSERT_TRUE(QFile::remove(skin));
        ASSERT_TRUE(waitForPrompt(h));
        EXPECT_EQ(h.prompter.shown()[0].title, u"Skin File Gone"_s);
        EXPECT_EQ(h.prompter.shown()[0].text, EditorTexts::kSkinGone.arg(skin));
        EXPECT_EQ(w.state().skin().RectMain().Left, 3);
        EXPECT_TRUE(w.state().DataChanged());
        EXPECT_TRUE(w.isWindowModified());
        // More happens in the folder; the file is still gone.
        writePicture(folder + u"aurora_agenda.bmp"_s, QSize(240, 269), QColor(9, 9, 9));
        settle();
        EXPECT_EQ(h.prompter.shown().size(), 1) << "told once";

        w.toolClicked(Id::kSave);
        EXPECT_FALSE(w.state().DataChanged());
        const QByteArray written = testsupport::readBytes(skin);
        EXPECT_TRUE(written.contains("// the author's note\r\n")) << written.toStdString();
        EXPECT_TRUE(written.contains("3,30,")) << "the skin as it was in the window";
        settle();
        EXPECT_EQ(h.prompter.shown().size(), 1);
    }
}

// The file put back as the editor left it needs no saving on its account.
TEST(OutsideChanges, ASkinFileBackAsItWasIsTheSkinsAgain) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    ASSERT_TRUE(QFile::rename(h.skinOf(folder), folder + u"aside.gwy"_s));
    ASSERT_TRUE(waitForPrompt(h));
    EXPECT_TRUE(w.state().DataChanged());
    ASSERT_TRUE(QFile::rename(folder + u"aside.gwy"_s, h.skinOf(folder)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.state().DataChanged(); }, 5000));
    EXPECT_EQ(h.prompter.shown().size(), 1);
}

// Before Save writes over the file, the file must still be the one read or
// last saved; another program's version is never overwritten unasked.
TEST(OutsideChanges, SaveOverAnotherProgramsVersionAsksFirst) {
    const struct {
        PromptAnswer answer;
        const char* fileHolds; // the skin name in the skin file afterwards
        bool savedElsewhere;
    } cases[] = {
        {PromptAnswer::Yes, "Mine", false},
        {PromptAnswer::No, "Later", true},
        {PromptAnswer::Cancel, "Later", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        EditorHarness h;
        const QString folder = h.copyExample();
        const QString skin = h.skinOf(folder);
        frmMain& w = h.start(skin);
        w.state().skin().SetSkinName(u"Mine"_s);
        w.state().SetDataChanged(true);
        // Written again before the window could look: only Save can see it.
        const QByteArray later = renamed(skin, "Later");
        QFile::remove(skin);
        testsupport::writeBytes(skin, later);
        h.prompter.queue(c.answer);
        h.dialogs.chooseFile(folder + u"mine.gwy"_s);
        w.toolClicked(Id::kSave);

        ASSERT_GE(h.prompter.shown().size(), 1);
        const auto& asked = h.prompter.shown()[0];
        EXPECT_EQ(asked.title, u"Skin Changed"_s);
        EXPECT_EQ(asked.text, EditorTexts::kOverwriteChanged.arg(skin));
        EXPECT_EQ(asked.captions.yes, u"&Overwrite"_s);
        EXPECT_EQ(asked.captions.no, u"Save &As..."_s);
        CGlanceway onDisk;
        ASSERT_TRUE(onDisk.LoadFile(skin).ok());
        EXPECT_EQ(onDisk.SkinName(), QString::fromLatin1(c.fileHolds));
        EXPECT_EQ(QFile::exists(folder + u"mine.gwy"_s), c.savedElsewhere);
        EXPECT_EQ(w.state().DataChanged(), c.answer == PromptAnswer::Cancel);
    }
}

TEST(OutsideChanges, APictureChangedOrWrittenAgainIsReadAgain) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    // The Agenda view shows its own picture.
    const auto corner = [&] { return w.preview().scene().background.pixelColor(5, 5); };
    ASSERT_FALSE(w.preview().scene().background.isNull());
    QThread::msleep(20);
    writePicture(folder + u"aurora_agenda.bmp"_s, QSize(240, 269), QColor(255, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return corner() == QColor(255, 0, 0); }, 5000));

    QFile::remove(folder + u"aurora_agenda.bmp"_s);
    // The Agenda view falls back to the first shared picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return corner() != QColor(255, 0, 0); }, 5000));
    settle();
    // Written again well after it went.
    writePicture(folder + u"aurora_agenda.bmp"_s, QSize(240, 269), QColor(0, 255, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return corner() == QColor(0, 255, 0); }, 5000));
    EXPECT_TRUE(h.prompter.shown().isEmpty());
}

// A picture of another folder, named by an edit, is watched from then on.
TEST(OutsideChanges, APictureOfAnotherFolderIsWatchedOnceTheSkinNamesIt) {
    EditorHarness h;
    const QString folder = h.copyExample();
    testsupport::TempFolder art;
    const QString picture = writePicture(art.file(u"far.bmp"_s), QSize(240, 269), QColor(0, 0, 9));
    frmMain& w = h.start(h.skinOf(folder));
    auto* box = h.find<QComboBox>(u"cboAgendaBackground"_s);
    box->setFocus();
    box->setEditText(picture);
    h.find<QLineEdit>(u"txtSkinName"_s)->setFocus();
    ASSERT_EQ(w.state().skin().BackgroundAgenda(), picture);
    EXPECT_TRUE(w.outsideChanges().watchedFolders().contains(art.path()));
    QThread::msleep(20);
    writePicture(picture, QSize(240, 269), QColor(0, 0, 200));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w.preview().scene().background.pixelColor(5, 5) == QColor(0, 0, 200); },
        5000));
}
