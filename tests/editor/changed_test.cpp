// "Changed" means the skin differs from the one last read or saved: the
// title's "*" and the question on closing follow that, and nothing else.
#include "editor_harness.h"

#include "controls/uc_rect.h"
#include "editor/panels/color_box.h"
#include "editor/tool_ids.h"
#include "editor/undo_history.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// The helpers here read the window afresh at each call, so a test can build one ChangedWindow,
// edit through it and close it at the end.
struct ChangedWindow : ExampleWindow {
    QLineEdit* edge(const char* editor, RectEdge e) {
        return w.rectEditor(QString::fromLatin1(editor))->box(e);
    }
    void type(QWidget* box, const QString& text) {
        // The character travels as the event's text and the key code stays Key_unknown, which is
        // enough for a line edit to insert it.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Closing asks nothing and closes.
    bool closesWithoutAsking() {
        // Only prompts shown from here on count. After the refused value one prompt is already
        // listed, so the count has to be 1 both before and after closing.
        const qsizetype before = h.prompter.shown().size();
        return h.close() && h.prompter.shown().size() == before;
    }
};

} // namespace

TEST(Changed, WhatLeavesTheSkinAsItWasIsNoChange) {
    // `make` does something to an open window that should end where it began; the loop below then
    // puts the same four checks to every case.
    struct Case {
        const char* what;
        std::function<void(ChangedWindow&)> make;
    };
    const Case cases[] = {
        {"tabbing out of an edge box",
         [](ChangedWindow& c) {
             c.showPanel(2);
             QLineEdit* left = c.edge("ucRectMain", RectEdge::Left);
             left->setFocus();
             QTest::keyClick(left, Qt::Key_Tab);
         }},
        {"a refused value",
         [](ChangedWindow& c) {
             c.showPanel(2);
             // The area's left edge is at 5, so a right edge of 1 would lie to the left of it.
             QLineEdit* right = c.edge("ucRectMain", RectEdge::Right);
             right->setFocus();
             right->selectAll();
             QTest::keyClicks(right, u"1"_s);
             QTest::keyClick(right, Qt::Key_Return);
             // ASSERT_EQ returns from this lambda only, so the checks after k.make(c) still run
             // when it fails.
             ASSERT_EQ(c.h.prompter.shown().size(), 1) << "the refusal is told";
         }},
        {"a font size chosen again",
         [](ChangedWindow& c) {
             c.showPanel(3);
             auto* size = c.find<QComboBox>("cboDateFontSize");
             size->setFocus();
             // A combo box emits activated even when the user picks the entry that is already
             // current, whereas currentIndexChanged would stay silent. The signal is therefore
             // emitted with the unchanged index.
             emit size->activated(size->currentIndex());
         }},
        {"a colour chosen again",
         [](ChangedWindow& c) {
             c.showPanel(4);
             // The answer has to be waiting before the click that asks for it. It is the colour
             // the skin already has, so accepting it gives back an equal skin.
             c.h.dialogs.chooseColor(
                 ColorRef(c.w.state().skin().ColorExNormal().Low.GetColorLong()));
             emit c.find<ColorBox>("picColorLow")->clicked();
         }},
        {"a letter typed and deleted",
         [](ChangedWindow& c) {
             auto* name = c.find<QLineEdit>("txtSkinName");
             name->setFocus();
             c.type(name, u"x"_s);
             QTest::keyClick(name, Qt::Key_Backspace);
         }},
        {"a letter typed and deleted after a pause",
         [](ChangedWindow& c) {
             auto* name = c.find<QLineEdit>("txtSkinName");
             name->setFocus();
             c.type(name, u"x"_s);
             // Five merge intervals pass on the harness's clock, so the Backspace comes too late
             // to count as the same burst of typing. The skin must still compare equal to the one
             // that was read.
             c.h.clock += 5 * UndoHistory::kMergeMilliseconds;
             QTest::keyClick(name, Qt::Key_Backspace);
         }},
        {"an area moved and moved back",
         [](ChangedWindow& c) {
             c.w.preview().areaDropped(Area::Main, QPoint(0, 30));
             // The first drop takes the area from (5, 45) to (0, 30) and this one takes it back,
             // so two real edits add up to none.
             c.w.preview().areaDropped(Area::Main, QPoint(5, 45));
         }},
        {"an edit undone",
         [](ChangedWindow& c) {
             c.w.preview().areaDropped(Area::Main, QPoint(0, 30));
             c.w.undoHistory().stack().undo();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new window for each case keeps undo steps, prompts and the clock of one case out of
        // the next.
        ChangedWindow c;
        // This is a copy by value, so later edits to the window's skin leave it alone.
        const CGlanceway before = c.w.state().skin();
        k.make(c);
        // Work that was queued by the edit runs before the state is looked at.
        QApplication::processEvents();
        EXPECT_TRUE(c.w.state().skin() == before);
        EXPECT_FALSE(c.w.state().DataChanged());
        EXPECT_FALSE(c.w.isWindowModified()) << "no * in the title";
        // Closing comes last because it ends the window the other checks read.
        EXPECT_TRUE(c.closesWithoutAsking());
    }
}

// The clock stands still here, so the four keys fall into one step: "a", "ab", "a", then the name
// as it was. A step that ends where it began is dropped, which leaves the count at 0.
TEST(Changed, TypingThatComesBackToWhereItBeganLeavesNoStep) {
    ChangedWindow c;
    auto* name = c.find<QLineEdit>("txtSkinName");
    name->setFocus();
    c.type(name, u"ab"_s);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(c.w.undoHistory().stack().count(), 0);
    EXPECT_FALSE(c.w.undoHistory().stack().canUndo());
    // The next word is a step of its own again.
    c.type(name, u"c"_s);
    EXPECT_EQ(c.w.undoHistory().stack().count(), 1);
}

TEST(Changed, AnEditMarksTheTitleAndClosingAsks) {
    ChangedWindow c;
    c.w.preview().areaDropped(Area::Main, QPoint(0, 30));
    EXPECT_TRUE(c.w.isWindowModified());
    // The answer is queued first because close() asks before it returns. Cancel makes it return
    // false and leaves the window open for the save below.
    c.h.prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(c.h.close());
    ASSERT_EQ(c.h.prompter.shown().size(), 1);
    EXPECT_EQ(c.h.prompter.shown()[0].title, u"Save Skin?"_s);
    c.w.toolClicked(Id::kSave);
    EXPECT_FALSE(c.w.isWindowModified());
    EXPECT_TRUE(c.closesWithoutAsking());
}

TEST(Changed, AFileThatMustBeWrittenAgainCountsAsAChangeUntilSaved) {
    ChangedWindow c;
    // The flag alone marks the skin as changed, though no member differs and the undo stack is
    // empty.
    c.w.state().setFileMustBeSaved(true);
    EXPECT_TRUE(c.w.state().DataChanged());
    EXPECT_TRUE(c.w.isWindowModified());
    // An edit undone leaves it so.
    c.w.preview().areaDropped(Area::Main, QPoint(0, 30));
    // Going back to the start of the undo stack does not clear the flag; the save below does.
    c.w.undoHistory().stack().undo();
    EXPECT_TRUE(c.w.isWindowModified());
    c.w.toolClicked(Id::kSave);
    EXPECT_FALSE(c.w.state().DataChanged());
    EXPECT_TRUE(c.closesWithoutAsking());
}
