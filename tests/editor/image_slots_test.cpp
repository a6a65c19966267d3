// The nine picture slots of the Bitmaps and Toolbars panels: open and import,
// typed and picked names, the drop-down, and measuring strips.
#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "editor/editor_texts.h"
#include "picture_window.h"
#include "platform/file_filter.h"

#include <cstring>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// One picture slot as the tests reach it: the object names of its box and its two buttons, and the
// title expected on the dialog of each button. The names must match those of the window exactly,
// since find looks controls up by them.
struct Slot {
    const char* box;
    const char* open;
    const char* import;
    const char* openTitle;
    const char* importTitle;
};

// The names are written out because they follow no single pattern: most open buttons end in
// "Background", but the Launcher's is cmdBackgroundLaunch.
const Slot kBackgrounds[] = {
    {"cboAgendaBackground", "cmdAgendaBackground", "cmdImportAgenda", "Open Agenda Background",
     "Import Agenda Background"},
    {"cboEmailBackground", "cmdEmailBackground", "cmdImportEmail", "Open Email Background",
     "Import Email Background"},
    {"cboTasksBackground", "cmdTasksBackground", "cmdImportTasks", "Open Tasks Background",
     "Import Tasks Background"},
    {"cboLauncherBackground", "cmdBackgroundLaunch", "cmdImportLauncher",
     "Open Launcher Background", "Import Launcher Background"},
    {"cboMyGlanceBackground", "cmdMyGlanceBackground", "cmdImportMyGlance",
     "Open My Glance Background", "Import My Glance Background"},
};

// Unlike the backgrounds, a strip slot shows the same title for both of its buttons, so the two
// title columns are equal here.
const Slot kStrips[] = {
    {"cboImagesToolbar", "cmdImagesToolbar", "cmdImportToolbar", "Import Toolbar Background",
     "Import Toolbar Background"},
    {"cboImagesSecondBar", "cmdImagesSecondBar", "cmdImportSecondBar",
     "Import Second Toolbar Background", "Import Second Toolbar Background"},
    {"cboImagesPOOM", "cmdImagesPOOM", "cmdImportPOOM", "Import POOM Toolbar Background",
     "Import POOM Toolbar Background"},
    {"cboImagesPageSelect", "cmdImagesPageSelect", "cmdImportPageSelect",
     "Import Page Select Toolbar Background", "Import Page Select Toolbar Background"},
};

// The four edges as the rectangle editor shows them, in the order left, top, right, bottom, such
// as "1,1,131,21". It reads the boxes and not the skin, so a test can tell when the editor was not
// refreshed after the skin changed.
QString edges(frmMain& w, const char* editor) {
    const ucRect* r = w.rectEditor(QString::fromLatin1(editor));
    QStringList e;
    for (RectEdge edge : {RectEdge::Left, RectEdge::Top, RectEdge::Right, RectEdge::Bottom})
        e << r->box(edge)->text();
    return e.join(u',');
}

} // namespace

// Clicks all eighteen buttons, open and import for each of nine slots, and cancels every dialog.
// Backgrounds accept three picture types, strips only bitmaps.
TEST(ImageSlots, DialogsOfTheOpenAndImportButtons) {
    PictureWindow p;
    const QStringList pictures = qtNameFilters(u"Images (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp"_s);
    const QStringList strips = qtNameFilters(u"Toolbar Images (*.bmp)|*.bmp"_s);
    const auto check = [&](const Slot& s, const char* button, const char* title,
                           const QStringList& filters) {
        SCOPED_TRACE(button);
        const QString before = p.text(s.box);
        // The answer is queued before the click, because the dialog runs and returns inside it.
        p.h.dialogs.cancel();
        p.find<QToolButton>(button)->click();
        ASSERT_FALSE(p.h.dialogs.fileRequests.isEmpty());
        // Requests pile up over all the clicks of this test, so the last one belongs to the button
        // just clicked.
        const FileDialogRequest& r = p.h.dialogs.fileRequests.last();
        EXPECT_EQ(r.title, QString::fromLatin1(title));
        EXPECT_EQ(r.nameFilters, filters);
        EXPECT_EQ(r.defaultExt, u"jpg"_s);
        EXPECT_EQ(r.initDir, p.folder);
        EXPECT_EQ(r.mode, FileDialogRequest::Mode::Open);
        // A cancel changes nothing and leaves copying off.
        EXPECT_FALSE(p.w.state().autoCopy());
        EXPECT_FALSE(p.w.state().DataChanged());
        EXPECT_EQ(p.text(s.box), before);
    };
    for (const Slot& s : kBackgrounds) {
        check(s, s.open, s.openTitle, pictures);
        check(s, s.import, s.importTitle, pictures);
    }
    // The strip slots are on another panel than the backgrounds, so its tab is brought up before
    // their buttons are clicked.
    p.find<LightTab>("LightTab1")->SetActiveTab(1);
    for (const Slot& s : kStrips) {
        check(s, s.open, s.openTitle, strips);
        check(s, s.import, s.importTitle, strips);
    }
}

TEST(ImageSlots, TooltipsOfTheButtons) {
    PictureWindow p;
    const auto tip = [&](const char* name) { return p.find<QToolButton>(name)->toolTip(); };
    EXPECT_EQ(tip("cmdBackgroundLaunch"), u"Open a Launcher background"_s);
    EXPECT_EQ(tip("cmdImportLauncher"), u"Import a Launcher background"_s);
    EXPECT_EQ(tip("cmdImagesSecondBar"), u"Open a Second toolbar image"_s);
    EXPECT_EQ(tip("cmdImportPageSelect"), u"Import Page Select image"_s);
    EXPECT_EQ(p.find<QToolButton>("cmdImagesPOOM")->text(), u"..."_s);
    EXPECT_FALSE(p.find<QToolButton>("cmdImportPOOM")->icon().isNull());
}

// Import copies the chosen picture into the skin's folder and stores the bare name of the copy.
// The blank in "my sky.bmp" becomes an underscore, so the copy is "my_sky.bmp" while the original
// keeps its name.
TEST(ImageSlots, ImportFromElsewhereCopiesUnderANameTheDeviceReads) {
    PictureWindow p;
    const QString chosen = writePicture(p.elsewhere.file(u"my sky.bmp"_s), QSize(240, 269));
    p.h.dialogs.chooseFile(chosen);
    p.find<QToolButton>("cmdImportTasks")->click();

    EXPECT_EQ(p.text("cboTasksBackground"), u"my_sky.bmp"_s);
    EXPECT_EQ(p.skin().BackgroundTasks(), u"my_sky.bmp"_s);
    EXPECT_EQ(readBytes(p.file(u"my_sky.bmp"_s)), readBytes(chosen));
    EXPECT_TRUE(QFile::exists(chosen)) << "the original stays where it was";
    // Copying applies to the one import and must be off again afterwards; otherwise the next
    // picture chosen with an open button would be copied too.
    EXPECT_FALSE(p.w.state().autoCopy());
    EXPECT_TRUE(p.w.state().DataChanged());
    EXPECT_EQ(p.w.preview().miCurrentView(), View::Tasks) << "the slot's view is shown";
    // The size is that of the picture written above, so the preview has loaded the picture and not
    // just changed its view.
    EXPECT_EQ(p.w.preview().scene().background.size(), QSize(240, 269));
    EXPECT_TRUE(p.h.prompter.shown().isEmpty());
    EXPECT_EQ(p.saved().BackgroundTasks(), u"my_sky.bmp"_s);
}

// The counterpart of the import: an open button leaves a picture from another folder where it is,
// and the slot names it by its full path, since a bare name would be looked for in the skin's
// folder.
TEST(ImageSlots, OpenFromElsewhereStoresTheFullPath) {
    PictureWindow p;
    const QString chosen = writePicture(p.elsewhere.file(u"far.bmp"_s), QSize(20, 20));
    const QStringList before = filesIn(p.folder);
    p.h.dialogs.chooseFile(chosen);
    p.find<QToolButton>("cmdEmailBackground")->click();
    EXPECT_EQ(p.text("cboEmailBackground"), chosen);
    EXPECT_EQ(p.skin().BackgroundEmail(), chosen);
    EXPECT_EQ(filesIn(p.folder), before) << "nothing is copied";
    EXPECT_EQ(p.w.preview().miCurrentView(), View::Email);
    EXPECT_EQ(p.saved().BackgroundEmail(), chosen);
}

// Pictures/ and pictures/ are two folders here: a picture of the one is
// never taken for a picture of the other.
TEST(ImageSlots, AFolderNamedLikeTheSkinsInAnotherCaseIsAnotherFolder) {
    PictureWindow p;
    // The next line cuts the seven characters of "aurora/" off the path to reach the parent
    // folder. With any other ending it would build a wrong path, so the test stops here.
    ASSERT_TRUE(p.folder.endsWith(u"/aurora/"_s));
    const QString other = p.folder.chopped(7) + u"Aurora/"_s;
    ASSERT_TRUE(QDir().mkpath(other));
    const QString chosen = writePicture(other + u"t2.bmp"_s, QSize(240, 269), QColor(1, 2, 3));

    p.h.dialogs.chooseFile(chosen);
    p.find<QToolButton>("cmdImportTasks")->click();
    EXPECT_EQ(p.skin().BackgroundTasks(), u"t2.bmp"_s);
    EXPECT_EQ(readBytes(p.file(u"t2.bmp"_s)), readBytes(chosen)) << "imported: copied";

    p.h.dialogs.chooseFile(chosen);
    p.find<QToolButton>("cmdEmailBackground")->click();
    EXPECT_EQ(p.skin().BackgroundEmail(), chosen) << "opened: named where it is";
    EXPECT_EQ(p.saved().BackgroundEmail(), chosen);
    EXPECT_TRUE(p.h.prompter.shown().isEmpty());
}

TEST(ImageSlots, APictureOfTheSkinFolderIsNamedBareAndNotCopied) {
    PictureWindow p;
    const QStringList before = filesIn(p.folder);
    for (const char* button : {"cmdMyGlanceBackground", "cmdImportMyGlance"}) {
        SCOPED_TRACE(button);
        // Empties the slot before each button, so that the second round cannot pass on the name
        // the first one stored.
        p.skin().SetBackgroundMyGlance(QString());
        p.h.dialogs.chooseFile(p.file(u"shared_dusk.jpg"_s));
        p.find<QToolButton>(button)->click();
        EXPECT_EQ(p.skin().BackgroundMyGlance(), u"shared_dusk.jpg"_s);
        EXPECT_EQ(p.text("cboMyGlanceBackground"), u"shared_dusk.jpg"_s);
        EXPECT_EQ(filesIn(p.folder), before);
    }
    EXPECT_TRUE(p.h.prompter.shown().isEmpty());
}

// The chosen picture has the same name as one in the skin's folder, and the user agrees to replace
// it. The copy then fails, and the old picture must still be there with all its bytes, so it may
// not be given up before the new one is complete.
TEST(ImageSlots, AFailedImportLeavesTheSlotTheSkinAndThePicture) {
    PictureWindow p;
    const QByteArray old = readBytes(p.file(u"shared_dawn.bmp"_s));
    const QString big = writePicture(p.elsewhere.file(u"shared_dawn.bmp"_s), QSize(400, 400));
    p.h.dialogs.chooseFile(big);
    p.h.prompter.queue(PromptAnswer::Yes); // Replace File?
    {
        // The limit is 65,536 bytes. A picture of 400 by 400 has 160,000 pixels and is larger than
        // that even at one byte a pixel.
        const FileSizeLimit full(64 * 1024);
        p.find<QToolButton>("cmdImportTasks")->click();
    }
    EXPECT_EQ(p.text("cboTasksBackground"), QString());
    EXPECT_EQ(p.skin().BackgroundTasks(), QString());
    EXPECT_FALSE(p.w.state().DataChanged());
    EXPECT_FALSE(p.w.state().autoCopy());
    EXPECT_EQ(readBytes(p.file(u"shared_dawn.bmp"_s)), old);
    ASSERT_EQ(p.h.prompter.shown().size(), 2);
    EXPECT_EQ(p.h.prompter.shown()[0].title, u"Replace File?"_s);
    EXPECT_EQ(p.h.prompter.shown()[1].title, EditorTexts::kImageNotTakenTitle);
}

// A comma or an equals sign cannot stay in a picture name, so the window offers to rename the
// file. Yes renames it and stores the new name, with both signs dropped: "sun,set=1.bmp" becomes
// "sunset1.bmp". No leaves the file alone and empties the slot.
TEST(ImageSlots, TypedNamesWithCommasAndEqualsSigns) {
    PictureWindow p;
    writePicture(p.file(u"sun,set=1.bmp"_s), QSize(10, 10));
    writePicture(p.file(u"dusk,2.bmp"_s), QSize(10, 10));

    p.h.prompter.queue(PromptAnswer::Yes);
    p.type("cboAgendaBackground", u"sun,set=1.bmp"_s);
    EXPECT_EQ(p.skin().BackgroundAgenda(), u"sunset1.bmp"_s);
    EXPECT_EQ(p.text("cboAgendaBackground"), u"sunset1.bmp"_s);
    EXPECT_TRUE(QFile::exists(p.file(u"sunset1.bmp"_s)));
    // The file was renamed, not copied: the old name is gone.
    EXPECT_FALSE(QFile::exists(p.file(u"sun,set=1.bmp"_s)));
    EXPECT_EQ(p.w.preview().miCurrentView(), View::Agenda);

    p.h.prompter.queue(PromptAnswer::No);
    p.type("cboLauncherBackground", u"dusk,2.bmp"_s);
    EXPECT_EQ(p.skin().BackgroundLaunch(), QString()) << "No empties the slot";
    EXPECT_EQ(p.text("cboLauncherBackground"), QString());
    EXPECT_TRUE(QFile::exists(p.file(u"dusk,2.bmp"_s)));
    EXPECT_EQ(p.h.prompter.unexpected().size(), 0);

    const CGlanceway back = p.saved();
    EXPECT_EQ(back.BackgroundAgenda(), u"sunset1.bmp"_s);
    EXPECT_EQ(back.BackgroundLaunch(), QString());
}

// The blank in "a b.bmp" would become an underscore, but a file "a_b.bmp" exists already. The
// rename must fail rather than overwrite it, and the slot goes back to what it held. The two files
// have different contents so that a mix-up would show.
TEST(ImageSlots, AFailedRenameKeepsTheSlotAndBothFiles) {
    PictureWindow p;
    writeBytes(p.file(u"a b.bmp"_s), "blank");
    writeBytes(p.file(u"a_b.bmp"_s), "underscore");
    p.h.prompter.queue(PromptAnswer::Yes);
    p.type("cboTasksBackground", u"a b.bmp"_s);
    EXPECT_EQ(p.skin().BackgroundTasks(), QString());
    EXPECT_EQ(p.text("cboTasksBackground"), QString());
    EXPECT_EQ(readBytes(p.file(u"a b.bmp"_s)), "blank");
    EXPECT_EQ(readBytes(p.file(u"a_b.bmp"_s)), "underscore");
    EXPECT_FALSE(p.w.state().DataChanged());
}

TEST(ImageSlots, EnterInABackgroundBoxShowsItsViewWithoutStoring) {
    PictureWindow p;
    // Another view is shown first; otherwise the preview might be on Agenda already and the check
    // after Enter would prove nothing.
    p.w.preview().ShowView(View::Tasks);
    ImageNameBox* agenda = p.box("cboAgendaBackground");
    agenda->setFocus();
    agenda->lineEdit()->selectAll();
    QTest::keyClicks(agenda, u"shared_night.gif"_s);
    QTest::keyClick(agenda, Qt::Key_Return);
    EXPECT_EQ(p.w.preview().miCurrentView(), View::Agenda);
    // Enter in a background box is only a look at the picture: the preview uses the typed name
    // while the skin keeps the old one. Storing waits until the box is left.
    EXPECT_EQ(p.skin().BackgroundAgenda(), u"aurora_agenda.bmp"_s);
    EXPECT_FALSE(p.w.state().DataChanged());
    // The preview shows the name typed.
    EXPECT_EQ(p.w.preview().scene().background.size(),
              QImage(p.file(u"shared_night.gif"_s)).size());
    // Leaving the box stores it.
    p.leave();
    EXPECT_EQ(p.skin().BackgroundAgenda(), u"shared_night.gif"_s);
    EXPECT_TRUE(p.w.state().DataChanged());
}

// In a strip box Enter does store, unlike in a background box, and the cell size is measured at
// the same time. The strip holds twelve cells, so 156 pixels give a width of 156 / 12 = 13.
TEST(ImageSlots, EnterInAStripBoxStoresAndMeasures) {
    PictureWindow p;
    p.find<LightTab>("LightTab1")->SetActiveTab(1);
    writePicture(p.file(u"poom2.bmp"_s), QSize(156, 13));
    ImageNameBox* poom = p.box("cboImagesPOOM");
    poom->setFocus();
    poom->lineEdit()->selectAll();
    QTest::keyClicks(poom, u"poom2.bmp"_s);
    QTest::keyClick(poom, Qt::Key_Return);
    EXPECT_EQ(p.skin().ImagesPOOM(), u"poom2.bmp"_s);
    EXPECT_EQ(p.skin().ImagesPOOMWidth(), 13);
    EXPECT_EQ(p.skin().ImagesPOOMHeight(), 13);
    EXPECT_TRUE(p.w.state().DataChanged());
}

TEST(ImageSlots, ATypedNameIsStoredWhenTheWindowSaves) {
    PictureWindow p;
    ImageNameBox* email = p.box("cboEmailBackground");
    email->setFocus();
    QTest::keyClicks(email, u"shared_dusk.jpg"_s);
    // Still in the box when Save is chosen.
    EXPECT_EQ(p.saved().BackgroundEmail(), u"shared_dusk.jpg"_s);
}

// The lists offer what can be stored as it stands. "c d.bmp", "e,f.gif" and "g=h.jpg" are left out
// for their blank, comma and equals sign, notes.txt for its type, and sub/inner.bmp because
// subfolders are not searched. Upper and lower case count as equal both in the endings and in the
// sorting.
TEST(ImageSlots, DropDownsListTheFoldersUsablePicturesByName) {
    PictureWindow p;
    for (const char* n : {"b.BMP", "A.jpg", "c d.bmp", "e,f.gif", "g=h.jpg", "z.GIF"})
        writePicture(p.file(QString::fromLatin1(n)), QSize(4, 4));
    writeBytes(p.file(u"notes.txt"_s), "not a picture");
    QDir(p.folder).mkdir(u"sub"_s);
    writePicture(p.file(u"sub/inner.bmp"_s), QSize(4, 4));

    const QString typed = p.text("cboTasksBackground");
    EXPECT_EQ(p.dropDown("cboTasksBackground"),
              QStringList({u"A.jpg"_s, u"aurora_agenda.bmp"_s, u"aurora_poom.bmp"_s,
                           u"aurora_toolbar.bmp"_s, u"b.BMP"_s, u"launch_grid.bmp"_s,
                           u"shared_dawn.bmp"_s, u"shared_dusk.jpg"_s, u"shared_night.gif"_s,
                           u"z.GIF"_s}));
    EXPECT_EQ(p.text("cboTasksBackground"), typed) << "the box keeps its text";
    p.find<LightTab>("LightTab1")->SetActiveTab(1);
    const QString strip = p.text("cboImagesSecondBar");
    // A strip's list begins with "[Default]" and has bitmaps only, so the jpg and gif files of the
    // list above are missing here.
    EXPECT_EQ(p.dropDown("cboImagesSecondBar"),
              QStringList({u"[Default]"_s, u"aurora_agenda.bmp"_s, u"aurora_poom.bmp"_s,
                           u"aurora_toolbar.bmp"_s, u"b.BMP"_s, u"launch_grid.bmp"_s,
                           u"shared_dawn.bmp"_s}));
    EXPECT_EQ(p.text("cboImagesSecondBar"), strip);

    // A file added meanwhile is offered the next time.
    writePicture(p.file(u"late.bmp"_s), QSize(4, 4));
    // The folder must be read each time the list drops down. A list filled once would not have the
    // new file.
    EXPECT_TRUE(p.dropDown("cboImagesSecondBar").contains(u"late.bmp"_s));
}

TEST(ImageSlots, TypedNamesAreNotFinishedFromTheList) {
    PictureWindow p;
    for (const Slot& slot : kBackgrounds) {
        ImageNameBox* b = p.box(slot.box);
        p.dropDown(slot.box);
        // The list must be filled first: with nothing in it there would be nothing to complete
        // from, and the checks below would pass whatever the box does.
        ASSERT_GT(b->count(), 1) << slot.box;
        EXPECT_TRUE(b->isEditable()) << slot.box;
        EXPECT_EQ(b->completer(), nullptr) << slot.box;
        b->setFocus();
        b->lineEdit()->selectAll();
        // "shared_dawn.bmp" and two more begin so.
        QTest::keyClicks(b, u"shared_d"_s);
        EXPECT_EQ(b->currentText(), u"shared_d"_s) << slot.box;
        // Completion inside the box would add the rest of a name as selected text, so a selection
        // here would give it away even before the user types on.
        EXPECT_EQ(b->lineEdit()->selectedText(), QString()) << slot.box;
    }
}

TEST(ImageSlots, PickingAPictureFromTheListStoresIt) {
    PictureWindow p;
    p.pick("cboLauncherBackground", u"shared_dawn.bmp"_s);
    EXPECT_EQ(p.skin().BackgroundLaunch(), u"shared_dawn.bmp"_s);
    EXPECT_EQ(p.w.preview().miCurrentView(), View::Launcher);
    EXPECT_TRUE(p.w.state().DataChanged());
    EXPECT_EQ(p.saved().BackgroundLaunch(), u"shared_dawn.bmp"_s);
}

// A strip's picture gives the cell size, and the cell size gives the area on the skin. The area
// keeps its left and top edges and gets a new right and bottom one.
TEST(StripSlots, ChoosingAStripMeasuresItAndFitsItsArea) {
    PictureWindow p;
    p.find<LightTab>("LightTab1")->SetActiveTab(1);
    // Ten cells of 26 x 20.
    const QString wide = writePicture(p.elsewhere.file(u"wide bar.bmp"_s), QSize(260, 20));
    p.h.dialogs.chooseFile(wide);
    p.find<QToolButton>("cmdImportToolbar")->click();
    EXPECT_EQ(p.skin().ImagesToolbar(), u"wide_bar.bmp"_s);
    EXPECT_EQ(p.skin().ImagesToolbarWidth(), 26);
    EXPECT_EQ(p.skin().ImagesToolbarHeight(), 20);
    // Five cells of 26 make 130 pixels, so the right edge is 1 + 130 = 131, and the bottom edge is
    // 1 + 20 = 21.
    EXPECT_EQ(p.skin().RectToolbar1(), CRect(1, 1, 131, 21));
    EXPECT_EQ(edges(p.w, "ucRectToolbar"), u"1,1,131,21"_s);
    EXPECT_TRUE(QFile::exists(p.file(u"wide_bar.bmp"_s)));
    const CGlanceway afterImport = p.saved();
    EXPECT_EQ(afterImport.ImagesToolbar(), u"wide_bar.bmp"_s);
    EXPECT_EQ(afterImport.ImagesToolbarWidth(), 26);
    EXPECT_EQ(afterImport.RectToolbar1(), CRect(1, 1, 131, 21));

    // "[Default]" measures the device's own strip: 22 x 16, five cells wide.
    p.pick("cboImagesToolbar", u"[Default]"_s);
    EXPECT_EQ(p.skin().ImagesToolbar(), u"[Default]"_s);
    EXPECT_EQ(p.skin().ImagesToolbarWidth(), 22);
    EXPECT_EQ(p.skin().ImagesToolbarHeight(), 16);
    // The area shrinks again with the smaller cells: 1 + 5 * 22 = 111 and 1 + 16 = 17.
    EXPECT_EQ(edges(p.w, "ucRectToolbar"), u"1,1,111,17"_s);
    const CGlanceway back = p.saved();
    EXPECT_EQ(back.ImagesToolbarWidth(), 22);
    EXPECT_EQ(back.ImagesToolbarHeight(), 16);
    EXPECT_EQ(back.RectToolbar1(), CRect(1, 1, 111, 17));
}

TEST(StripSlots, APageSelectStrip204PixelsWide) {
    PictureWindow p;
    p.find<LightTab>("LightTab1")->SetActiveTab(1);
    writePicture(p.file(u"pages.bmp"_s), QSize(204, 12));
    p.type("cboImagesPageSelect", u"pages.bmp"_s);
    // A page-select strip is divided by 17: 204 / 17 = 12 pixels for a cell.
    EXPECT_EQ(p.skin().ImagesPageSelectWidth(), 12);
    EXPECT_EQ(p.skin().ImagesPageSelectHeight(), 12);
    // The area shows three cells, so its right edge is 207 + 3 * 12 = 243 and its bottom edge 23 +
    // 12 = 35.
    EXPECT_EQ(p.skin().RectPageSelect(), CRect(207, 23, 243, 35)) << "36 pixels for three cells";
    EXPECT_EQ(edges(p.w, "ucRectPageSelect"), u"207,23,243,35"_s);
    EXPECT_EQ(p.saved().RectPageSelect(), CRect(207, 23, 243, 35));
}

TEST(StripSlots, TheDevicesOwnFileNameAndMissingFilesMeasureTheBuiltInStrip) {
    PictureWindow p;
    p.find<LightTab>("LightTab1")->SetActiveTab(1);
    // A file of the built-in strip's name stands for the built-in strip.
    writePicture(p.file(u"defaultpage.bmp"_s), QSize(340, 30));
    // The typed name differs from the file's only in case and still stands for the built-in strip.
    // Had the file in the folder been measured, its 340 pixels would give cells 20 wide and not
    // 11.
    p.type("cboImagesPageSelect", u"DefaultPage.BMP"_s);
    EXPECT_EQ(p.skin().ImagesPageSelectWidth(), 11);
    EXPECT_EQ(p.skin().ImagesPageSelectHeight(), 11);
    writePicture(p.file(u"second.bmp"_s), QSize(300, 30));
    // A strip that exists is measured first and gives cells 30 wide. The 16 expected after the
    // missing file can then come only from the built-in strip and not from an earlier value.
    p.type("cboImagesSecondBar", u"second.bmp"_s);
    EXPECT_EQ(p.skin().ImagesSecondBarWidth(), 30);
    p.type("cboImagesSecondBar", u"not_there.bmp"_s);
    EXPECT_EQ(p.skin().ImagesSecondBar(), u"not_there.bmp"_s);
    EXPECT_EQ(p.skin().ImagesSecondBarWidth(), 16);
    // Three cells of 16 make 48 pixels: 112 + 48 = 160, and the bottom edge is 1 + 16 = 17.
    EXPECT_EQ(p.skin().RectToolbar2(), CRect(112, 1, 160, 17));
}

// Merely entering and leaving a box must not count as an edit, although the text shown differs
// from the empty name in the skin.
TEST(StripSlots, PassingThroughABoxChangesNothing) {
    PictureWindow p;
    p.find<LightTab>("LightTab1")->SetActiveTab(1);
    // The skin names no page-select strip; its box shows "[Default]".
    p.skin().SetImagesPageSelect(QString());
    // The width 14 is not the built-in strip's 11, so a measurement made on leaving the box would
    // overwrite it and be noticed.
    p.skin().SetImagesPageSelectWidth(14);
    p.box("cboImagesPageSelect")->setEditText(u"[Default]"_s);
    p.box("cboImagesPageSelect")->setFocus();
    p.leave();
    EXPECT_EQ(p.skin().ImagesPageSelect(), QString());
    EXPECT_EQ(p.skin().ImagesPageSelectWidth(), 14);
    EXPECT_FALSE(p.w.state().DataChanged());
}

// Three kinds of bad file: no picture at all, a bitmap that ends halfway, and one whose header
// promises far more pixels than the file has. Import refuses them and copies nothing. A typed name
// is stored all the same, but the cell size stays, since there is nothing to measure.
TEST(StripSlots, APictureThatCannotBeReadKeepsTheCellSize) {
    PictureWindow p;
    p.find<LightTab>("LightTab1")->SetActiveTab(1);
    QByteArray cut = readBytes(writePicture(p.elsewhere.file(u"cut.bmp"_s), QSize(200, 50)));
    cut.truncate(cut.size() / 2);
    QByteArray absurd = readBytes(writePicture(p.elsewhere.file(u"absurd.bmp"_s), QSize(8, 8)));
    // The header claims 100000 x 100000 pixels.
    for (int at : {18, 22}) {
        // A BMP file keeps its width at byte 18 and its height at byte 22, each as a 32-bit number
        // with the low byte first. The number is copied in the machine's own byte order, so this
        // counts on a little-endian machine.
        const qint32 side = 100000;
        // memcpy is used because neither offset is a multiple of four, and writing through a
        // qint32 pointer there would be misaligned.
        std::memcpy(absurd.data() + at, &side, sizeof side);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"garbage.bmp", "this is no picture"}, {"cut.bmp", cut}, {"absurd.bmp", absurd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        writeBytes(p.elsewhere.file(name), c.bytes);
        // The messages are counted anew for each file: one from the import, then a second from the
        // typed name.
        p.h.prompter.clear();
        // Imported: nothing is copied or stored.
        p.h.dialogs.chooseFile(p.elsewhere.file(name));
        p.find<QToolButton>("cmdImportPOOM")->click();
        EXPECT_EQ(p.skin().ImagesPOOM(), u"aurora_poom.bmp"_s);
        EXPECT_FALSE(QFile::exists(p.file(name)));
        EXPECT_FALSE(p.w.state().DataChanged());
        ASSERT_EQ(p.h.prompter.shown().size(), 1);
        EXPECT_TRUE(p.h.prompter.shown()[0].text.startsWith(
            u"Hueloom cannot read %1 as a picture"_s.arg(p.elsewhere.file(name))));

        // Typed: the name is stored, the cells stay.
        writeBytes(p.file(name), c.bytes);
        p.type("cboImagesPOOM", name);
        EXPECT_EQ(p.skin().ImagesPOOM(), name);
        // These 11 by 11 cells belong to aurora_poom.bmp, the strip named before. The message
        // below gives the same numbers.
        EXPECT_EQ(p.skin().ImagesPOOMWidth(), 11);
        EXPECT_EQ(p.skin().ImagesPOOMHeight(), 11);
        ASSERT_EQ(p.h.prompter.shown().size(), 2);
        EXPECT_TRUE(p.h.prompter.shown()[1].text.endsWith(
            u"The strip keeps its cell size of 11 by 11 pixels."_s));
        // Goes back to the readable strip and clears the changed mark, because the next round
        // expects that name and an unchanged skin after its refused import.
        p.pick("cboImagesPOOM", u"aurora_poom.bmp"_s);
        p.w.state().SetDataChanged(false);
    }
}
