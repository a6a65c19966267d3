// New, Open, Save, Save As and the save-changes prompt, driven through the
// window's tools with scripted dialogs and answers.
#include "editor_harness.h"
#include "picture_files.h"

#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "controls/uc_rect.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <unistd.h>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// find builds the panels when the box does not exist yet, so this also works before its panel was
// first shown. Callers use the result without a null check, so a renamed box crashes the test
// instead of failing it.
QLineEdit* nameBox(EditorHarness& h) {
    return h.find<QLineEdit>(u"txtSkinName"_s);
}

// The user types into the skin name box.
void typeName(EditorHarness& h, const QString& text) {
    QLineEdit* box = nameBox(h);
    box->setFocus();
    // With the old text selected, the first key replaces it. Without this line "Blue" would be
    // typed into "New_Skin" and the names checked later would not match.
    box->selectAll();
    // Typed one key at a time, also characters no key of a US keyboard has.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Loads the file into a fresh skin, so that a check on the result is about what is on disk and not
// about what the window holds in memory. A failed load is reported with its reason, but the caller
// still gets the skin object, because gtest's ASSERT macros cannot be used in a function that
// returns a value.
CGlanceway read(const QString& path) {
    CGlanceway skin;
    const Outcome read = skin.LoadFile(path);
    EXPECT_TRUE(read.ok()) << read.reason();
    return skin;
}

} // namespace

// Starts from an open example rather than an empty window, so that values or a folder left over
// from the previous skin would show.
TEST(EditorNew, GivesTheNewSkinValuesAndKeepsTheFolder) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    w.toolClicked(Id::kNew);

    // The [*] is Qt's placeholder for the changed mark. windowTitle() returns it as it was set,
    // whether or not the window is modified, which is why the modified state is checked on its
    // own.
    EXPECT_EQ(w.windowTitle(), u"[Untitled][*] - Glanceway Hueloom"_s);
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_TRUE(h.skinShown());
    EXPECT_EQ(nameBox(h)->text(), u"New_Skin"_s);
    EXPECT_EQ(w.state().skin().RectMain(), CRect(5, 45, 235, 265));
    EXPECT_EQ(w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Bottom)->text(), u"265"_s);
    EXPECT_EQ(w.state().workingDirectory(), example) << "New keeps the working directory";
    // Entry 1 is the example opened at the start. Had New added its untitled skin to the list,
    // there would be a second entry.
    EXPECT_EQ(w.recentFiles().entry(2), QString()) << "the new skin is not a recent file";
    for (const QString& id : {Id::kSave, Id::kSaveAs, Id::kCreateZipFile, Id::kBorders})
        EXPECT_TRUE(h.toolEnabled(id)) << id;
}

TEST(EditorNew, TypingMarksTheSkinChangedInTheTitle) {
    EditorHarness h;
    frmMain& w = h.start();
    w.toolClicked(Id::kNew);
    // Neither Enter nor a change of focus follows, so the checks below hold only if the name
    // reaches the skin with each key typed.
    typeName(h, u"Blue"_s);
    EXPECT_TRUE(w.state().DataChanged());
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(w.state().skin().SkinName(), u"Blue"_s);
}

// A new untitled skin with a typed name is closed once for each answer. Cancel keeps the window
// open, No closes it and writes nothing, and Yes goes through Save As first and closes after the
// file is written. Each round builds its own harness, because a closed window cannot serve the
// next one.
TEST(EditorClose, EachAnswerToTheSavePrompt) {
    struct Case {
        PromptAnswer answer;
        bool closes;
        bool written;
    };
    for (const Case c :
         {Case{PromptAnswer::Cancel, false, false}, Case{PromptAnswer::No, true, false},
          Case{PromptAnswer::Yes, true, true}}) {
        SCOPED_TRACE(int(c.answer));
        EditorHarness h;
        frmMain& w = h.start();
        w.toolClicked(Id::kNew);
        typeName(h, u"Blue"_s);
        const QString target = h.folder.file(u"blue.gwy"_s);
        h.prompter.queue(c.answer);
        // An untitled skin has no file to save to, so Yes leads on to the file dialog. The other
        // two answers end before it, and a file queued for them would never be asked for.
        if (c.answer == PromptAnswer::Yes)
            h.dialogs.chooseFile(target);
        EXPECT_EQ(h.close(), c.closes);
        ASSERT_EQ(h.prompter.shown().size(), 1);
        EXPECT_EQ(h.prompter.shown()[0].title, u"Save Skin?"_s);
        EXPECT_EQ(
            h.prompter.shown()[0].text,
            u"Something in your skin has changed. Would you like Hueloom to save your file?"_s);
        EXPECT_EQ(QFile::exists(target), c.written);
        if (c.written) {
            EXPECT_EQ(read(target).SkinName(), u"Blue"_s);
        }
        // Saving is what clears the mark: after No the window has closed, yet its state still
        // counts as changed. The window can be read here because the harness owns it and closing
        // does not delete it.
        EXPECT_EQ(w.state().DataChanged(), !c.written);
    }
}

// A cancel in the inner dialog has to travel back through the save prompt to the command that
// asked. Otherwise answering Yes and then cancelling would throw away the very changes the user
// wanted to save.
TEST(EditorClose, SaveAsCancelledKeepsTheWindowAndTheChanges) {
    EditorHarness h;
    frmMain& w = h.start();
    w.toolClicked(Id::kNew);
    typeName(h, u"Blue"_s);
    h.prompter.queue(PromptAnswer::Yes);
    h.dialogs.cancel();
    EXPECT_FALSE(h.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.state().DataChanged());

    // New and Open stop the same way.
    h.prompter.queue(PromptAnswer::Yes);
    h.dialogs.cancel();
    w.toolClicked(Id::kNew);
    EXPECT_EQ(w.state().skin().SkinName(), u"Blue"_s);
    // The cancel queued for New has been used up, which shows that New really got as far as the
    // file dialog and did not stop earlier for another reason.
    EXPECT_EQ(h.dialogs.responsesLeft(), 0);
}

// The save has to fail on the text itself, not on the disk. The message must name the character,
// the skin must stay marked as changed, and the file must keep its old bytes, so a save may not
// empty or half write the file before it knows that the text can be encoded.
TEST(EditorSave, AFailedSaveIsToldAndLosesNothing) {
    EditorHarness h;
    const QString example = h.copyExample();
    const QByteArray before = testsupport::readBytes(h.skinOf(example));
    frmMain& w = h.start(h.skinOf(example));
    // A character the skin file's code page cannot hold.
    typeName(h, u"Blue\u0100"_s);
    w.toolClicked(Id::kSave);

    ASSERT_EQ(h.prompter.shown().size(), 1);
    EXPECT_TRUE(h.prompter.shown()[0].text.contains(u"U+0100"_s)) << h.prompter.shown()[0].text;
    EXPECT_TRUE(w.state().DataChanged());
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(testsupport::readBytes(h.skinOf(example)), before);

    // Closing asks, tries to save again, fails again and stays open.
    h.prompter.queue(PromptAnswer::Yes);
    // No file is queued for a dialog here: this skin already has a file, so Yes tries that same
    // file again and the failure alone keeps the window open.
    EXPECT_FALSE(h.close());
}

TEST(EditorSave, SaveWritesTheChangeIntoTheSameFile) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    typeName(h, u"Dawn"_s);
    w.toolClicked(Id::kSave);
    EXPECT_TRUE(h.prompter.shown().isEmpty());
    EXPECT_FALSE(w.state().DataChanged());
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_EQ(read(h.skinOf(example)).SkinName(), u"Dawn"_s);
    // The comment text is not part of any value the skin holds, so it survives only if the save
    // works its changes into the text of the file it read.
    EXPECT_TRUE(testsupport::readBytes(h.skinOf(example)).contains("Aurora: the example skin"))
        << "the file's own comments survive";
}

TEST(EditorSave, AnEditNotYetCommittedIsSavedToo) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    // The tab is switched first because Qt gives a hidden widget the focus only once it is shown,
    // and this test depends on the box having it.
    h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(2);
    ucRect* main = w.rectEditor(u"ucRectMain"_s);
    QLineEdit* left = main->box(RectEdge::Left);
    left->setFocus();
    left->selectAll();
    QTest::keyClicks(left, u"7"_s);
    // The edge box still holds the focus and its "7" has not been committed by Enter or by
    // leaving. Save has to commit it before it writes, or the file would get the old left edge.
    w.toolClicked(Id::kSave);
    EXPECT_EQ(read(h.skinOf(example)).RectMain().Left, 7);
}

// The ending .gwy is added unless the typed name already has it in upper or lower case, and a name
// that has it keeps its spelling. Another ending is not replaced: "blue.txt" becomes
// "blue.txt.gwy".
TEST(EditorSaveAs, NameRules) {
    struct Case {
        const char* typed;
        const char* written;
    };
    for (const Case c : {Case{"blue", "blue.gwy"}, Case{"blue.GWY", "blue.GWY"},
                         Case{"blue.txt", "blue.txt.gwy"}}) {
        SCOPED_TRACE(c.typed);
        EditorHarness h;
        frmMain& w = h.start();
        w.toolClicked(Id::kNew);
        h.dialogs.chooseFile(h.folder.file(QString::fromLatin1(c.typed)));
        w.toolClicked(Id::kSaveAs);
        EXPECT_TRUE(QFile::exists(h.folder.file(QString::fromLatin1(c.written))));
        EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.written) + u"[*] - Glanceway Hueloom"_s);
        EXPECT_EQ(w.recentFiles().entry(1), h.folder.file(QString::fromLatin1(c.written)));
        EXPECT_TRUE(h.prompter.shown().isEmpty()) << "the same folder asks nothing";
        ASSERT_EQ(h.dialogs.fileRequests.size(), 1);
        EXPECT_EQ(h.dialogs.fileRequests[0].title, u"Save Glanceway Skin"_s);
        // No skin was opened from elsewhere, so the working folder is still the program folder and
        // the dialog starts there.
        EXPECT_EQ(h.dialogs.fileRequests[0].initDir, h.folder.path());
    }
}

// The folder "gone" is never created, so the write fails after the folder question was answered.
// Title, working folder and changed mark must therefore be updated only once the file has been
// written.
TEST(EditorSaveAs, IntoAFolderThatIsGoneIsToldAndKeepsTheUntitledSkin) {
    EditorHarness h;
    frmMain& w = h.start();
    w.toolClicked(Id::kNew);
    typeName(h, u"Blue"_s);
    h.dialogs.chooseFile(h.folder.file(u"gone/blue.gwy"_s));
    h.prompter.queue(PromptAnswer::No); // another folder: do not copy
    w.toolClicked(Id::kSaveAs);
    // The first message is the question about copying to another folder, which takes the queued
    // No. The second reports the failed write.
    ASSERT_EQ(h.prompter.shown().size(), 2);
    EXPECT_EQ(h.prompter.shown()[1].title, u"Save Glanceway Skin"_s);
    EXPECT_TRUE(h.prompter.shown()[1].text.contains(u"gone/blue.gwy"_s));
    EXPECT_EQ(w.windowTitle(), u"[Untitled][*] - Glanceway Hueloom"_s);
    EXPECT_EQ(w.state().workingDirectory(), h.folder.path());
    EXPECT_TRUE(w.state().DataChanged());
}

// Both answers save the skin and move the working folder to the target; they differ only in
// whether the pictures come along. The target holds a file named like one of the example's
// pictures but with other bytes, to show that copying does not overwrite it.
TEST(EditorSaveAs, IntoAnotherFolderWithAndWithoutCopying) {
    for (const bool copy : {true, false}) {
        SCOPED_TRACE(copy);
        EditorHarness h;
        const QString example = h.copyExample();
        const QString target = h.folder.file(u"out/"_s);
        QDir().mkpath(target);
        // A picture of that name is there already and must stay as it is.
        testsupport::writeBytes(target + u"shared_dusk.jpg"_s, "not the example's");
        frmMain& w = h.start(h.skinOf(example));
        h.dialogs.chooseFile(target + u"copy.gwy"_s);
        h.prompter.queue(copy ? PromptAnswer::Yes : PromptAnswer::No);
        w.toolClicked(Id::kSaveAs);

        // One message in both rounds: the picture that is already in the target is passed over
        // without a further question.
        ASSERT_EQ(h.prompter.shown().size(), 1);
        EXPECT_EQ(h.prompter.shown()[0].title, u"Save As"_s);
        EXPECT_EQ(w.state().workingDirectory(), target);
        EXPECT_EQ(w.state().skinFileName(), u"copy.gwy"_s);
        EXPECT_EQ(h.find<QLabel>(u"lblStatus"_s)->text(), u"Working Directory: "_s + target);
        EXPECT_EQ(QFile::exists(target + u"aurora_agenda.bmp"_s), copy);
        EXPECT_EQ(QFile::exists(target + u"shared_dawn.bmp"_s), copy);
        EXPECT_EQ(testsupport::readBytes(target + u"shared_dusk.jpg"_s), "not the example's");
        // The written skin names its pictures without a folder in both rounds, also when they were
        // not copied. "[Default]" stays as it is, since it names no file in the folder.
        const CGlanceway written = read(target + u"copy.gwy"_s);
        EXPECT_EQ(written.BackgroundAgenda(), u"aurora_agenda.bmp"_s);
        EXPECT_EQ(written.Backgrounds(),
                  QStringList({u"shared_dawn.bmp"_s, u"shared_dusk.jpg"_s, u"shared_night.gif"_s}));
        EXPECT_EQ(written.ImagesSecondBar(), u"[Default]"_s);
        EXPECT_FALSE(w.state().DataChanged());
    }
}

TEST(EditorSaveAs, IntoTheSameFolderKeepsTheStatusLine) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    w.toolClicked(Id::kBorders);
    // The main area (5, 45, ...) dragged on the preview by 10 pixels.
    auto* preview = h.find<PreviewWidget>(u"picSkin"_s);
    // The press lands 3 pixels right of and below the area's corner at (5, 45). The skin is drawn
    // kSurfaceTop pixels down in the widget, so that is added to get from skin to widget
    // coordinates.
    const QPoint grab(8, 48 + SceneRenderer::kSurfaceTop);
    QTest::mousePress(preview, Qt::LeftButton, {}, grab);
    // Both offsets count from the point of the press. The left edge must end at 5 + 10 = 15; if
    // the moves were added up it would be 18.
    for (const QPoint by : {QPoint(3, 0), QPoint(10, 0)}) {
        // A move that belongs to a drag names no button as its cause but lists the left one as
        // held down, so the event is built with both.
        QMouseEvent move(QEvent::MouseMove, QPointF(grab + by), preview->mapToGlobal(grab + by),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview, &move);
    }
    QTest::mouseRelease(preview, Qt::LeftButton, {}, grab + QPoint(10, 0));
    auto* status = h.find<QLabel>(u"lblStatus"_s);
    // The text is asserted before saving, because the last check means something only if the
    // status line held the position and not the working folder.
    ASSERT_EQ(status->text(), u"Left=15, Top=45"_s);

    h.dialogs.chooseFile(example + u"copy.gwy"_s);
    w.toolClicked(Id::kSaveAs);
    ASSERT_EQ(w.state().skinFileName(), u"copy.gwy"_s);
    EXPECT_EQ(status->text(), u"Left=15, Top=45"_s);
}

// The author's comments and own entries go into the new file, in their
// places, as a save over the file read would keep them.
TEST(EditorSaveAs, KeepsTheCommentsAndUnknownEntriesOfTheFileRead) {
    EditorHarness h;
    const QString example = h.copyExample();
    QByteArray text = testsupport::readBytes(h.skinOf(example));
    // The file uses CRLF line ends and the search text must match them. If it matched nothing,
    // replace would leave the text as it was without complaint; the check for the note in the
    // written file catches that.
    text.replace("[Areas]\r\n", "[Areas]\r\n// the author's note\r\nX-Own-Entry = kept\r\n");
    testsupport::writeBytes(h.skinOf(example), text);
    // What a save of the unchanged skin over its own file writes.
    const QString resaved = h.folder.file(u"resaved.gwy"_s);
    testsupport::writeBytes(resaved, text);
    CGlanceway skin;
    ASSERT_TRUE(skin.LoadFile(resaved).ok());
    ASSERT_TRUE(skin.SaveFile(resaved).ok());

    frmMain& w = h.start(h.skinOf(example));
    h.dialogs.chooseFile(example + u"copy.gwy"_s);
    w.toolClicked(Id::kSaveAs);
    const QByteArray written = testsupport::readBytes(example + u"copy.gwy"_s);
    EXPECT_TRUE(written.contains("// the author's note\r\nX-Own-Entry = kept\r\n"));
    // Compares whole files: Save As to a new name must give byte for byte what loading and saving
    // over the same file gives.
    EXPECT_EQ(written, testsupport::readBytes(resaved));
    EXPECT_EQ(testsupport::readBytes(h.skinOf(example)), text) << "the file read stays as it was";
}

// Cancel differs from No in this question: No saves without copying, while Cancel drops the whole
// command, so no file appears and the working folder stays.
TEST(EditorSaveAs, CancelInTheFolderQuestionSavesNothing) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    h.dialogs.chooseFile(h.folder.file(u"elsewhere.gwy"_s));
    h.prompter.queue(PromptAnswer::Cancel);
    w.toolClicked(Id::kSaveAs);
    EXPECT_FALSE(QFile::exists(h.folder.file(u"elsewhere.gwy"_s)));
    EXPECT_EQ(w.state().workingDirectory(), example);
}

TEST(EditorOpen, AMalformedSkinIsToldAndTheOpenSkinStays) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    const QString broken = h.folder.file(u"broken.gwy"_s);
    // An area needs four edges and Main has two. It stands on the fourth line of the file,
    // counting both section headings, and the message must give that number.
    testsupport::writeBytes(broken,
                            "[Bitmaps]\r\nNbrBackgroundAll = 0\r\n[Areas]\r\nMain = 1,2\r\n");
    h.dialogs.chooseFile(broken);
    w.toolClicked(Id::kOpen);

    ASSERT_EQ(h.prompter.shown().size(), 1);
    const QString text = h.prompter.shown()[0].text;
    EXPECT_TRUE(text.contains(u"broken.gwy"_s)) << text;
    EXPECT_TRUE(text.contains(u"Line 4"_s)) << text;
    // The broken file must be read completely before anything of the open skin is replaced. Title,
    // folder, skin and recent list are all checked, so a half-done switch would show.
    EXPECT_EQ(w.windowTitle(), u"aurora.gwy[*] - Glanceway Hueloom"_s);
    EXPECT_EQ(w.state().workingDirectory(), example);
    EXPECT_EQ(w.state().skin().SkinName(), u"Aurora"_s);
    EXPECT_EQ(w.recentFiles().entry(1), h.skinOf(example));
}

TEST(EditorOpen, OpenAsksFirstAndUsesTheDialogTexts) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start();
    w.toolClicked(Id::kNew);
    typeName(h, u"Unsaved"_s);
    // The order matters to the user: the question about unsaved changes comes first, and the
    // dialog opens only after it was answered. No gives up the typed name, which is why nothing
    // counts as changed at the end.
    h.prompter.queue(PromptAnswer::No);
    h.dialogs.chooseFile(h.skinOf(example));
    w.toolClicked(Id::kOpen);

    ASSERT_EQ(h.dialogs.fileRequests.size(), 1);
    const FileDialogRequest& r = h.dialogs.fileRequests[0];
    EXPECT_EQ(r.title, u"Open Glanceway Skin"_s);
    EXPECT_EQ(r.initDir, h.folder.path());
    EXPECT_EQ(w.state().skin().SkinName(), u"Aurora"_s);
    EXPECT_EQ(w.state().workingDirectory(), example);
    EXPECT_FALSE(w.state().DataChanged());
}

TEST(EditorOpen, CancelledDialogChangesNothing) {
    EditorHarness h;
    frmMain& w = h.start();
    h.dialogs.cancel();
    w.toolClicked(Id::kOpen);
    EXPECT_FALSE(h.skinShown());
    EXPECT_EQ(w.windowTitle(), u"Glanceway Hueloom"_s);
}

TEST(EditorHelp, ContentsAndWebPagesGoThroughTheLauncher) {
    EditorHarness h;
    frmMain& w = h.start();
    w.toolClicked(Id::kContents);
    w.toolClicked(Id::kVisitHueloomWebsite);
    w.toolClicked(Id::kVisitTallowickWebsite);
    // The help file is looked for in the program folder, which is the harness's temporary folder.
    // The launcher only records the requests, so no viewer or browser starts.
    EXPECT_EQ(h.help.helpFiles, QStringList{h.folder.file(u"Hueloom.hlp"_s)});
    ASSERT_EQ(h.help.webPages.size(), 2);
    EXPECT_EQ(h.help.webPages[0].path(), u"/hueloom/"_s);
    EXPECT_EQ(h.help.webPages[1].path(), u"/pocketpc/"_s);
}

TEST(EditorSave, WhatTheSaveCouldNotKeepIsTold) {
    EditorHarness h;
    const QString example = h.copyExample();
    // A second name for the skin file: after the save it keeps the old text.
    ASSERT_EQ(::link(QFile::encodeName(h.skinOf(example)).constData(),
                     QFile::encodeName(example + u"other-name.gwy"_s).constData()),
              0);
    frmMain& w = h.start(h.skinOf(example));
    typeName(h, u"Dawn"_s);
    w.toolClicked(Id::kSave);
    // This save worked but had a side effect the user should know of: the second name no longer
    // leads to the same file. So it is told as a warning, and the changed mark is still cleared.
    ASSERT_EQ(h.prompter.shown().size(), 1);
    EXPECT_EQ(h.prompter.shown()[0].icon, PromptIcon::Warning);
    EXPECT_FALSE(w.state().DataChanged()) << "the skin itself was saved";
}

TEST(EditorSaveAs, APictureThatCannotBeCopiedIsToldAndStillFound) {
    EditorHarness h;
    const QString example = h.copyExample();
    const QString target = h.folder.file(u"out/"_s);
    QDir().mkpath(target);
    // A picture larger than files may grow here, as on a nearly full disk.
    writePicture(example + u"huge.bmp"_s, QSize(400, 400));
    frmMain& w = h.start(h.skinOf(example));
    // Typed into the Email background box; Save As commits it first.
    h.find<QComboBox>(u"cboEmailBackground"_s)->setEditText(u"huge.bmp"_s);
    h.dialogs.chooseFile(target + u"copy.gwy"_s);
    h.prompter.queue(PromptAnswer::Yes);
    {
        // The limit is 204,800 bytes, which huge.bmp exceeds while the skin file and the other
        // pictures stay below it, so that one copy alone fails. The object lives only in this
        // block, so the limit ends with the command.
        const FileSizeLimit limit(200 * 1024);
        w.toolClicked(Id::kSaveAs);
    }
    // The question about copying comes first and the report on the failed picture second.
    ASSERT_EQ(h.prompter.shown().size(), 2);
    EXPECT_TRUE(h.prompter.shown()[1].text.contains(u"huge.bmp"_s)) << h.prompter.shown()[1].text;
    EXPECT_FALSE(QFile::exists(target + u"huge.bmp"_s));
    EXPECT_TRUE(QFile::exists(target + u"aurora_agenda.bmp"_s)) << "the others were copied";
    // The skin names the picture where it is, so it is still found.
    EXPECT_EQ(read(target + u"copy.gwy"_s).BackgroundEmail(), example + u"huge.bmp"_s);
    // One picture that could not be copied does not undo the Save As: the window goes on working
    // in the new folder.
    EXPECT_EQ(w.state().workingDirectory(), target);
}
