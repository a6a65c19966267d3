// One set of expectations for every prompter: the message boxes on screen and
// the scripted double that tests of other layers rely on.
#include "doubles/scripted_prompter.h"
#include "platform/qt_prompter.h"

#include <gtest/gtest.h>
#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QTest>
#include <QTimer>

namespace {

// What one box showed, in a form both implementations can be compared in.
struct Seen {
    QString title;
    QString text;
    PromptIcon icon;
    // The captions of Yes, No and Cancel where the box has them.
    QString yes = {};
    QString no = {};
    QString cancel = {};
};

// What a contract test needs from an implementation: the prompter, a way to
// answer its next box, and what it showed.
class PrompterDriver {
public:
    // The fixture deletes drivers through this base class, so the destructor has to be virtual.
    virtual ~PrompterDriver() = default;
    virtual Prompter& prompter() = 0;
    // Has to be called before the question is asked, since the prompter's call does not return
    // until it has an answer.
    virtual void answerNext(PromptAnswer a) = 0;
    virtual QList<Seen> seen() const = 0;
};

class ScriptedDriver : public PrompterDriver {
public:
    Prompter& prompter() override { return p_; }
    void answerNext(PromptAnswer a) override { p_.queue(a); }
    // Copies the double's own records into the common form, so the contract tests need not know
    // which prompter ran.
    QList<Seen> seen() const override {
        QList<Seen> out;
        for (const auto& s : p_.shown())
            out.append({s.title, s.text, s.icon, s.captions.yes, s.captions.no, s.captions.cancel});
        return out;
    }

private:
    ScriptedPrompter p_;
};

PromptIcon iconOf(QMessageBox::Icon i) {
    switch (i) {
    case QMessageBox::Information:
        return PromptIcon::Information;
    case QMessageBox::Question:
        return PromptIcon::Question;
    case QMessageBox::Warning:
        return PromptIcon::Warning;
    case QMessageBox::Critical:
        return PromptIcon::Critical;
    case QMessageBox::NoIcon:
        // NoIcon leaves the switch and shares the return below with any value not listed.
        break;
    }
    return PromptIcon::None;
}

// Plays the user at the real message boxes: waits for each one to come up,
// notes what it shows and presses the queued button (or Escape).
class QtDriver : public PrompterDriver {
public:
    QtDriver() {
        // The timer keeps firing inside the event loop that a modal box runs, which is how poll
        // gets its turn while the test is held in the prompter's call.
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    Prompter& prompter() override { return p_; }
    void answerNext(PromptAnswer a) override { answers_.enqueue(a); }
    // Holds for one box; poll clears it again, and the queued answers are left untouched.
    void escapeNext() { escapes_ = true; }
    QList<Seen> seen() const override { return seen_; }

private:
    // Runs on each timer tick and deals with at most one box, first noting its contents and then
    // closing it.
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box already dealt with can still be the active one on a later tick; without this check
        // it would be noted twice and use up the next answer.
        if (!box || box == handled_ || !box->isVisible())
            return;
        handled_ = box;
        const auto caption = [box](QMessageBox::StandardButton b) {
            const QAbstractButton* button = box->button(b);
            // A button the box does not have gives an empty caption.
            return button ? button->text() : QString();
        };
        // Noted before any button is pressed, because pressing one closes the box.
        seen_.append({box->windowTitle(), box->text(), iconOf(box->icon()),
                      caption(QMessageBox::Yes), caption(QMessageBox::No),
                      caption(QMessageBox::Cancel)});
        if (escapes_) {
            escapes_ = false;
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // With nothing queued the answer is Ok, which is what the info boxes need. Otherwise the
        // answers are used in the order they were queued.
        const PromptAnswer a = answers_.isEmpty() ? PromptAnswer::Ok : answers_.dequeue();
        const QMessageBox::StandardButton b = a == PromptAnswer::Yes      ? QMessageBox::Yes
                                              : a == PromptAnswer::No     ? QMessageBox::No
                                              : a == PromptAnswer::Cancel ? QMessageBox::Cancel
                                                                          : QMessageBox::Ok;
        // If the box lacks the button asked for, it is rejected all the same, since a box left
        // open would keep the test waiting.
        if (QAbstractButton* button = box->button(b))
            button->click();
        else
            box->reject();
    }

    QtPrompter p_;
    QTimer timer_;
    QQueue<PromptAnswer> answers_;
    QList<Seen> seen_;
    // A QPointer turns null when its box is deleted, so a later box that happens to get the same
    // address is not taken for one already handled.
    QPointer<QMessageBox> handled_;
    bool escapes_ = false;
};

struct DriverKind {
    const char* name;
    // A function rather than a ready driver, so each test builds its own and starts with no
    // answers queued and nothing seen.
    std::unique_ptr<PrompterDriver> (*make)();
};

// GoogleTest finds this overload by name and uses it to print the parameter in its messages.
void PrintTo(const DriverKind& k, std::ostream* os) {
    *os << k.name;
}

class PrompterContract : public ::testing::TestWithParam<DriverKind> {
protected:
    void SetUp() override { driver = GetParam().make(); }
    std::unique_ptr<PrompterDriver> driver;
};

TEST_P(PrompterContract, InfoShowsTitleTextAndIcon) {
    for (PromptIcon icon :
         {PromptIcon::Information, PromptIcon::Warning, PromptIcon::Critical, PromptIcon::None}) {
        driver->prompter().info("Hueloom", QString("Message %1").arg(int(icon)), icon);
    }
    const QList<Seen> seen = driver->seen();
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0].title, "Hueloom");
    // The number in the text is the icon's enum value, so this also fixes Information at 1.
    EXPECT_EQ(seen[0].text, "Message 1");
    EXPECT_EQ(seen[0].icon, PromptIcon::Information);
    EXPECT_EQ(seen[1].icon, PromptIcon::Warning);
    EXPECT_EQ(seen[2].icon, PromptIcon::Critical);
    EXPECT_EQ(seen[3].icon, PromptIcon::None);
}

TEST_P(PrompterContract, QuestionsReturnTheButtonChosen) {
    Prompter& p = driver->prompter();
    driver->answerNext(PromptAnswer::Yes);
    EXPECT_EQ(p.yesNo("Save", "Save changes?"), PromptAnswer::Yes);
    driver->answerNext(PromptAnswer::No);
    EXPECT_EQ(p.yesNo("Save", "Save changes?"), PromptAnswer::No);
    // Handing back the queued answer for all three buttons shows that each one is mapped
    // separately.
    for (PromptAnswer a : {PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancel}) {
        driver->answerNext(a);
        EXPECT_EQ(p.yesNoCancel("Hueloom", "Replace it?", PromptIcon::Warning), a);
    }
    const QList<Seen> seen = driver->seen();
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[0].text, "Save changes?");
    // yesNo is given no icon here, so the question mark is its own choice.
    EXPECT_EQ(seen[0].icon, PromptIcon::Question);
    EXPECT_EQ(seen[4].title, "Hueloom");
    EXPECT_EQ(seen[4].icon, PromptIcon::Warning);
}

// A question whose answers are actions names them on its buttons; the
// answers stay Yes, No and Cancel.
TEST_P(PrompterContract, AQuestionCanCaptionItsButtons) {
    Prompter& p = driver->prompter();
    for (PromptAnswer a : {PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancel}) {
        driver->answerNext(a);
        // Two captions cover Yes and No; the Cancel button is left with the prompter's own text,
        // which is not checked.
        EXPECT_EQ(p.yesNoCancel("Save", "Changed elsewhere.", PromptIcon::Warning,
                                {"&Overwrite", "Save &As..."}),
                  a);
    }
    driver->answerNext(PromptAnswer::Cancel);
    EXPECT_EQ(p.yesNoCancel("Recover", "Recover them?", PromptIcon::Question,
                            {"&Recover", "&Discard", "&Later"}),
              PromptAnswer::Cancel);
    const QList<Seen> seen = driver->seen();
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0].yes, "&Overwrite");
    EXPECT_EQ(seen[0].no, "Save &As...");
    // Index 3 is the second question, after the three boxes of the loop, and the first one here to
    // caption Cancel.
    EXPECT_EQ(seen[3].cancel, "&Later");
}

std::unique_ptr<PrompterDriver> scriptedDriver() {
    return std::make_unique<ScriptedDriver>();
}
std::unique_ptr<PrompterDriver> qtDriver() {
    return std::make_unique<QtDriver>();
}

INSTANTIATE_TEST_SUITE_P(Implementations, PrompterContract,
                         ::testing::Values(DriverKind{"Scripted", scriptedDriver},
                                           DriverKind{"QMessageBox", qtDriver}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtPrompter, EscapeIsNoInAYesNoBoxAndCancelInAYesNoCancelBox) {
    QtDriver d;
    d.escapeNext();
    // The box offers no Cancel, so Escape has to come back as one of the two answers it does have.
    EXPECT_EQ(d.prompter().yesNo("t", "q"), PromptAnswer::No);
    d.escapeNext();
    EXPECT_EQ(d.prompter().yesNoCancel("t", "q"), PromptAnswer::Cancel);
    EXPECT_EQ(d.seen().size(), 2);
}

TEST(ScriptedPrompter, AQuestionWithoutAFittingAnswerIsRecordedAsUnexpected) {
    ScriptedPrompter p;
    // Nothing is queued, so the double falls back to Cancel and records the question instead of
    // waiting.
    EXPECT_EQ(p.yesNoCancel("t", "first"), PromptAnswer::Cancel);
    p.queue(PromptAnswer::Cancel); // a Yes/No box has no Cancel
    EXPECT_EQ(p.yesNo("t", "second"), PromptAnswer::No);
    ASSERT_EQ(p.unexpected().size(), 2);
    EXPECT_EQ(p.unexpected()[1].text, "second");
    // The Cancel that did not fit stays in the queue; it is not used up by the question that could
    // not take it.
    EXPECT_EQ(p.answersLeft(), 1);
    p.info("t", "note"); // a message needs no answer
    EXPECT_EQ(p.unexpected().size(), 2);
    // All texts are kept in the order shown, whether or not the box was a question or its answer
    // fitted.
    EXPECT_EQ(p.texts(), (QStringList{"first", "second", "note"}));
}

} // namespace
