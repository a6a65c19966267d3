// Check Skin in the window: the report, going to the control of a problem,
// and the check before packing.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "document/skin_members.h"
#include "editor/check_dock.h"
#include "editor/tool_ids.h"
#include "editor/undo_history.h"
#include "editor/zip_dialog.h"
#include "platform/tool_band.h"
#include "support/test_support.h"
#include "when_ready.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

QString summary(EditorHarness& h) {
    return h.find<QLabel>(u"lblCheckSummary"_s)->text();
}

// The first row of the report that holds `text`, or none.
QTreeWidgetItem* rowWith(EditorHarness& h, const QString& text) {
    // Column 1 holds the problem's text, with its kind in brackets, such as "[area-outside] Main",
    // so a test can look for either part.
    auto* list = h.find<QTreeWidget>(u"lstProblems"_s);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1).contains(text))
            return list->topLevelItem(i);
    return nullptr;
}

// The report's rows, as they read.
QStringList rows(EditorHarness& h) {
    auto* list = h.find<QTreeWidget>(u"lstProblems"_s);
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(1);
    return texts;
}

// The report is made again once the skin has settled: true when it tells
// `what` by then.
bool tells(const std::function<QString()>& report, const QString& what) {
    // qWaitFor keeps the event loop running, so the report's delayed renewal can happen, and it
    // returns as soon as the text turns up. `report` is called at each poll and so has to read the
    // window anew; a text fetched once would never change.
    return QTest::qWaitFor([&] { return report().contains(what); }, 5000);
}

// Works on the Main area alone and takes the window; the harness's typeEdge takes the rectangle's
// editor instead. Selecting all makes the value replace the old number, and Return commits it.
void typeEdge(frmMain& w, RectEdge edge, const QString& value) {
    QLineEdit* box = w.rectEditor(u"ucRectMain"_s)->box(edge);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, value);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

TEST(CheckSkin, TheExampleChecksClean) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    EXPECT_EQ(w.tools().tool(Id::kCheckSkin)->shortcut(), QKeySequence(Qt::Key_F7));
    w.toolClicked(Id::kCheckSkin);
    // Asked for by its tool, the report is shown even when it has nothing to list. The check
    // before packing differs: there a clean skin leaves the dock hidden.
    EXPECT_TRUE(w.checkDock().isVisible());
    EXPECT_EQ(w.checkDock().problemCount(), 0);
    EXPECT_TRUE(h.find<QLabel>(u"lblCheckSummary"_s)->text().contains(u"no problems"_s));
}

TEST(CheckSkin, AProblemOfTheUnsavedSkinLeadsToItsControl) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    auto* email = h.find<QComboBox>(u"cboEmailBackground"_s);
    // This only puts text in the box, without the Return or loss of focus that would commit it.
    // The check has to commit it first, or the skin would still hold the old name and no row would
    // appear.
    email->setEditText(u"nowhere.bmp"_s);
    // Another panel is brought up, so index 0 further down shows that the row itself switched
    // back.
    h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(3);
    w.toolClicked(Id::kCheckSkin);
    auto* list = h.find<QTreeWidget>(u"lstProblems"_s);
    QTreeWidgetItem* missing = rowWith(h, u"missing-picture"_s);
    ASSERT_NE(missing, nullptr) << "the typed name was committed and checked";
    EXPECT_TRUE(h.find<QLabel>(u"lblCheckSummary"_s)->text().contains(u"not saved"_s));
    // Emitting itemActivated stands in for the user's double-click or Enter on the row.
    emit list->itemActivated(missing, 0);
    EXPECT_EQ(h.find<QStackedWidget>(u"picSection"_s)->currentIndex(), 0);
    EXPECT_TRUE(email->hasFocus());
}

TEST(CheckSkin, GoingToMembersOnEveryPanel) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    h.find<QWidget>(u"chkDivideToolbar"_s)->setProperty("checked", true);
    // A disabled widget cannot take the focus, so the Mail rectangle is enabled before the loop
    // asks to go to it.
    w.rectEditor(u"ucRectMail"_s)->setEnabled(true);
    const struct {
        const char* member;
        // A panel of -1 means the control's panel is not checked, as for the skin's name; the
        // others are indexes into picSection.
        int panel;
        const char* focused;
    } cases[] = {
        {"RectTool1Mail", 2, "ucRectMail"},      {"TextToolbar.FontWeight", 3, "cboTbFontWeight"},
        {"ColorExMail.High", 4, "picColorHigh"}, {"ImagesPOOMWidth", 1, "cboImagesPOOM"},
        {"SkinName", -1, "txtSkinName"},
    };
    for (const auto& c : cases) {
        w.goToMember(QString::fromLatin1(c.member), -1);
        if (c.panel >= 0) {
            EXPECT_EQ(h.find<QStackedWidget>(u"picSection"_s)->currentIndex(), c.panel) << c.member;
        }
        // The focus may sit on a child of the named control: a ucRect, for one, holds a line edit
        // for each edge. Either the control or something inside it will do.
        QWidget* focus = QApplication::focusWidget();
        QWidget* control = h.find<QWidget>(QString::fromLatin1(c.focused));
        EXPECT_TRUE(focus == control || control->isAncestorOf(focus)) << c.member;
    }
    // Both tab checks read what the loop left behind. ColorExMail.High moved LightTab2 and
    // RectTool1Mail moved tabAreas, and no later case goes to another colour set or area. A case
    // added after them could break these lines.
    EXPECT_EQ(h.find<LightTab>(u"LightTab2"_s)->ActiveTab(), 2) << "the Mail set's tab";
    EXPECT_EQ(h.find<LightTab>(u"tabAreas"_s)->ActiveTab(), 1) << "ucRectMail's page";
}

// The member table names the control of each member the window shows: every
// one is a control of the window, the colours' on the Main Text panel, whose
// tabs are the colour sets.
TEST(CheckSkin, EveryMemberOfTheTableHasItsControlInTheWindow) {
    EditorHarness h;
    h.start(h.skinOf(h.copyExample()));
    auto* mainText = h.find<QWidget>(u"picSection4"_s);
    int shown = 0;
    for (const SkinMember& m : skinMembers()) {
        // Members that have no control in the window carry an empty name and are passed over.
        if (m.control.isEmpty())
            continue;
        ++shown;
        const QWidget* control = h.find<QWidget>(m.control);
        ASSERT_NE(control, nullptr) << m.name.toStdString() << " " << m.control.toStdString();
        // The comparison works both ways: a member with a colour set has to be on the Main Text
        // panel, and one without (colourSet below 0) has to be off it.
        EXPECT_EQ(mainText->isAncestorOf(control), m.colourSet >= 0) << m.name.toStdString();
    }
    // Without this floor the test would pass on a table whose control names were all empty, as the
    // loop would check nothing.
    EXPECT_GT(shown, 60);
}

TEST(CheckSkin, ErrorsInTheSavedSkinAreAskedAboutBeforePacking) {
    EditorHarness h;
    const QString folder = h.copyExample();
    // The picture goes before the window opens, so the skin on disk names a file that is not there
    // and needs no edit to be at fault.
    QFile::remove(folder + u"aurora_poom.bmp"_s);
    frmMain& w = h.start(h.skinOf(folder));
    // No is queued ahead of the click because the question comes up while the tool runs. It stops
    // the packing, so frmZip is never made.
    h.prompter.queue(PromptAnswer::No);
    w.toolClicked(Id::kCreateZipFile);
    ASSERT_EQ(h.prompter.shown().size(), 1);
    EXPECT_EQ(h.prompter.shown()[0].title, u"Skin Check"_s);
    EXPECT_TRUE(h.prompter.shown()[0].text.contains(u"1 error"_s)) << h.prompter.shown()[0].text;
    EXPECT_GE(w.checkDock().problemCount(), 1);
    EXPECT_EQ(h.find<QWidget>(u"frmZip"_s), nullptr) << "no dialog after No";
}

TEST(CheckSkin, PackingAClearSkinShowsNoReport) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    // The handler is set up before the click that opens the dialog, and cancels it once shown.
    // ran() then proves that packing got as far as its dialog without a question.
    const auto dialog = whenShown<frmZip>(u"frmZip"_s, [](frmZip& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(u"cmdCancel"_s), Qt::LeftButton);
    });
    w.toolClicked(Id::kCreateZipFile);
    ASSERT_TRUE(dialog->ran());
    EXPECT_FALSE(w.checkDock().isVisible()) << "nothing to report";
}

TEST(CheckSkin, TheReportFollowsTheSkinWhileItIsShown) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    w.toolClicked(Id::kCheckSkin);
    // While the window matches the file, the summary names the file's path; once they differ, it
    // says "not saved". The waits below tell the two states apart by these words.
    ASSERT_TRUE(summary(h).contains(h.skinOf(folder))) << summary(h);
    ASSERT_EQ(w.checkDock().problemCount(), 0);

    // An edit: the report tells of the skin in the window once it settles.
    const auto summaryText = [&] { return summary(h); };
    const auto rowsText = [&] { return rows(h).join(u'\n'); };
    // The Main area's bottom goes from 265 to 300, which is off the screen, so the edit brings a
    // problem as well as an unsaved state.
    typeEdge(w, RectEdge::Bottom, u"300"_s);
    // Checked right after the typing, with no wait, so the old report must still stand.
    EXPECT_FALSE(summary(h).contains(u"not saved"_s)) << "not at each key";
    EXPECT_TRUE(tells(summaryText, u"not saved"_s)) << summary(h);
    EXPECT_TRUE(tells(rowsText, u"[area-outside] Main"_s)) << rowsText();
    // Undone, the saved file is what is checked again.
    w.undoHistory().stack().undo();
    EXPECT_TRUE(tells(summaryText, h.skinOf(folder))) << summary(h);
    // No wait here: the test counts on the rows being renewed together with the summary it has
    // just waited for.
    EXPECT_EQ(w.checkDock().problemCount(), 0);

    // New: no word of the file open before.
    w.toolClicked(Id::kNew);
    EXPECT_TRUE(tells(summaryText, u"not saved"_s)) << summary(h);
    EXPECT_FALSE(summary(h).contains(h.skinOf(folder))) << summary(h);
    // Open: the report is the other skin's.
    const QString other = h.copyExample(u"other"_s);
    // The first skin has no problems, so a missing picture in this one gives a row that can only
    // come from the newly opened skin.
    QFile::remove(other + u"aurora_poom.bmp"_s);
    h.dialogs.chooseFile(h.skinOf(other));
    w.toolClicked(Id::kOpen);
    EXPECT_TRUE(tells(summaryText, h.skinOf(other))) << summary(h);
    EXPECT_TRUE(rowsText().contains(u"[missing-picture]"_s)) << rowsText();
}

TEST(CheckSkin, ARowLeadsToTheEdgeAtFault) {
    struct Case {
        RectEdge edge;
        const char* value;
    };
    // The main area (5, 45, 235, 265) pushed off the screen at one edge.
    for (const Case c :
         {Case{RectEdge::Bottom, "300"}, Case{RectEdge::Right, "260"}, Case{RectEdge::Top, "-3"}}) {
        SCOPED_TRACE(c.value);
        EditorHarness h;
        const QString folder = h.copyExample();
        frmMain& w = h.start(h.skinOf(folder));
        // The box has to be on the visible panel to take the focus and the keys.
        h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(2);
        typeEdge(w, c.edge, QString::fromLatin1(c.value));
        // Leaving the panel makes the row do the whole way back: panel 2 first, then the box.
        h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(0);
        w.toolClicked(Id::kCheckSkin);
        QTreeWidgetItem* outside = rowWith(h, u"[area-outside] Main"_s);
        ASSERT_NE(outside, nullptr) << rows(h).join(u'\n');
        emit h.find<QTreeWidget>(u"lstProblems"_s)->itemActivated(outside, 0);
        EXPECT_EQ(h.find<QStackedWidget>(u"picSection"_s)->currentIndex(), 2);
        // The focus must be on the very box of the edge typed into, not just somewhere in the Main
        // editor. With "260" typed as the right edge, for example, the Right box has to have it.
        EXPECT_EQ(QApplication::focusWidget(), w.rectEditor(u"ucRectMain"_s)->box(c.edge));
    }
}

TEST(CheckSkin, TextThatRunsOutOfItsAreaLeadsToTheAreasEditor) {
    EditorHarness h;
    const QString folder = h.copyExample();
    QByteArray skin = testsupport::readBytes(h.skinOf(folder));
    // The date's right edge moves from 205 to 150, which cuts its width from 203 to 148. The tabs
    // have to match the file exactly; if nothing were replaced, the skin would stay clean and the
    // count of one row below would fail.
    skin.replace("Date\t\t= 2,24,205,41", "Date\t\t= 2,24,150,41");
    testsupport::writeBytes(h.skinOf(folder), skin);
    frmMain& w = h.start(h.skinOf(folder));
    w.toolClicked(Id::kCheckSkin);
    auto* list = h.find<QTreeWidget>(u"lstProblems"_s);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* row = list->topLevelItem(0);
    EXPECT_TRUE(row->text(1).contains(u"text-overflow"_s)) << row->text(1).toStdString();
    EXPECT_TRUE(row->text(1).contains(u"Long Texts"_s));
    emit list->itemActivated(row, 0);
    QWidget* editor = h.find<QWidget>(u"ucRectDateLoc"_s);
    QWidget* focus = QApplication::focusWidget();
    // The row leads to the rectangle's editor as a whole, so the focus may be on any of its boxes.
    EXPECT_TRUE(focus == editor || editor->isAncestorOf(focus));
}
