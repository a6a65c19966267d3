#include "modal_watchdog.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>

namespace {

// Looked at this often; a dialog a test answers is gone long before.
constexpr std::chrono::milliseconds kLookEvery(50);

} // namespace

ModalWatchdog::ModalWatchdog(std::chrono::milliseconds limit) : limit_(limit) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(std::min(kLookEvery, limit_));
}

void ModalWatchdog::look() {
    QWidget* open = QApplication::activeModalWidget();
    if (open != dialog_) {
        dialog_ = open;
        since_.start();
        return;
    }
    if (!dialog_ || since_.elapsed() < limit_.count())
        return;
    ADD_FAILURE() << "the modal dialog \"" << dialog_->objectName().toStdString() << "\" (titled \""
                  << dialog_->windowTitle().toStdString() << "\") was still open after "
                  << limit_.count() << " ms; it is closed so that the test goes on";
    ++closed_;
    // Rejecting ends the dialog's own event loop; a window without one is
    // closed as its close box does.
    if (auto* asDialog = qobject_cast<QDialog*>(dialog_.data()))
        asDialog->reject();
    else
        dialog_->close();
    dialog_ = nullptr;
}
