// The shared background list of the Bitmaps panel and the Add Background
// dialog.
#include "controls/preview_widget.h"
#include "editor/add_background_dialog.h"
#include "editor/editor_texts.h"
#include "editor/tool_ids.h"
#include "picture_window.h"
#include "preview/scene_renderer.h"
#include "preview/skin_image_reader.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// An editor window opened on a skin with pictures, plus shortcuts to the background list. The
// tests compare three things through it: the names listed, the picture the preview holds and the
// picture in a file.
struct ListWindow : PictureWindow {
    QListWidget* list = find<QListWidget>("lstBackgrounds");
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    QStringList entries() const {
        QStringList e;
        for (int i = 0; i < list->count(); ++i)
            e << list->item(i)->text();
        return e;
    }
    // This is the image the preview's scene holds, before anything is drawn over it.
    QImage picture() const { return w.preview().scene().background; }
    // The format is fixed because QImage equality compares the format as well as the pixels.
    QImage pictureOf(const QString& name) const {
        return SkinImageReader::read(file(name), QImage::Format_ARGB32_Premultiplied);
    }

    // Clicks Add and runs `steps` on the dialog once it shows; the dialog is
    // cancelled if the steps leave it open.
    void add(const std::function<void(frmAddBackground&)>& steps) {
        // Set only when the right dialog was found, so steps that never ran cannot pass unnoticed.
        bool ran = false;
        // The click below does not return while the modal dialog is open. The steps are therefore
        // queued first and run from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmAddBackground*>(QApplication::activeModalWidget());
            if (d == nullptr)
                return;
            ran = true;
            steps(*d);
            // Without this, steps that leave the dialog open would keep the click below from ever
            // returning.
            if (d->isVisible())
                d->reject();
        });
        button("cmdBackAdd")->click();
        EXPECT_TRUE(ran) << "the dialog did not open";
    }
};

// Replaces the box's whole text through key events, as a user would. An empty text has no keys to
// send, so Backspace deletes the selection instead.
void typeName(frmAddBackground& d, const QString& text) {
    d.cboBackground->setFocus();
    d.cboBackground->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(d.cboBackground, Qt::Key_Backspace);
    else
        QTest::keyClicks(d.cboBackground, text);
}

} // namespace

TEST(BackgroundList, AClickShowsThePictureAndSetsTheMoveButtons) {
    ListWindow l;
    ASSERT_EQ(l.entries(),
              QStringList({u"shared_dawn.bmp"_s, u"shared_dusk.jpg"_s, u"shared_night.gif"_s}));
    struct Case {
        int row;
        bool up;
        bool down;
    };
    // The middle entry can move both ways, the last only up and the first only down. Row 0 comes
    // last because it is selected from the start, and because the check after the loop expects its
    // picture to be still shown.
    for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{0, false, true}}) {
        l.list->setCurrentRow(c.row);
        EXPECT_EQ(l.picture(), l.pictureOf(l.list->item(c.row)->text())) << c.row;
        EXPECT_EQ(l.button("cmdMoveUp")->isEnabled(), c.up) << c.row;
        EXPECT_EQ(l.button("cmdMoveDown")->isEnabled(), c.down) << c.row;
    }
    EXPECT_FALSE(l.w.state().DataChanged()) << "looking changes nothing";

    // An entry whose file has gone keeps the picture shown before.
    ASSERT_TRUE(QFile::remove(l.file(u"shared_night.gif"_s)));
    // The row changes to the missing file, but the picture must remain that of row 0, the last one
    // shown.
    l.list->setCurrentRow(2);
    EXPECT_EQ(l.picture(), l.pictureOf(u"shared_dawn.bmp"_s));
}

TEST(BackgroundList, ThePreviewShowsTheViewAsTheDeviceDoes) {
    ListWindow l;
    // The device's own picture of Agenda, not the first shared one.
    const auto showsOwn = [&](const char* after) {
        EXPECT_EQ(l.picture(), l.pictureOf(u"aurora_agenda.bmp"_s)) << after;
        // On screen: a corner of the surface that nothing is drawn over.
        const QImage frame = l.find<PreviewWidget>("picSkin")->frame();
        // The surface starts kSurfaceTop rows down in the frame, so row 267 of the picture lies at
        // kSurfaceTop + 267 there. Column 1 is the same in both.
        EXPECT_EQ(frame.pixel(1, SceneRenderer::kSurfaceTop + 267),
                  l.pictureOf(u"aurora_agenda.bmp"_s).pixel(1, 267))
            << after;
        EXPECT_EQ(l.list->currentRow(), 0) << "the first entry stays selected, " << after;
    };
    // The frame check proves something only if the two pictures differ at that point; otherwise
    // the wrong picture would pass too.
    ASSERT_NE(l.pictureOf(u"aurora_agenda.bmp"_s).pixel(1, 267),
              l.pictureOf(u"shared_dawn.bmp"_s).pixel(1, 267));
    showsOwn("opened");

    // The file name is queued before the command, because the file dialog takes its answer while
    // the command runs.
    l.h.dialogs.chooseFile(l.folder + u"copy.gwy"_s);
    l.w.toolClicked(ToolIds::kSaveAs);
    showsOwn("after Save As");

    l.h.dialogs.chooseFile(l.h.skinOf(l.folder));
    l.w.toolClicked(ToolIds::kOpen);
    showsOwn("opened again");

    // Adding a shared entry must not replace the view's own picture in the preview, although the
    // list has changed.
    l.add([&](frmAddBackground& d) {
        typeName(d, u"shared_dusk.jpg"_s);
        d.cmdOK->click();
    });
    ASSERT_EQ(l.entries().size(), 4);
    EXPECT_EQ(l.picture(), l.pictureOf(u"aurora_agenda.bmp"_s)) << "after Add Background";

    // A view without a picture of its own shows the shared entry standing
    // for it, also after loading; the load still selects the first entry.
    l.w.preview().ShowView(View::Tasks);
    // The entry just added is an unsaved change, so Open asks about it first; No lets the load go
    // on without saving.
    l.h.prompter.queue(PromptAnswer::No);
    l.h.dialogs.chooseFile(l.h.skinOf(l.folder));
    l.w.toolClicked(ToolIds::kOpen);
    // Tasks is the third view, so the third shared entry stands for it, while the list selects row
    // 0. Selection and shown picture are separate here.
    EXPECT_EQ(l.picture(), l.pictureOf(u"shared_night.gif"_s));
    EXPECT_EQ(l.list->currentRow(), 0);
}

// Clicking the entry that is already selected changes no row, so the panel has to answer the click
// itself. Real mouse events are used because setCurrentRow(0) would do nothing here.
TEST(BackgroundList, AClickOnTheSelectedEntryShowsIt) {
    ListWindow l;
    ASSERT_EQ(l.list->currentRow(), 0);
    ASSERT_EQ(l.picture(), l.pictureOf(u"aurora_agenda.bmp"_s));
    const QRect first = l.list->visualItemRect(l.list->item(0));
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // the viewport's coordinates.
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(l.picture(), l.pictureOf(u"shared_dawn.bmp"_s));
    // Back on the view's own picture, the same click shows it again.
    l.find<QToolButton>("cmdViewAgenda")->click();
    ASSERT_EQ(l.picture(), l.pictureOf(u"aurora_agenda.bmp"_s));
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(l.picture(), l.pictureOf(u"shared_dawn.bmp"_s));
    // A click on another entry shows that one.
    const QRect second = l.list->visualItemRect(l.list->item(1));
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(l.list->currentRow(), 1);
    EXPECT_EQ(l.picture(), l.pictureOf(u"shared_dusk.jpg"_s));
    EXPECT_FALSE(l.w.state().DataChanged());
}

// Names are matched without regard to case: removing shared_dawn.bmp also takes Shared_Dawn.BMP,
// so five entries become three. Other names that occur twice keep both their entries.
TEST(BackgroundList, RemoveTakesEveryEntryOfThatName) {
    ListWindow l;
    // These two go straight into the skin, behind the panel's back; saving and opening again
    // brings them into the list.
    ASSERT_TRUE(l.skin().AddBackground(u"Shared_Dawn.BMP"_s).ok());
    ASSERT_TRUE(l.skin().AddBackground(u"shared_night.gif"_s).ok());
    l.w.toolClicked(ToolIds::kSave);
    l.h.dialogs.chooseFile(l.h.skinOf(l.folder));
    l.w.toolClicked(ToolIds::kOpen);
    ASSERT_EQ(l.entries().size(), 5);
    // The Email view has no picture of its own: the second entry stands for it.
    l.w.preview().ShowView(View::Email);

    l.list->setCurrentRow(0);
    l.button("cmdBackRemove")->click();
    EXPECT_EQ(l.entries(),
              QStringList({u"shared_dusk.jpg"_s, u"shared_night.gif"_s, u"shared_night.gif"_s}));
    EXPECT_EQ(l.list->currentRow(), 0) << "the first entry is selected";
    // Before the removal shared_dusk.jpg was second. Now the first shared_night.gif is, so the
    // preview has to follow the new order even though row 0 is selected.
    EXPECT_EQ(l.picture(), l.pictureOf(u"shared_night.gif"_s)) << "the second one is Email's";
    EXPECT_TRUE(l.w.state().DataChanged());
    // Calling saved() also clears the changed mark: it is set just before this and must be clear
    // after the empty Remove below.
    EXPECT_EQ(l.saved().Backgrounds(),
              QStringList({u"shared_dusk.jpg"_s, u"shared_night.gif"_s, u"shared_night.gif"_s}));

    // Nothing selected: Remove does nothing, and nothing can move.
    l.list->clearSelection();
    // In Qt, clearSelection leaves the current row where it was, so the buttons must go by the
    // selection and not by that row.
    EXPECT_FALSE(l.button("cmdMoveDown")->isEnabled());
    l.button("cmdBackRemove")->click();
    EXPECT_EQ(l.entries().size(), 3);
    EXPECT_FALSE(l.w.state().DataChanged());

    // Removing the last entries leaves the preview without a picture.
    for (int i = 0; i < 2; ++i) {
        // Two rounds empty three entries: the first takes shared_dusk.jpg, the second takes both
        // entries of shared_night.gif at once.
        l.list->setCurrentRow(0);
        l.button("cmdBackRemove")->click();
    }
    EXPECT_TRUE(l.entries().isEmpty());
    EXPECT_TRUE(l.picture().isNull());
    EXPECT_TRUE(l.saved().Backgrounds().isEmpty());
}

// Follows one entry, shared_dawn.bmp, down to the end and back up. The selection has to travel
// with it, so that repeated clicks keep moving the same entry.
TEST(BackgroundList, MovesReorderTheSkinWithinTheListsEnds) {
    ListWindow l;
    l.list->setCurrentRow(0);
    EXPECT_FALSE(l.button("cmdMoveUp")->isEnabled());
    l.button("cmdMoveDown")->click();
    EXPECT_EQ(l.entries(),
              QStringList({u"shared_dusk.jpg"_s, u"shared_dawn.bmp"_s, u"shared_night.gif"_s}));
    // The list and the skin are two copies of one order; a move has to change both alike.
    EXPECT_EQ(l.skin().Backgrounds(), l.entries());
    EXPECT_EQ(l.list->currentRow(), 1);
    EXPECT_EQ(l.picture(), l.pictureOf(u"aurora_agenda.bmp"_s)) << "Agenda's own picture stays";
    EXPECT_TRUE(l.w.state().DataChanged());

    l.button("cmdMoveDown")->click();
    EXPECT_EQ(l.list->currentRow(), 2);
    EXPECT_FALSE(l.button("cmdMoveDown")->isEnabled()) << "the last entry cannot go down";
    // A click on a disabled button does nothing, so the row stays at 2.
    l.button("cmdMoveDown")->click();
    EXPECT_EQ(l.list->currentRow(), 2);
    // After two moves down the order was dusk, night, dawn; one move up gives dusk, dawn, night.
    l.button("cmdMoveUp")->click();
    EXPECT_EQ(l.entries(),
              QStringList({u"shared_dusk.jpg"_s, u"shared_dawn.bmp"_s, u"shared_night.gif"_s}));
    l.list->setCurrentRow(0);
    // The same limit at the top: row 0 has nowhere to go, and the first entry stays first.
    l.button("cmdMoveUp")->click();
    EXPECT_EQ(l.entries().first(), u"shared_dusk.jpg"_s);
    // The order is the skin's: it is saved, and the first entry stands for
    // Agenda's view, the second for Email's.
    EXPECT_EQ(l.saved().Backgrounds(),
              QStringList({u"shared_dusk.jpg"_s, u"shared_dawn.bmp"_s, u"shared_night.gif"_s}));
}

// Pins the dialog's captions, tips and starting state. OK begins disabled because no background
// has been named yet.
TEST(AddBackground, TheDialog) {
    ListWindow l;
    l.add([&](frmAddBackground& d) {
        EXPECT_EQ(d.objectName(), u"frmAddBackground"_s);
        EXPECT_EQ(d.windowTitle(), u"Add Background"_s);
        EXPECT_TRUE(d.isModal());
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);
        // Only lower bounds, so the layout may grow with fonts and styles, while the picture box
        // below has a fixed size.
        EXPECT_GE(d.width(), 282);
        EXPECT_GE(d.height(), 356);
        EXPECT_EQ(d.picSkin->size(), QSize(240, 269));
        EXPECT_EQ(d.cmdImport->text(), u"..."_s);
        EXPECT_EQ(d.cmdImport->toolTip(), u"Open a background"_s);
        EXPECT_EQ(d.cmdImport2->toolTip(), u"Import a background"_s);
        EXPECT_EQ(d.cmdOK->text(), u"&OK"_s);
        EXPECT_TRUE(d.cmdOK->isDefault());
        EXPECT_FALSE(d.cmdOK->isEnabled());
        EXPECT_EQ(d.cmdCancel->text(), u"Cancel"_s);
        // The drop-down lists the folder's pictures, with no "[Default]".
        d.cboBackground->showPopup();
        EXPECT_EQ(d.cboBackground->count(), 7);
        EXPECT_EQ(d.cboBackground->itemText(0), u"aurora_agenda.bmp"_s);
        d.cboBackground->hidePopup();
        d.cmdCancel->click();
    });
    EXPECT_EQ(l.entries().size(), 3);
    EXPECT_FALSE(l.w.state().DataChanged()) << "a Cancel changes nothing";
}

// The space in the chosen name becomes an underscore on the way in: "new sky.bmp" is stored and
// listed as new_sky.bmp, while the box shows the name as chosen until OK.
TEST(AddBackground, ImportCopiesIntoTheSkinFolderAndAddsTheBareName) {
    ListWindow l;
    const QString chosen = writePicture(l.elsewhere.file(u"new sky.bmp"_s), QSize(120, 60));
    l.add([&](frmAddBackground& d) {
        l.h.dialogs.chooseFile(chosen);
        d.cmdImport2->click();
        EXPECT_EQ(l.h.dialogs.fileRequests.last().title, u"Import Background"_s);
        EXPECT_EQ(l.h.dialogs.fileRequests.last().initDir, l.folder);
        EXPECT_EQ(d.cboBackground->currentText(), u"new sky.bmp"_s);
        EXPECT_EQ(d.picSkin->pixmap().size(), QSize(120, 60)) << "shown at its own size";
        EXPECT_TRUE(d.cmdOK->isEnabled());
        // autoCopy marks that a chosen import still has to be copied. It is on while the dialog
        // waits and must be off again once the dialog has closed.
        EXPECT_TRUE(l.w.state().autoCopy());
        d.cmdOK->click();
    });
    EXPECT_FALSE(l.w.state().autoCopy());
    // The copy is compared byte for byte, so the picture must not be decoded and written anew.
    EXPECT_EQ(readBytes(l.file(u"new_sky.bmp"_s)), readBytes(chosen));
    EXPECT_EQ(l.entries().last(), u"new_sky.bmp"_s);
    EXPECT_EQ(l.list->currentRow(), 3) << "the added entry is selected";
    EXPECT_EQ(l.picture(), l.pictureOf(u"aurora_agenda.bmp"_s)) << "Agenda keeps its own picture";
    EXPECT_TRUE(l.w.state().DataChanged());
    EXPECT_EQ(l.saved().Backgrounds().last(), u"new_sky.bmp"_s);
}

// The counterpart of the import: the picture stays where it is and the entry names it by its full
// path. The folder's file list, taken before and after, shows that nothing was copied.
TEST(AddBackground, OpenAddsTheFullPath) {
    ListWindow l;
    const QString chosen = writePicture(l.elsewhere.file(u"far.bmp"_s), QSize(30, 30));
    const QStringList before = filesIn(l.folder);
    l.add([&](frmAddBackground& d) {
        l.h.dialogs.chooseFile(chosen);
        d.cmdImport->click();
        EXPECT_EQ(d.cboBackground->currentText(), chosen);
        EXPECT_FALSE(l.w.state().autoCopy());
        d.cmdOK->click();
    });
    EXPECT_EQ(l.entries().last(), chosen);
    EXPECT_EQ(filesIn(l.folder), before);
    EXPECT_EQ(l.saved().Backgrounds().last(), chosen);
}

// Each change of the text is looked up at once, so OK and the small picture go on and off
// together: unknown name off, known name on, empty box off.
TEST(AddBackground, ATypedNameIsLookedUpBeforeOKCanBeUsed) {
    ListWindow l;
    l.add([&](frmAddBackground& d) {
        typeName(d, u"nothing.bmp"_s);
        EXPECT_FALSE(d.cmdOK->isEnabled());
        EXPECT_TRUE(d.picSkin->pixmap().isNull());
        typeName(d, u"LAUNCH_GRID.BMP"_s);
        EXPECT_TRUE(d.cmdOK->isEnabled()) << "found without regard to case";
        EXPECT_FALSE(d.picSkin->pixmap().isNull());
        typeName(d, QString());
        EXPECT_FALSE(d.cmdOK->isEnabled());
        EXPECT_TRUE(d.picSkin->pixmap().isNull());
        typeName(d, u"launch_grid.bmp"_s);
        // Enter in the box is OK.
        QTest::keyClick(d.cboBackground, Qt::Key_Return);
    });
    // The entry carries the name as last typed, in lower case.
    EXPECT_EQ(l.entries().last(), u"launch_grid.bmp"_s);
    EXPECT_EQ(l.entries().size(), 4);
}

// The folder of the last import outlives the dialog and is used to look up bare names. The four
// Adds below share that state, so their order matters.
TEST(AddBackground, TheImportFolderIsKeptFromOneAddToTheNext) {
    ListWindow l;
    writePicture(l.elsewhere.file(u"one.bmp"_s), QSize(10, 10));
    writePicture(l.elsewhere.file(u"two.bmp"_s), QSize(10, 10));
    l.add([&](frmAddBackground& d) {
        l.h.dialogs.chooseFile(l.elsewhere.file(u"one.bmp"_s));
        d.cmdImport2->click();
        d.cmdOK->click();
    });
    ASSERT_EQ(l.entries().last(), u"one.bmp"_s);

    // A bare name is looked for where the last import came from; without an
    // import in this Add, it is named there.
    l.add([&](frmAddBackground& d) {
        typeName(d, u"two.bmp"_s);
        // two.bmp exists only in the other folder, so OK can be enabled only through the
        // remembered one.
        EXPECT_TRUE(d.cmdOK->isEnabled());
        d.cmdOK->click();
    });
    // No import was made in this Add, so the entry is the full path and no copy appears in the
    // skin's folder.
    EXPECT_EQ(l.entries().last(), l.elsewhere.file(u"two.bmp"_s));
    EXPECT_FALSE(QFile::exists(l.file(u"two.bmp"_s)));

    // The open button ends that.
    l.add([&](frmAddBackground& d) {
        // Choosing with the open button drops the remembered folder, so the same bare name is no
        // longer found.
        l.h.dialogs.chooseFile(l.file(u"shared_dusk.jpg"_s));
        d.cmdImport->click();
        typeName(d, u"two.bmp"_s);
        EXPECT_FALSE(d.cmdOK->isEnabled());
        d.cmdCancel->click();
    });
    // The Add before this was cancelled, yet the folder stays forgotten: Cancel does not bring it
    // back.
    l.add([&](frmAddBackground& d) {
        typeName(d, u"two.bmp"_s);
        EXPECT_FALSE(d.cmdOK->isEnabled());
        d.cmdCancel->click();
    });
    // After a Cancel the entry added last is selected again.
    EXPECT_EQ(l.list->currentItem()->text(), l.elsewhere.file(u"two.bmp"_s));
}

// One import runs three times against a name already taken in the skin's folder: Yes with a
// failing copy, then No, then Yes with room. The entry count goes 3, 4, 5.
TEST(AddBackground, ReplaceFileAndAFailedCopy) {
    ListWindow l;
    const QByteArray old = readBytes(l.file(u"shared_dawn.bmp"_s));
    const QString big = writePicture(l.elsewhere.file(u"shared_dawn.bmp"_s), QSize(400, 400));
    // Both files are called shared_dawn.bmp, so each run leads to the question whether to replace
    // the file.
    const auto importIt = [&](frmAddBackground& d) {
        l.h.dialogs.chooseFile(big);
        d.cmdImport2->click();
        d.cmdOK->click();
    };

    l.h.prompter.queue(PromptAnswer::Yes);
    {
        // Caps file size at 64 * 1024 = 65536 bytes so that the copy fails. The inner block ends
        // the cap before the later runs, which need to write.
        const FileSizeLimit full(64 * 1024);
        l.add(importIt);
    }
    // The old picture must survive a copy that failed after Yes, so it may not be lost before the
    // new one is complete.
    EXPECT_EQ(readBytes(l.file(u"shared_dawn.bmp"_s)), old) << "the old picture stays";
    EXPECT_EQ(l.entries().size(), 3) << "nothing is added";
    EXPECT_FALSE(l.w.state().DataChanged());
    // Exactly two messages: the question first, then the report that the picture was not taken.
    ASSERT_EQ(l.h.prompter.shown().size(), 2);
    EXPECT_EQ(l.h.prompter.shown()[0].text, EditorTexts::kReplaceFile);
    EXPECT_EQ(l.h.prompter.shown()[1].title, EditorTexts::kImageNotTakenTitle);

    // No: the picture already there is used.
    l.h.prompter.queue(PromptAnswer::No);
    l.add(importIt);
    EXPECT_EQ(readBytes(l.file(u"shared_dawn.bmp"_s)), old);
    EXPECT_EQ(l.entries().last(), u"shared_dawn.bmp"_s);
    // The name is now listed twice; adding does not refuse a duplicate.
    EXPECT_EQ(l.entries().size(), 4);

    // Yes with room on the disk replaces it.
    l.h.prompter.queue(PromptAnswer::Yes);
    l.add(importIt);
    EXPECT_EQ(readBytes(l.file(u"shared_dawn.bmp"_s)), readBytes(big));
    EXPECT_EQ(l.entries().size(), 5);
    // Every question was one the test had an answer queued for.
    EXPECT_TRUE(l.h.prompter.unexpected().isEmpty());
}

TEST(AddBackground, AFileThatIsNoPictureShowsNothing) {
    ListWindow l;
    // The file has the two letters a bitmap starts with but no header or pixels, so a check of the
    // name or first bytes alone would accept it.
    writeBytes(l.elsewhere.file(u"broken.bmp"_s), "BM but nothing more");
    l.add([&](frmAddBackground& d) {
        l.h.dialogs.chooseFile(l.elsewhere.file(u"broken.bmp"_s));
        d.cmdImport2->click();
        EXPECT_TRUE(d.picSkin->pixmap().isNull());
        EXPECT_FALSE(d.cmdOK->isEnabled());
        // A failed ASSERT leaves only this lambda, before the Cancel click; add() then closes the
        // dialog itself.
        ASSERT_EQ(l.h.prompter.shown().size(), 1);
        EXPECT_TRUE(l.h.prompter.shown()[0].text.startsWith(u"Hueloom cannot read "_s));
        d.cmdCancel->click();
    });
    EXPECT_EQ(l.entries().size(), 3);
    EXPECT_FALSE(QFile::exists(l.file(u"broken.bmp"_s)));
}

// The corrected form of "open sky.bmp" is open_sky.bmp, which does not exist yet, so the editor
// asks before renaming. The file is opened in place, so the rename happens in its own folder.
TEST(AddBackground, ACorrectedNameWithNoFileIsOfferedAsARename) {
    ListWindow l;
    const QString chosen = writePicture(l.elsewhere.file(u"open sky.bmp"_s), QSize(10, 10));
    l.h.prompter.queue(PromptAnswer::No);
    l.add([&](frmAddBackground& d) {
        l.h.dialogs.chooseFile(chosen);
        d.cmdImport->click();
        d.cmdOK->click();
    });
    // The entry is refused along with the rename; the uncorrected name is not added instead.
    EXPECT_EQ(l.entries().size(), 3) << "No adds nothing";
    EXPECT_TRUE(QFile::exists(chosen));

    l.h.prompter.queue(PromptAnswer::Yes);
    l.add([&](frmAddBackground& d) {
        l.h.dialogs.chooseFile(chosen);
        d.cmdImport->click();
        d.cmdOK->click();
    });
    // After Yes the entry is the full path with the corrected name, and a file of that name must
    // be there for it.
    EXPECT_EQ(l.entries().last(), l.elsewhere.file(u"open_sky.bmp"_s));
    EXPECT_TRUE(QFile::exists(l.elsewhere.file(u"open_sky.bmp"_s)));
    EXPECT_EQ(l.h.prompter.shown().size(), 2);
    EXPECT_EQ(l.h.prompter.shown()[1].title, u"Invalid File Name"_s);
}
