#pragma once

#include <chrono>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// A modal dialog runs an event loop of its own, so a test that fails to
// answer it waits forever.  The watchdog looks at the open modal dialog from
// whatever event loop is running; when the same one has been open for longer
// than `limit`, it fails the test, naming the dialog, and closes it so that
// the run goes on.
class ModalWatchdog {
public:
    explicit ModalWatchdog(std::chrono::milliseconds limit);
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;

    // How many dialogs it has closed.
    int closed() const { return closed_; }

private:
    void look();

    std::chrono::milliseconds limit_;
    QTimer timer_;
    QPointer<QWidget> dialog_; // the modal dialog open since `since_`
    QElapsedTimer since_;
    int closed_ = 0;
};
