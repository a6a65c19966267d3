// The Source pane in the window: the text Save would write, kept in step with
// the document, following the controls, and applied when edited.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "controls/uc_rect.h"
#include "document/windows1252.h"
#include "editor/source_pane.h"
#include "editor/source_view.h"
#include "editor/tool_ids.h"
#include "editor/undo_history.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// The members are initialised in the order they are declared, and each needs the ones before it:
// folder needs h, w needs both, pane needs w, and view needs pane. Reordering them would use a
// member before it is set.
struct SourceWindow {
    EditorHarness h;
    QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    SourcePane& pane = showPane();
    SourceView& view = pane.view();

    // Runs while pane is being initialised, so it may use w but neither pane nor view. The click
    // toggles the pane, so it shows the pane only when it was hidden before.
    SourcePane& showPane() {
        w.toolClicked(Id::kSource);
        QApplication::processEvents();
        return w.sourcePane();
    }
    // Lets the pane catch up with the document.
    void settle() {
        // Pending events, such as a change of focus, are delivered first. The direct refresh then
        // spares the checks from depending on when the pane would refresh by itself.
        QApplication::processEvents();
        pane.refreshNow();
    }
    // The first line of the pane that starts with `start`.
    int lineStarting(const QString& start) const {
        // The first match wins, so callers end a short key with its tab: "Main\t" cannot match a
        // longer key that begins with Main.
        const QStringList& lines = view.buffer().lines();
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return i;
        // Records the failure but does not stop the test, so the caller goes on with -1 as its
        // line.
        ADD_FAILURE() << "no line starts with " << start.toStdString();
        return -1;
    }
    // A point on line `line`, scrolled into view.
    QPoint pointOn(int line, int column = 2) {
        // The caret is moved first because that scrolls the line into view, and the rectangle is
        // only then of use for a click. With letters 7 pixels wide, column 2 lies 4 + 2 * 7 = 18
        // pixels from the left edge of the line.
        view.setCaret({line, 0});
        const QRect r = view.lineRect(line);
        return {r.left() + 4 + column * view.fontMetrics().horizontalAdvance(u'x'), r.center().y()};
    }
    void click(int line) {
        view.setFocus();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOn(line));
    }
    // Puts `text` in place of the whole of line `line`, as the author types it.
    void retype(int line, const QString& text) {
        view.setFocus();
        view.setCaret({line, 0});
        // Shift+End selects from column 0 to the end of the line, and the first typed character
        // replaces the selection. An empty text would type nothing and leave the line as it was.
        QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(&view, text);
    }
    void applyTyped() { QTest::keyClick(&view, Qt::Key_Return, Qt::ControlModifier); }
    // Reads the skin from the disk and not from the window, so it shows only what has been saved.
    // The bytes are decoded from Windows-1252 to be comparable with the pane's text.
    QString fileText() const {
        return Windows1252::decode(testsupport::readBytes(h.skinOf(folder)));
    }
};

QString textOf(const QString& path) {
    return Windows1252::decode(testsupport::readBytes(path));
}

} // namespace

TEST(SourcePane, ItsTextIsWhatSaveThenWrites) {
    // The example skin, edited; and a new skin, saved for the first time.
    {
        SourceWindow s;
        // The drop moves the area and keeps its size. From 5,45,235,265 it is 230 wide and 220
        // high, so at 3,40 it ends at 3 + 230 = 233 and 40 + 220 = 260.
        s.w.preview().areaDropped(Area::Main, QPoint(3, 40));
        // Taken before the save, so the comparison below shows that the pane was already right and
        // did not merely read the file back.
        const QString shown = s.pane.text();
        EXPECT_TRUE(shown.contains(u"\r\nMain\t\t= 3,40,233,260\r\n")) << "follows the edit";
        ASSERT_TRUE(s.w.fileCommands().Save());
        EXPECT_EQ(s.fileText(), shown);
        EXPECT_EQ(s.pane.text(), shown) << "the same text after the save";
    }
    {
        SourceWindow s;
        s.w.toolClicked(Id::kNew);
        const QString shown = s.pane.text();
        EXPECT_TRUE(shown.contains(u"SkinName\t\t\t= New_Skin\r\n")) << shown.toStdString();
        const QString path = s.folder + u"fresh.gwy"_s;
        // The new skin has no file yet, so Save asks for one. The answer has to be waiting before
        // the call.
        s.h.dialogs.chooseFile(path);
        ASSERT_TRUE(s.w.fileCommands().Save());
        EXPECT_EQ(textOf(path), shown);
    }
}

TEST(SourcePane, KeepsItsScrollPlaceAndMarksWhatTheNextSaveChanges) {
    SourceWindow s;
    // Collects the numbers of all marked lines from top to bottom, so the expected lists must be
    // in rising order. It reads the marks afresh at each call.
    const auto marked = [&s] {
        std::vector<int> lines;
        for (int i = 0; i < s.view.buffer().lineCount(); ++i)
            if (s.view.marks().changeOf(i) != SourceMarks::Kept)
                lines.push_back(i);
        return lines;
    };
    // The example's shared list is followed by an empty line once saved.
    const int gap = s.lineStarting(u"BackgroundAgenda"_s) - 1;
    EXPECT_EQ(marked(), std::vector<int>{gap});

    const int main = s.lineStarting(u"Main\t"_s);
    s.view.verticalScrollBar()->setValue(30);
    s.w.preview().areaDropped(Area::Main, QPoint(3, 40));
    s.settle();
    EXPECT_EQ(s.view.firstVisibleLine(), 30);
    EXPECT_EQ(marked(), (std::vector<int>{gap, main}));
    EXPECT_EQ(s.view.marks().changeOf(main), SourceMarks::New);

    ASSERT_TRUE(s.w.fileCommands().Save());
    s.settle();
    // After the save the text is compared with the file just written, so the mark at the gap goes
    // as well as the one for the edit.
    EXPECT_EQ(marked(), std::vector<int>{}) << "saved";
    // A line gone from the saved file leaves a notch on the line after it.
    s.h.find<QListWidget>(u"lstBackgrounds"_s)->setCurrentRow(2);
    s.h.find<QPushButton>(u"cmdBackRemove"_s)->click();
    s.settle();
    const int after = s.lineStarting(u"BackgroundAll\t\t= shared_dusk.jpg"_s) + 1;
    EXPECT_EQ(s.view.marks().changeOf(after), SourceMarks::GoneBefore);
    EXPECT_EQ(s.view.marks().changeOf(s.lineStarting(u"NbrBackgroundAll"_s)), SourceMarks::New);
}

TEST(SourcePane, FollowsTheFocusedControl) {
    SourceWindow s;
    // The tab comes first, since a box on a hidden page cannot take the keyboard focus.
    s.h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(2);
    // Starts from the far end of the text, so that following the control has to scroll back to its
    // line.
    s.view.verticalScrollBar()->setValue(s.view.verticalScrollBar()->maximum());
    s.w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Left)->setFocus();
    s.settle();
    const int main = s.lineStarting(u"Main\t"_s);
    EXPECT_EQ(s.view.followedLine(), main);
    EXPECT_GE(main, s.view.firstVisibleLine()) << "scrolled into view";
    EXPECT_LT(main, s.view.firstVisibleLine() + s.view.visibleLineCount());

    // A colour box stands for the set of the tab it is shown on.
    s.h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(4);
    s.h.find<LightTab>(u"LightTab2"_s)->SetActiveTab(2);
    s.h.find<QWidget>(u"picColorHigh"_s)->setFocus();
    s.settle();
    EXPECT_EQ(s.view.followedLine(), s.lineStarting(u"ColorMailText"_s));
}

TEST(SourcePane, TheCaretOnALineShowsItsControlAndAreaAndAClickOnItsNumberFocusesIt) {
    SourceWindow s;
    const int date = s.lineStarting(u"Date\t"_s);
    s.click(date);
    s.settle();
    // A click on the text brings up the control's panel without handing it the focus, or the
    // author could not go on typing.
    EXPECT_TRUE(s.view.hasFocus()) << "the text keeps the keys";
    EXPECT_EQ(s.h.find<QStackedWidget>(u"picSection"_s)->currentIndex(), 3) << "the Text panel";
    EXPECT_EQ(s.w.preview().highlightedArea(), Area::DateCaption);

    // Down onto the Toolbar caption's line, then a line of no member.
    QTest::keyClick(&s.view, Qt::Key_Down);
    EXPECT_EQ(s.w.preview().highlightedArea(), Area::ToolbarCaption);
    s.view.setCaret({s.lineStarting(u"[Text]"_s), 0});
    // A section heading belongs to no area, so the highlight of the line before must be cleared
    // and not left standing.
    EXPECT_EQ(s.w.preview().highlightedArea(), std::nullopt);

    // The gutter is a widget of its own beside the text. The height of the click is taken from the
    // line's rectangle, and half the gutter's width keeps it clear of the edges.
    QTest::mouseClick(s.view.gutter(), Qt::LeftButton, {},
                      QPoint(s.view.gutter()->width() / 2, s.view.lineRect(date).center().y()));
    QWidget* location = s.h.find<QWidget>(u"ucRectDateLoc"_s);
    // The focus lands in a box inside the location editor. isAncestorOf is false for the widget
    // itself, so this does ask for a child.
    EXPECT_TRUE(location->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(s.w.preview().highlightedArea(), Area::DateCaption);
}

TEST(SourcePane, AnEditedRectangleIsAppliedAsOneStepThatUndoTakesBack) {
    SourceWindow s;
    const CRect before = s.w.state().skin().RectMain();
    const QImage frameBefore = s.h.find<PreviewWidget>(u"picSkin"_s)->frame();
    const int main = s.lineStarting(u"Main\t"_s);
    // Typed with other spacing than Save uses. The text must still read, and applying it must put
    // the pane's own form in its place.
    s.retype(main, u"Main = 10, 50, 230, 260"_s);
    EXPECT_TRUE(s.h.find<QPushButton>(u"cmdSourceApply"_s)->isEnabled());
    EXPECT_EQ(s.w.state().skin().RectMain(), before) << "not before it is applied";
    s.applyTyped();

    EXPECT_EQ(s.w.state().skin().RectMain(), CRect(10, 50, 230, 260));
    EXPECT_TRUE(s.w.state().DataChanged());
    EXPECT_EQ(s.w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Left)->text(), u"10"_s);
    EXPECT_NE(s.h.find<PreviewWidget>(u"picSkin"_s)->frame(), frameBefore);
    EXPECT_EQ(s.view.buffer().line(main), u"Main\t\t= 10,50,230,260"_s) << "as Save writes it";
    EXPECT_FALSE(s.view.modified());

    QUndoStack& stack = s.w.undoHistory().stack();
    EXPECT_EQ(stack.undoText(), u"Edit Source"_s);
    // A single undo must bring back the skin, the boxes and the text together. As the skin then
    // equals the saved one, it no longer counts as changed.
    stack.undo();
    s.settle();
    EXPECT_EQ(s.w.state().skin().RectMain(), before);
    EXPECT_EQ(s.w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Left)->text(),
              QString::number(before.Left));
    EXPECT_EQ(s.view.buffer().line(main), u"Main\t\t= 5,45,235,265"_s);
    EXPECT_FALSE(s.w.state().DataChanged());
}

TEST(SourcePane, ATextThatDoesNotReadIsNotAppliedAndNamesItsLine) {
    SourceWindow s;
    // A copy, so that the comparisons below still have the old skin if applying were to alter the
    // current one.
    const CGlanceway before = s.w.state().skin();
    const int main = s.lineStarting(u"Main\t"_s);
    // Two numbers where a rectangle needs four, so the line does not read.
    s.retype(main, u"Main\t\t= 10,50"_s);
    s.applyTyped();

    EXPECT_TRUE(s.w.state().skin() == before);
    EXPECT_EQ(s.w.undoHistory().stack().count(), 0);
    EXPECT_TRUE(s.view.modified()) << "what was typed stays";
    EXPECT_EQ(s.view.marks().failedLine, main);
    auto* message = s.h.find<QLabel>(u"lblSourceMessage"_s);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(QStringLiteral("Line %1 ").arg(main + 1)))
        << message->text().toStdString();

    // Leaving the pane asks; Yes goes back to the text, No drops it.
    s.h.prompter.queue(PromptAnswer::Yes);
    s.h.find<QLineEdit>(u"txtSkinName"_s)->setFocus();
    QApplication::processEvents();
    // Stops the test if no question came, since the next check reads the first entry.
    ASSERT_EQ(s.h.prompter.shown().size(), 1);
    EXPECT_EQ(s.h.prompter.shown()[0].title, u"Source"_s);
    EXPECT_TRUE(s.view.hasFocus());
    EXPECT_TRUE(s.view.modified());

    s.h.prompter.queue(PromptAnswer::No);
    s.h.find<QLineEdit>(u"txtSkinName"_s)->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(s.view.modified());
    // Dropping the typed text puts back what the unchanged skin would be written as.
    EXPECT_EQ(s.view.buffer().line(main), u"Main\t\t= 5,45,235,265"_s);
    EXPECT_FALSE(message->isVisible());
    EXPECT_TRUE(s.w.state().skin() == before);
}

TEST(SourcePane, ACommentTypedAndAppliedIsKeptBySave) {
    SourceWindow s;
    const int areas = s.lineStarting(u"[Areas]"_s);
    s.view.setFocus();
    // The line below the heading is empty. Return after the comment pushes that empty line down,
    // which is why the saved text has the comment followed by a blank line.
    s.view.setCaret({areas + 1, 0});
    QTest::keyClicks(&s.view, u"// the main area sits under the toolbar"_s);
    QTest::keyClick(&s.view, Qt::Key_Return);
    s.applyTyped();
    EXPECT_TRUE(s.w.state().DataChanged()) << "a comment is a change of the skin";
    EXPECT_EQ(s.w.undoHistory().stack().undoText(), u"Edit Source"_s);

    ASSERT_TRUE(s.w.fileCommands().Save());
    EXPECT_TRUE(
        s.fileText().contains(u"[Areas]\r\n// the main area sits under the toolbar\r\n\r\n"_s))
        << s.fileText().toStdString();
    // A comment is no value of the skin, so this shows that the save writes it at its place and
    // that the pane still agrees with the file.
    EXPECT_EQ(s.pane.text(), s.fileText());
    EXPECT_FALSE(s.w.state().DataChanged());
}

TEST(SourcePane, TypedTextIsAppliedBeforeSaveAndWhenTheFocusLeaves) {
    SourceWindow s;
    const int main = s.lineStarting(u"Main\t"_s);
    s.retype(main, u"Main\t\t= 6,46,236,266"_s);
    // No key applies the text here; moving the focus to another control must do it.
    s.h.find<QLineEdit>(u"txtSkinName"_s)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(s.w.state().skin().RectMain(), CRect(6, 46, 236, 266));

    // Ctrl+S in the text is the window's Save.
    s.retype(main, u"Main\t\t= 7,47,237,267"_s);
    // The key goes to the text view, with the typing not yet applied. The new numbers reach the
    // file only if they are applied first and saved after that.
    QTest::keyClick(&s.view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(s.fileText().contains(u"Main\t\t= 7,47,237,267\r\n"_s));
    EXPECT_FALSE(s.w.state().DataChanged());
    // Both typed texts read well, so neither leaving the pane nor saving had a reason to ask.
    EXPECT_TRUE(s.h.prompter.shown().isEmpty());
}

TEST(SourcePane, CheckFindingsAreMarkedBesideTheirLines) {
    SourceWindow s;
    s.w.toolClicked(Id::kCheckSkin);
    EXPECT_TRUE(s.view.marks().findings.empty());

    // In the window, before a save: a picture that is not there.
    s.h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(0);
    auto* email = s.h.find<QComboBox>(u"cboEmailBackground"_s);
    // The name exists only in the window and is not saved, so the finding shows that the check
    // looks at the skin being edited and not at its file.
    email->setEditText(u"nowhere.bmp"_s);
    s.w.toolClicked(Id::kCheckSkin);
    s.settle();
    const int line = s.lineStarting(u"BackgroundEmail"_s);
    // Must hold before the lookups below, as at() throws when the line has no finding.
    ASSERT_EQ(s.view.marks().findings.count(line), 1u);
    EXPECT_TRUE(s.view.marks().findings.at(line).error);
    EXPECT_TRUE(s.view.marks().findings.at(line).text.contains(u"missing-picture"_s));

    // The report closed, its findings leave the margin: nothing checks them
    // any longer.
    s.h.find<QDockWidget>(u"dockCheck"_s)->close();
    s.settle();
    EXPECT_TRUE(s.view.marks().findings.empty());
    s.w.toolClicked(Id::kCheckSkin);
    s.settle();
    // The text has not changed in between, so the finding returns on the same line number.
    EXPECT_EQ(s.view.marks().findings.count(line), 1u);
}

TEST(SourcePane, ALineOfTheCheckedFileIsMarkedWhereItIsShown) {
    EditorHarness h;
    const QString folder = h.copyExample();
    QString text = textOf(h.skinOf(folder));
    // The second entry is put into the file before the window opens it. The replacement needs an
    // exact match, tabs and line end included; without one nothing is inserted and the search
    // below finds no line.
    text.replace(u"Main\t\t= 5,45,235,265\r\n"_s,
                 u"Main\t\t= 5,45,235,265\r\nMain = 1,2,3,4\r\n"_s);
    testsupport::writeBytes(h.skinOf(folder), *Windows1252::encode(text));
    frmMain& w = h.start(h.skinOf(folder));
    // The pane made after the report shows its findings.
    w.toolClicked(Id::kCheckSkin);
    w.toolClicked(Id::kSource);
    QApplication::processEvents();
    SourceView& view = w.sourcePane().view();
    // Compares whole lines, so the regular entry with its tabs is passed over. If the inserted
    // line is missing, -1 remains and the assertion stops the test before the value is used.
    int duplicate = -1;
    for (int i = 0; i < view.buffer().lineCount(); ++i)
        if (view.buffer().line(i) == u"Main = 1,2,3,4")
            duplicate = i;
    ASSERT_GE(duplicate, 0);
    ASSERT_EQ(view.marks().findings.count(duplicate), 1u);
    EXPECT_TRUE(view.marks().findings.at(duplicate).text.contains(u"duplicate-entry"_s));
}

TEST(SourcePane, IsRememberedBetweenStarts) {
    EditorHarness h;
    frmMain& w = h.start();
    EXPECT_FALSE(w.sourceShown());
    w.toolClicked(Id::kSource);
    EXPECT_TRUE(w.sourceShown());
    EXPECT_TRUE(w.tools().isChecked(Id::kSource));
    EXPECT_EQ(w.tools().tool(Id::kSource)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
    {
        // The next start shows it, on the skin it opens.
        EditorHarness again;
        // Stands in for a new run of the program: a separate harness that shares nothing with the
        // first one but its settings, given before start.
        again.settings = h.settings;
        frmMain& next = again.start(again.skinOf(again.copyExample()));
        EXPECT_TRUE(next.sourceShown());
        EXPECT_TRUE(next.sourcePane().text().startsWith(u"[Tallowick Glanceway Skin File v1.1]"_s));
    }
    // Closed by its own close box, it stays closed.
    w.sourcePane().close();
    EXPECT_FALSE(w.sourceShown());
    EXPECT_FALSE(w.tools().isChecked(Id::kSource));
    EditorHarness third;
    third.settings = h.settings;
    EXPECT_FALSE(third.start().sourceShown());
}

TEST(SourcePane, UndoInTheTextTakesBackTypingFirstThenTheSkinsEdits) {
    SourceWindow s;
    s.w.preview().areaDropped(Area::Main, QPoint(3, 40));
    s.settle();
    const int main = s.lineStarting(u"Main\t"_s);
    s.view.setFocus();
    s.view.setCaret({main, 0});
    QTest::keyClicks(&s.view, u"x"_s);
    QTest::keyClick(&s.view, Qt::Key_Z, Qt::ControlModifier);
    // With the typing undone the text has no step of its own left, and the next Ctrl+Z therefore
    // goes to the skin's history.
    EXPECT_FALSE(s.view.buffer().canUndo());
    EXPECT_EQ(s.w.state().skin().RectMain(), CRect(3, 40, 233, 260)) << "the typing only";
    QTest::keyClick(&s.view, Qt::Key_Z, Qt::ControlModifier);
    s.settle();
    EXPECT_EQ(s.w.state().skin().RectMain(), CRect(5, 45, 235, 265)) << "then the drop";
    EXPECT_EQ(s.view.buffer().line(main), u"Main\t\t= 5,45,235,265"_s);
}

TEST(SourcePane, ClosingTheWindowAsksBeforeDroppingATextThatDoesNotRead) {
    SourceWindow s;
    s.retype(s.lineStarting(u"Main\t"_s), u"Main\t\t= nothing"_s);
    // Yes means back to the text, so closing is called off and the typed line stays. No drops it
    // and lets the window close.
    s.h.prompter.queue(PromptAnswer::Yes);
    EXPECT_FALSE(s.h.close()) << "back to the text";
    EXPECT_TRUE(s.view.modified());
    s.h.prompter.queue(PromptAnswer::No);
    EXPECT_TRUE(s.h.close());
    // One question for each attempt to close; the first answer is not remembered for the second.
    EXPECT_EQ(s.h.prompter.shown().size(), 2);
}

TEST(SourcePane, HidingItAppliesWhatWasTyped) {
    SourceWindow s;
    const int main = s.lineStarting(u"Main\t"_s);
    s.retype(main, u"Main\t\t= 8,48,238,268"_s);
    // The pane is showing, so this click hides it. The typing must be applied on the way, with no
    // key pressed for it.
    s.w.toolClicked(Id::kSource);
    EXPECT_FALSE(s.w.sourceShown());
    EXPECT_EQ(s.w.state().skin().RectMain(), CRect(8, 48, 238, 268));

    // A text that does not read keeps the pane open when the user goes back.
    s.w.toolClicked(Id::kSource);
    // Uses the pane and view taken at the first showing, so hiding the pane and showing it again
    // must keep the same objects.
    s.retype(main, u"Main\t\t= 8"_s);
    s.h.prompter.queue(PromptAnswer::Yes);
    s.pane.close();
    EXPECT_TRUE(s.w.sourceShown());
    EXPECT_TRUE(s.w.tools().isChecked(Id::kSource));
    EXPECT_TRUE(s.view.modified());
}

TEST(SourcePane, TypingThatSaveWouldWriteBackAsItWasChangesNothing) {
    SourceWindow s;
    const int main = s.lineStarting(u"Main\t"_s);
    // The same four numbers as before, only spaced differently. They read as an equal skin, so no
    // undo step is made and the pane falls back to the usual spacing.
    s.retype(main, u"Main = 5, 45, 235, 265"_s);
    s.applyTyped();
    EXPECT_FALSE(s.view.modified());
    EXPECT_EQ(s.view.buffer().line(main), u"Main\t\t= 5,45,235,265"_s);
    EXPECT_EQ(s.w.undoHistory().stack().count(), 0);
    EXPECT_FALSE(s.w.state().DataChanged());
}

TEST(SourcePane, ShowingItWidensTheWindowAsFarAsTheScreenHasRoomAndHidingGivesItBack) {
    // Room to spare beside the window: more than the pane asks for, then
    // less, but enough for the least it needs.
    for (const int spare : {2000, 300}) {
        SCOPED_TRACE(spare);
        EditorHarness h;
        int roomWidth = 4000;
        // Captures the width by reference, so the room can be changed after the window is up. It
        // starts at 4000 to keep the screen from limiting the window's first size.
        h.services.availableGeometry = [&roomWidth] { return QRect(0, 0, roomWidth, 1600); };
        frmMain& w = h.start(h.skinOf(h.copyExample()));
        QApplication::processEvents();
        const int before = w.width();
        QWidget* central = w.centralWidget();
        const int centralBefore = central->width();
        // Measured from the outer frame, so exactly the spare width is left beside the window. A
        // frame of 1000 with 300 to spare makes a screen of 1300.
        roomWidth = w.frameGeometry().width() + spare;

        w.toolClicked(Id::kSource);
        QApplication::processEvents();
        SourcePane& pane = w.sourcePane();
        EXPECT_TRUE(QRect(0, 0, roomWidth, 1600).contains(w.frameGeometry())) << "on the screen";
        EXPECT_GE(central->width(), central->minimumSizeHint().width());
        EXPECT_GE(pane.width(), pane.minimumSizeHint().width());
        // Twice the wanted width leaves a clear margin for the first case. Were the pane to ask
        // for 400, then 2000 is above 800 and it gets its full width, while 300 is not and the
        // window grows to the edge of the screen.
        if (spare > pane.sizeHint().width() * 2) {
            EXPECT_EQ(pane.width(), pane.sizeHint().width());
            EXPECT_EQ(central->width(), centralBefore) << "the panels keep their width";
        } else {
            EXPECT_EQ(w.frameGeometry().width(), roomWidth) << "as wide as the screen";
        }
        w.toolClicked(Id::kSource);
        QApplication::processEvents();
        // Hiding must take off what showing added, in the tight case too, where the window grew by
        // less than the pane wanted.
        EXPECT_EQ(w.width(), before);
    }
}
