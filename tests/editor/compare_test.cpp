// File, Compare with Saved and Compare with: the dialog of what differs,
// going from it to a member's control, and that it changes nothing.
#include "editor_harness.h"

#include "controls/uc_rect.h"
#include "document/rect.h"
#include "editor/compare_dialog.h"
#include "editor/tool_ids.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

// Gives each row as "what | A | B", for example "Main | 5,45,235,265 | 5,40,235,260", so a whole
// list can be compared at once.
QStringList rowTexts(const QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows.append(item->text(0) + u" | "_s + item->text(1) + u" | "_s + item->text(2));
    }
    return rows;
}

} // namespace

TEST(CompareSkins, WithSavedTellsWhatChangedAndLeadsToItsControl) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    // The file's bytes are kept to show at the end that neither comparing nor going to a control
    // wrote to it.
    const QByteArray saved = testsupport::readBytes(h.skinOf(folder));

    w.toolClicked(Id::kCompareWithSaved);
    auto* dialog = h.find<frmCompare>(u"frmCompare"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->lblCompareSummary->text(),
              u"The saved file (A) and the skin in the window (B) are the same."_s);
    EXPECT_EQ(dialog->lstDifferences->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog->tabCompareViews->isVisible());
    // Closing only hides the dialog. The pointer is used again below, so the object has to outlive
    // this call.
    dialog->close();

    // Typed into the Main area's top edge, as the user does.
    QLineEdit* top = w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Top);
    top->setFocus();
    top->selectAll();
    QTest::keyClicks(top, u"40"_s);
    QTest::keyClick(top, Qt::Key_Return);
    w.toolClicked(Id::kCompareWithSaved);
    EXPECT_EQ(h.find<frmCompare>(u"frmCompare"_s), dialog) << "one dialog, shown again";
    // The top went from 45 to 40 and the bottom followed from 265 to 260, so the height is 220 in
    // both. One typed edge therefore changes two numbers but gives a single row.
    EXPECT_EQ(rowTexts(dialog->lstDifferences),
              QStringList({u"Main | 5,45,235,265 | 5,40,235,260"_s}));
    EXPECT_EQ(dialog->lblCompareSummary->text(),
              u"1 difference(s) between the saved file (A) and the skin in the window (B). "
              u"Double-click one to go to it."_s);
    // Auto Preserve kept the area's height; every view but My Glance shows it.
    ASSERT_EQ(dialog->tabCompareViews->count(), 4);
    EXPECT_EQ(dialog->tabCompareViews->tabText(0), u"Agenda"_s);
    EXPECT_TRUE(dialog->tabCompareViews->isVisible());
    // The tabs were hidden while there was nothing to compare, so their height is checked as well
    // as their visibility once they appear.
    EXPECT_GT(dialog->tabCompareViews->height(), 0) << "the tabs have their room";
    EXPECT_EQ(dialog->picCompareA->pixmap().size(), QSize(240, 320));
    EXPECT_FALSE(dialog->picCompareChanges->pixmap().isNull());
    // Index 3 is the last of the four views; the caption of side A has to stay the same when the
    // view changes.
    dialog->tabCompareViews->setCurrentIndex(3);
    EXPECT_EQ(dialog->lblCompareA->text(), u"A: Saved"_s);

    // Activating the row moves the focus into the main window while the dialog stays open, so it
    // can still be closed by its button below.
    emit dialog->lstDifferences->itemActivated(dialog->lstDifferences->topLevelItem(0), 0);
    QWidget* focus = QApplication::focusWidget();
    ucRect* main = w.rectEditor(u"ucRectMain"_s);
    EXPECT_TRUE(focus == main || main->isAncestorOf(focus));

    QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdClose"_s), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The edit is still in the window and still unsaved, the file has its old bytes and no
    // question came up.
    EXPECT_EQ(w.state().skin().RectMain().Top, 40);
    EXPECT_TRUE(w.state().DataChanged());
    EXPECT_EQ(testsupport::readBytes(h.skinOf(folder)), saved);
    EXPECT_TRUE(h.prompter.shown().isEmpty());
}

TEST(CompareSkins, WithAnotherSkinListsItsMembersPicturesAndLines) {
    EditorHarness h;
    const QString folder = h.copyExample();
    const QString other = h.copyExample(u"dusk"_s);
    QByteArray text = testsupport::readBytes(h.skinOf(other));
    // Each change to the copy should give one row: a member (Main's bottom from 265 to 250), a
    // comment line that belongs to no member, and a picture.
    text.replace("Main\t\t= 5,45,235,265", "Main\t\t= 5,45,235,250");
    text.replace("//Aurora: the example", "//Dusk: the example");
    testsupport::writeBytes(h.skinOf(other), text);
    // The picture keeps the size of the one it replaces, 240 x 269, so only its pixels can tell
    // the two apart.
    QImage agenda(240, 269, QImage::Format_RGB32);
    agenda.fill(Qt::black);
    // Saved under the same file name in the other folder, so the skins' members agree and the
    // difference lies in the file itself.
    ASSERT_TRUE(agenda.save(other + u"aurora_agenda.bmp"_s, "BMP"));
    frmMain& w = h.start(h.skinOf(folder));

    h.dialogs.chooseFile(h.skinOf(other));
    w.toolClicked(Id::kCompareWith);
    ASSERT_EQ(h.dialogs.fileRequests.size(), 1);
    EXPECT_EQ(h.dialogs.fileRequests[0].title, u"Compare with Glanceway Skin"_s);
    auto* dialog = h.find<frmCompare>(u"frmCompare"_s);
    ASSERT_NE(dialog, nullptr);
    const QStringList rows = rowTexts(dialog->lstDifferences);
    ASSERT_EQ(rows.size(), 3) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows[0], u"Main | 5,45,235,265 | 5,45,235,250"_s);
    EXPECT_EQ(rows[1], u"Picture aurora_agenda.bmp | 240 x 269 | 240 x 269, other pixels"_s);
    EXPECT_TRUE(rows[2].startsWith(u"Lines @@ -5 +5 @@ | //Aurora: the example"_s))
        << rows[2].toStdString();
    // Both skins are called aurora.gwy; only their folders differ, and the caption shows the file
    // name alone.
    EXPECT_EQ(dialog->lblCompareB->text(), u"B: aurora.gwy"_s);
    EXPECT_GT(dialog->tabCompareViews->height(), 0) << "shown first with tabs, they have room";

    // The picture's row leads to the member that names it.
    emit dialog->lstDifferences->itemActivated(dialog->lstDifferences->topLevelItem(1), 0);
    QWidget* focus = QApplication::focusWidget();
    QWidget* box = h.find<QWidget>(u"cboAgendaBackground"_s);
    EXPECT_TRUE(focus == box || box->isAncestorOf(focus));
    EXPECT_FALSE(w.state().DataChanged());
}

TEST(CompareSkins, NothingToCompareWithOrNothingChosen) {
    EditorHarness h;
    frmMain& w = h.start();
    // No skin is open yet, so there is nothing to compare; New below gives a skin, but one without
    // a file.
    EXPECT_FALSE(h.toolEnabled(Id::kCompareWithSaved));
    w.toolClicked(Id::kNew);
    w.toolClicked(Id::kCompareWithSaved);
    EXPECT_EQ(h.prompter.texts(),
              QStringList({u"The skin has not been saved yet, so there is no saved file to "
                           u"compare it with."_s}));
    h.dialogs.cancel();
    w.toolClicked(Id::kCompareWith);
    // The queued cancel has been used up, which shows that the file dialog was really asked.
    // Without this check, a tool that did nothing would pass too.
    EXPECT_EQ(h.dialogs.responsesLeft(), 0);
    // The compare dialog is made only once there is something to show, so after a cancel the
    // window has no such child.
    EXPECT_EQ(w.findChild<frmCompare*>(), nullptr);

    testsupport::writeBytes(h.folder.file("broken.gwy"), "not a skin");
    h.dialogs.chooseFile(h.folder.file("broken.gwy"));
    w.toolClicked(Id::kCompareWith);
    // The first prompt is the one about the unsaved skin; the second tells of the file that cannot
    // be read.
    ASSERT_EQ(h.prompter.shown().size(), 2);
    EXPECT_TRUE(h.prompter.shown()[1].text.startsWith(u"Cannot compare with "_s));
    EXPECT_EQ(w.findChild<frmCompare*>(), nullptr);
}
