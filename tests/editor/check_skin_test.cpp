// Check Skin in the window: the report, going to the control of a problem,
// and the check before packing.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "document/skin_members.h"
#include "editor/check_dock.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

TEST(CheckSkin, TheExampleChecksClean) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    EXPECT_EQ(w.tools().tool(Id::kCheckSkin)->shortcut(), QKeySequence(Qt::Key_F7));
    w.toolClicked(Id::kCheckSkin);
    EXPECT_TRUE(w.checkDock().isVisible());
    EXPECT_EQ(w.checkDock().problemCount(), 0);
    EXPECT_TRUE(h.find<QLabel>(u"lblCheckSummary"_s)->text().contains(u"no problems"_s));
}

TEST(CheckSkin, AProblemOfTheUnsavedSkinLeadsToItsControl) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    auto* email = h.find<QComboBox>(u"cboEmailBackground"_s);
    email->setEditText(u"nowhere.bmp"_s);
    h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(3);
    w.toolClicked(Id::kCheckSkin);
    auto* list = h.find<QTreeWidget>(u"lstProblems"_s);
    QTreeWidgetItem* missing = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1).contains(u"missing-picture"_s))
            missing = list->topLevelItem(i);
    ASSERT_NE(missing, nullptr) << "the typed name was committed and checked";
    EXPECT_TRUE(h.find<QLabel>(u"lblCheckSummary"_s)->text().contains(u"not saved"_s));
    emit list->itemActivated(missing, 0);
    EXPECT_EQ(h.find<QStackedWidget>(u"picSection"_s)->currentIndex(), 0);
    EXPECT_TRUE(email->hasFocus());
}

TEST(CheckSkin, GoingToMembersOnEveryPanel) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    h.find<QWidget>(u"chkDivideToolbar"_s)->setProperty("checked", true);
    w.rectEditor(u"ucRectMail"_s)->setEnabled(true);
    const struct {
        const char* member;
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
        QWidget* focus = QApplication::focusWidget();
        QWidget* control = h.find<QWidget>(QString::fromLatin1(c.focused));
        EXPECT_TRUE(focus == control || control->isAncestorOf(focus)) << c.member;
    }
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
        if (m.control.isEmpty())
            continue;
        ++shown;
        const QWidget* control = h.find<QWidget>(m.control);
        ASSERT_NE(control, nullptr) << m.name.toStdString() << " " << m.control.toStdString();
        EXPECT_EQ(mainText->isAncestorOf(control), m.colourSet >= 0) << m.name.toStdString();
    }
    EXPECT_GT(shown, 60);
}

TEST(CheckSkin, ErrorsInTheSavedSkinAreAskedAboutBeforePacking) {
    EditorHarness h;
    const QString folder = h.copyExample();
    QFile::remove(folder + u"aurora_poom.bmp"_s);
    frmMain& w = h.start(h.skinOf(folder));
    h.prompter.queue(PromptAnswer::No);
    w.toolClicked(Id::kCreateZipFile);
    ASSERT_EQ(h.prompter.shown().size(), 1);
    EXPECT_EQ(h.prompter.shown()[0].title, u"Skin Check"_s);
    EXPECT_TRUE(h.prompter.shown()[0].text.contains(u"1 error"_s)) << h.prompter.shown()[0].text;
    EXPECT_GE(w.checkDock().problemCount(), 1);
    EXPECT_EQ(h.find<QWidget>(u"frmZip"_s), nullptr) << "no dialog after No";
}
