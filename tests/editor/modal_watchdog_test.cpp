// The harness's watchdog: a modal dialog left open fails the test, named, and
// is closed so that the run goes on.
#include "modal_watchdog.h"

#include <chrono>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QDialog>
#include <QTimer>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

struct StuckDialog : QDialog {
    StuckDialog() {
        setObjectName(u"frmStuck"_s);
        setWindowTitle(u"Nobody Answers"_s);
    }
};

} // namespace

TEST(ModalWatchdog, FailsTheTestNamingADialogLeftOpenAndClosesIt) {
    ModalWatchdog watchdog(150ms);
    StuckDialog dialog;
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = dialog.exec(), "\"frmStuck\" (titled \"Nobody Answers\")");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(watchdog.closed(), 1);
}

TEST(ModalWatchdog, LeavesADialogAnsweredInTimeAlone) {
    ModalWatchdog watchdog(2s);
    StuckDialog dialog;
    QTimer::singleShot(20ms, &dialog, &QDialog::accept);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(watchdog.closed(), 0);
}

TEST(ModalWatchdog, TimesEachDialogFromItsOwnOpening) {
    // Two dialogs one after the other, each open for less than the limit but
    // together for longer: neither is closed.
    ModalWatchdog watchdog(400ms);
    for (int i = 0; i < 2; ++i) {
        StuckDialog dialog;
        QTimer::singleShot(250ms, &dialog, &QDialog::accept);
        EXPECT_EQ(dialog.exec(), QDialog::Accepted) << i;
    }
    EXPECT_EQ(watchdog.closed(), 0);
}
