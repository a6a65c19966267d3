#pragma once

#include <functional>
#include <memory>
#include <QApplication>
#include <QTimer>
#include <QWidget>

// Modal dialogs run event loops of their own, so a test cannot drive them
// after the call that opens them; it arranges beforehand what to do once they
// are there.  The action runs once `ready` holds, checked every few
// milliseconds from whatever event loop is running, until the object goes.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> action)
        : ready_(std::move(ready)), action_(std::move(action)) {
        QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
            if (!ready_())
                return;
            timer_->stop();
            ran_ = true;
            action_();
        });
        timer_->start(2);
    }
    WhenReady(const WhenReady&) = delete;
    WhenReady& operator=(const WhenReady&) = delete;

    bool ran() const { return ran_; }

private:
    std::function<bool()> ready_;
    std::function<void()> action_;
    std::unique_ptr<QTimer> timer_ = std::make_unique<QTimer>();
    bool ran_ = false;
};

// The visible top-level window of that name and class, if there is one.
template <class T> T* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            if (auto* t = qobject_cast<T*>(w))
                return t;
    return nullptr;
}

// Runs `action` on the window of that name once it is shown.
template <class T>
std::unique_ptr<WhenReady> whenShown(const QString& name, std::function<void(T&)> action) {
    return std::make_unique<WhenReady>(
        [name] { return shownWindow<T>(name) != nullptr; },
        [name, action = std::move(action)] { action(*shownWindow<T>(name)); });
}
