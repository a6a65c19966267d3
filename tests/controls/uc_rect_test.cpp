/*
 * Drives the rectangle editor through simulated clicks, keys and focus changes in a real, active
 * window. Most tests bind a local CRect with SetRect, edit through the boxes or spin buttons, and
 * then compare four things: the bound rectangle, the texts shown, the number of Change signals and
 * the messages caught by the scripted prompter. The editor writes straight into the bound
 * rectangle, but a change made from outside shows up after RefreshData. Typed text is committed by
 * Enter or by moving to another control of the window, while a popup or a switch of window leaves
 * it pending.
 */
#include "controls/uc_rect.h"

#include "controls/controls_texts.h"
#include "doubles/scripted_prompter.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A window holding the control and one other box to move the focus to, shown
// and active so that focus changes happen as they do for a user.
class UcRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        rect = new ucRect(&window);
        other = new QLineEdit(&window);
        layout->addWidget(rect);
        layout->addWidget(other);
        // Messages about refused values are recorded by the prompter, where the tests can count
        // and read them.
        rect->setPrompter(&prompter);
        window.show();
        window.activateWindow();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to misread
        // focus events that an inactive window would not deliver.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QLineEdit* box(RectEdge e) { return rect->box(e); }
    QString shown(RectEdge e) { return box(e)->text(); }

    // Types into a box the way a user does: click into it (which selects its
    // text), type, and leave it with Enter or by moving the focus away.
    void type(RectEdge e, const QString& text, bool enter) {
        QTest::mouseClick(box(e), Qt::LeftButton);
        box(e)->setFocus(Qt::MouseFocusReason);
        // Events left over from the click and the focus change must run before the keys arrive.
        // The typed text replaces the old value because the old text is selected; without the
        // selection the two would be mixed.
        QCoreApplication::processEvents();
        QTest::keyClicks(box(e), text);
        if (enter)
            QTest::keyClick(box(e), Qt::Key_Return);
        else
            other->setFocus(Qt::TabFocusReason);
    }

    QWidget window;
    // The window is the parent of both widgets and deletes them, so the fixture must not.
    ucRect* rect = nullptr;
    QLineEdit* other = nullptr;
    ScriptedPrompter prompter;
};

constexpr auto L = RectEdge::Left;
constexpr auto T = RectEdge::Top;
constexpr auto R = RectEdge::Right;
constexpr auto B = RectEdge::Bottom;

TEST_F(UcRectTest, NewControlEditsItsOwnZeroRectangle) {
    for (RectEdge e : {L, T, R, B})
        EXPECT_EQ(shown(e), "0");
    EXPECT_EQ(rect->Rect(), CRect(0, 0, 0, 0));
    EXPECT_FALSE(rect->AutoSizeRect());
    // Without SetRect the editor still has a rectangle to work on, so the click takes its right
    // edge from 0 to 1.
    QTest::mouseClick(rect->upButton(R), Qt::LeftButton);
    EXPECT_EQ(rect->Rect().Right, 1);
}

TEST_F(UcRectTest, DesignTimePropertiesHaveTheirDefaults) {
    EXPECT_EQ(rect->property("BackColor").value<QColor>(), rect->palette().color(QPalette::Button));
    EXPECT_EQ(rect->property("ForeColor").value<QColor>(),
              rect->palette().color(QPalette::ButtonText));
    EXPECT_TRUE(rect->property("Enabled").toBool());
    EXPECT_EQ(rect->property("Font").value<QFont>(), window.font());
    EXPECT_EQ(rect->property("BackStyle").toInt(), 1);
    EXPECT_EQ(rect->property("BorderStyle").toInt(), 0);
    EXPECT_FALSE(rect->property("AutoSizeRect").toBool());

    // setProperty returns true for a declared property and false when it merely creates a dynamic
    // one, so this also proves that AutoSizeRect is declared.
    ASSERT_TRUE(rect->setProperty("AutoSizeRect", true));
    EXPECT_TRUE(rect->AutoSizeRect());
    rect->SetBackColor(QColor(1, 2, 3));
    // The default back colour equals the palette's Button role, but a colour that is set lands in
    // the Window role.
    EXPECT_EQ(rect->palette().color(QPalette::Window), QColor(1, 2, 3));
}

TEST_F(UcRectTest, DisablingDisablesEveryBoxAndButton) {
    rect->SetEnabled(false);
    for (RectEdge e : {L, T, R, B}) {
        EXPECT_FALSE(box(e)->isEnabled());
        EXPECT_FALSE(rect->upButton(e)->isEnabled());
        EXPECT_FALSE(rect->downButton(e)->isEnabled());
    }
    CRect doc(1, 2, 3, 4);
    // Binding works while the editor is disabled; it is the click that must have no effect on the
    // bound rectangle.
    rect->SetRect(doc);
    QTest::mouseClick(rect->upButton(R), Qt::LeftButton);
    EXPECT_EQ(doc, CRect(1, 2, 3, 4));
}

TEST_F(UcRectTest, EditsGoIntoTheBoundRectangleAndRebindingLeavesTheOldOneAlone) {
    CRect first(10, 20, 50, 60);
    CRect second(1, 2, 3, 4);
    rect->SetRect(first);
    // Comparing addresses shows that Rect() hands out the caller's own object and not a copy of
    // it.
    EXPECT_EQ(&rect->Rect(), &first);
    EXPECT_EQ(shown(L), "10");
    EXPECT_EQ(shown(B), "60");

    QTest::mouseClick(rect->upButton(L), Qt::LeftButton);
    type(R, "70", true);
    // The click moved left from 10 to 11 and Enter stored 70 as the right edge, both directly in
    // the caller's rectangle.
    EXPECT_EQ(first, CRect(11, 20, 70, 60));

    rect->SetRect(second);
    EXPECT_EQ(shown(R), "3");
    QTest::mouseClick(rect->upButton(R), Qt::LeftButton);
    EXPECT_EQ(second, CRect(1, 2, 4, 4));
    EXPECT_EQ(first, CRect(11, 20, 70, 60));

    // The owner moves the rectangle itself (a drag on the preview).
    second = CRect(100, 110, 120, 130);
    // The boxes still show the old value, because the editor does not notice an assignment made
    // behind its back until RefreshData.
    EXPECT_EQ(shown(L), "1");
    rect->RefreshData();
    EXPECT_EQ(shown(L), "100");
    EXPECT_EQ(shown(T), "110");
    EXPECT_EQ(shown(R), "120");
    EXPECT_EQ(shown(B), "130");

    // Unbinding returns the editor to a zero rectangle of its own, so the next click no longer
    // reaches the second one.
    rect->UnbindRect();
    EXPECT_EQ(shown(L), "0");
    QTest::mouseClick(rect->upButton(R), Qt::LeftButton);
    EXPECT_EQ(second, CRect(100, 110, 120, 130));
}

TEST_F(UcRectTest, SpinClickShowsMovedEdgesSelectsTheBoxAndRaisesChange) {
    CRect doc(10, 0, 50, 0);
    rect->SetRect(doc);
    rect->SetAutoSizeRect(true);
    QSignalSpy change(rect, &ucRect::Change);

    QTest::mouseClick(rect->upButton(L), Qt::LeftButton);
    // With auto size on, moving the left edge carries the right one along: 10 to 11 and 50 to 51,
    // so the width stays 40.
    EXPECT_EQ(doc, CRect(11, 0, 51, 0));
    EXPECT_EQ(shown(L), "11");
    EXPECT_EQ(shown(R), "51");
    EXPECT_EQ(box(L)->selectedText(), "11");
    EXPECT_EQ(change.count(), 1);

    // A click that moves nothing still reports.
    doc = CRect(0, 0, 50, 0);
    rect->RefreshData();
    // The left edge stops at 0, and the right edge must then stay at 50 as well, or the width
    // would shrink. No message is raised, yet Change still fires.
    QTest::mouseClick(rect->downButton(L), Qt::LeftButton);
    EXPECT_EQ(doc, CRect(0, 0, 50, 0));
    EXPECT_EQ(change.count(), 2);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(UcRectTest, SpinAfterTypingStartsFromTheTypedValue) {
    CRect doc(10, 0, 50, 0);
    rect->SetRect(doc);
    box(R)->setFocus();
    box(R)->selectAll();
    QTest::keyClicks(box(R), "80");
    // There is neither Enter nor an explicit focus move before this click, so the button itself
    // has to take in the pending 80. Starting from the stored 50 would give 51.
    QTest::mouseClick(rect->upButton(R), Qt::LeftButton);
    EXPECT_EQ(doc.Right, 81);
    EXPECT_EQ(shown(R), "81");
}

// One row of the typing table: the rectangle before, the text typed into one edge's box, and the
// rectangle wanted after. In the rows that expect a message, the value is refused and expected
// equals start.
struct TypedCase {
    const char* name;
    CRect start;
    bool autoSize;
    RectEdge edge;
    const char* typed;
    CRect expected;
    const QString* message; // nullptr when the value is taken
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypedCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class UcRectTyping : public UcRectTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(UcRectTyping, CommitsOnEnterAndOnFocusLoss) {
    const TypedCase& c = GetParam();
    CRect doc;
    rect->SetRect(doc); // bound for the whole test: leaving a box commits into it
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "focus loss");
        // The box may still have the focus after the Enter pass, and leaving it commits. This has
        // to come before the prompter is cleared and the rectangle reset, or that commit would
        // disturb the new starting state.
        other->setFocus();
        prompter.clear();
        doc = c.start;
        rect->RefreshData();
        rect->SetAutoSizeRect(c.autoSize);
        // Created after the setup steps, so it counts just the signals of the edit itself.
        QSignalSpy change(rect, &ucRect::Change);

        type(c.edge, QString::fromUtf8(c.typed), enter);

        EXPECT_EQ(doc, c.expected);
        // The boxes must agree with the rectangle whatever was typed: a refused 60 goes back to
        // 10, and an accepted 12.5 shows as 12.
        for (RectEdge e : {L, T, R, B})
            EXPECT_EQ(shown(e), QString::number(edgeOf(doc, e))) << int(e);
        // One edit gives one signal, also when the value is refused or is the same as before.
        EXPECT_EQ(change.count(), 1);
        if (c.message) {
            ASSERT_EQ(prompter.shown().size(), 1);
            const auto& box = prompter.shown().first();
            EXPECT_EQ(box.title, "Hueloom");
            EXPECT_EQ(box.icon, PromptIcon::Information);
            EXPECT_EQ(box.kind, ScriptedPrompter::Kind::Info);
            EXPECT_EQ(box.text, *c.message);
        } else {
            EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join("; ").toStdString();
        }
    }
}

using namespace ControlsTexts;

// An edge may meet its opposite but not pass it: left 50 is taken against right 50, and 60 is
// refused. With auto size the left and top edges push the opposite one along, so left 100 turns
// 10..50 into 100..140. The right edge pushes nothing, so 9 is refused against left 10 even then.
// Halves round to the even neighbour: 12.5 gives 12, 13.5 gives 14 and 2.5 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Table, UcRectTyping,
    ::testing::Values(
        TypedCase{
            "left_past_right", {10, 0, 50, 0}, false, L, "60", {10, 0, 50, 0}, &kLeftAboveRight},
        TypedCase{"left_equal_right", {10, 0, 50, 0}, false, L, "50", {50, 0, 50, 0}, nullptr},
        TypedCase{
            "left_auto_keeps_width", {10, 0, 50, 0}, true, L, "100", {100, 0, 140, 0}, nullptr},
        TypedCase{
            "top_past_bottom", {0, 10, 0, 20}, false, T, "21", {0, 10, 0, 20}, &kTopAboveBottom},
        TypedCase{"top_auto_keeps_height", {0, 10, 0, 20}, true, T, "15", {0, 15, 0, 25}, nullptr},
        TypedCase{"right_below_left_even_with_auto",
                  {10, 0, 50, 0},
                  true,
                  R,
                  "9",
                  {10, 0, 50, 0},
                  &kRightBelowLeft},
        TypedCase{"right_past_300", {10, 0, 300, 0}, false, R, "400", {10, 0, 400, 0}, nullptr},
        TypedCase{
            "bottom_below_top", {0, 10, 0, 20}, false, B, "9", {0, 10, 0, 20}, &kBottomBelowTop},
        TypedCase{"same_value", {0, 10, 0, 20}, false, B, "20", {0, 10, 0, 20}, nullptr},
        TypedCase{"half_to_even_down", {0, 0, 50, 0}, false, L, "12.5", {12, 0, 50, 0}, nullptr},
        TypedCase{"half_to_even_up", {0, 0, 50, 0}, false, L, "13.5", {14, 0, 50, 0}, nullptr},
        TypedCase{"blanks_around", {0, 0, 50, 0}, false, L, " 7 ", {7, 0, 50, 0}, nullptr},
        TypedCase{"two_blanks_before", {0, 0, 50, 0}, false, L, "  7 ", {7, 0, 50, 0}, nullptr},
        TypedCase{"two_and_a_half_to_two", {0, 0, 50, 0}, false, L, "2.5", {2, 0, 50, 0}, nullptr},
        // Compared as typed, stored rounded: 50.4 is past 50 though it stores 50.
        TypedCase{"fraction_past_right",
                  {0, 0, 50, 0},
                  false,
                  L,
                  "50.4",
                  {0, 0, 50, 0},
                  &kLeftAboveRight}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UcRectTest, TextThatIsNotANumberPutsBackTheLastValue) {
    CRect doc(10, 20, 50, 60);
    rect->SetRect(doc);
    // Numbers are typed as skin files write them: no exponent, no hexadecimal.
    for (const char* typed : {"abc", "12px", "1,5", "nan", "inf", "1e1", "0x10"}) {
        SCOPED_TRACE(typed);
        // Enter leaves the focus in the box, so it is moved away first to let each text start with
        // a fresh click into the box.
        other->setFocus();
        prompter.clear();
        QSignalSpy change(rect, &ucRect::Change);
        type(T, QString::fromUtf8(typed), true);
        EXPECT_EQ(doc, CRect(10, 20, 50, 60));
        EXPECT_EQ(shown(T), "20");
        EXPECT_EQ(change.count(), 1);
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown().first().text, kNotANumber.arg(QString::fromUtf8(typed)));
        EXPECT_EQ(prompter.shown().first().title, "Hueloom");
    }

    prompter.clear();
    // Empty text is treated like a word: the last value comes back and one message is raised.
    box(R)->clear();
    box(R)->setFocus();
    QTest::keyClick(box(R), Qt::Key_Return);
    EXPECT_EQ(shown(R), "50");
    EXPECT_EQ(prompter.shown().size(), 1);

    prompter.clear();
    // This is a well-formed number but too large to store, so it gets the out-of-range message
    // instead of the not-a-number one.
    type(R, "99999999999", true);
    EXPECT_EQ(doc.Right, 50);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown().first().text, kOutOfRange.arg("99999999999"));
}

TEST_F(UcRectTest, EnterIsSwallowedAndFocusStays) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* inDialog = new ucRect(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    // A dialog's default button is clicked when an Enter key press reaches the dialog, so the box
    // has to consume the key to keep the dialog open.
    ok->setDefault(true);
    layout->addWidget(inDialog);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    CRect doc(0, 0, 50, 0);
    inDialog->SetRect(doc);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    inDialog->box(R)->setFocus();
    inDialog->box(R)->selectAll();
    QTest::keyClicks(inDialog->box(R), "42");
    // This is the keypad's Enter; the other tests press Return, and both must commit.
    QTest::keyClick(inDialog->box(R), Qt::Key_Enter);

    EXPECT_EQ(doc.Right, 42);
    EXPECT_TRUE(dialog.isVisible());
    // accept() would have set the result to 1.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(inDialog->box(R)->hasFocus());
    EXPECT_EQ(inDialog->box(R)->selectedText(), "42");
}

TEST_F(UcRectTest, FocusGoingToAnotherWindowDoesNotCommit) {
    CRect doc(10, 0, 50, 0);
    rect->SetRect(doc);
    box(L)->setFocus();
    box(L)->selectAll();
    QTest::keyClicks(box(L), "60");
    QSignalSpy change(rect, &ucRect::Change);
    // What a message box or a menu opening does to the box.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The event is sent directly and the real focus stays in the box, so the setFocus below still
    // produces a genuine loss of focus. The typed 60 lies past right 50, so an early commit would
    // show up both as a signal and as a message.
    QCoreApplication::sendEvent(box(L), &out);
    EXPECT_EQ(change.count(), 0);
    EXPECT_TRUE(prompter.shown().isEmpty());
    // Leaving the box for another control of the window commits.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(prompter.texts(), QStringList{kLeftAboveRight});
}

TEST_F(UcRectTest, AMenuPoppingUpDoesNotCommit) {
    CRect doc(10, 0, 50, 0);
    rect->SetRect(doc);
    box(L)->setFocus();
    box(L)->selectAll();
    QTest::keyClicks(box(L), "60");
    // Without the focus in the box the menu would have nothing to take away, and the checks below
    // would pass without testing anything.
    ASSERT_TRUE(box(L)->hasFocus());
    QSignalSpy change(rect, &ucRect::Change);

    // A real popup: it takes the focus from the box with the popup reason.
    QMenu menu(&window);
    menu.addAction(QStringLiteral("Item"));
    // popup() returns at once, where exec() would block until the menu closes.
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(change.count(), 0);
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(doc, CRect(10, 0, 50, 0));

    // Closing the menu gives the focus back to the box with its text untouched. The later move to
    // the other control is what commits it, and the refusal is reported once.
    menu.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(L), "60") << "the typed text waits for the user";
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(prompter.texts(), QStringList{kLeftAboveRight});
}

TEST_F(UcRectTest, FocusSelectsTheWholeText) {
    CRect doc(10, 0, 1234, 0);
    rect->SetRect(doc);
    QTest::keyClick(other, Qt::Key_Tab, Qt::ShiftModifier);
    box(R)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box(R)->selectedText(), "1234");
    // A click in a line edit normally drops the selection and places the cursor at that point. The
    // whole text must nevertheless be selected once the pending events have run.
    QTest::mouseClick(box(L), Qt::LeftButton, {}, QPoint(2, 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(box(L)->hasFocus());
    EXPECT_EQ(box(L)->selectedText(), "10");
}

} // namespace
