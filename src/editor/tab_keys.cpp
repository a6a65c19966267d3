/*
 * Binds the tab keys to shortcuts on the window and turns each into a step of one tab, forward or
 * back. The strip is chosen afresh at every press from the widget that has the focus, with the
 * panels' strip as the fallback.
 */
#include "editor/tab_keys.h"

#include "controls/light_tab.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>

namespace {

// The innermost tab strip holding `w`, or that is `w`.
LightTab* tabsAround(QWidget* w) {
    for (; w != nullptr; w = w->parentWidget())
        if (auto* tabs = qobject_cast<LightTab*>(w))
            return tabs;
    return nullptr;
}

} // namespace

TabKeys::TabKeys(QWidget& window, LightTab& panels) : QObject(&window), panels_(panels) {
    const struct {
        QKeySequence keys;
        int by;
    } bindings[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& b : bindings) {
        auto* shortcut = new QShortcut(b.keys, &window);
        const int by = b.by;
        connect(shortcut, &QShortcut::activated, this, [this, by] { step(by); });
    }
}

void TabKeys::step(int by) {
    QWidget* focus = QApplication::focusWidget();
    LightTab* tabs = tabsAround(focus);
    if (tabs == nullptr || !tabs->isVisible())
        tabs = &panels_;
    const int count = tabs->NumberOfTabs();
    // With no tabs the remainder below would divide by zero; with one there is nowhere to go.
    if (count < 2)
        return;
    // A remainder keeps the sign in C++, so count is added before the second one: from tab 0 of 4,
    // -1 becomes 3.
    tabs->SetActiveTab(((tabs->ActiveTab() + by) % count + count) % count);
    // The focus stays with these tabs when the page it was on is gone.
    if (focus == nullptr || !focus->isVisible() || tabsAround(focus) != tabs)
        tabs->setFocus(Qt::TabFocusReason);
}
