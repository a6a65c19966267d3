#include "editor/tab_chain.h"

#include <QList>
#include <QWidget>

namespace {

// A control that hands its focus to one of its own parts (an editor to its
// first box).  Tab stops where the control lies in the chain, so it moves
// with its parts, which follow it there.
bool isCompound(const QWidget* w) {
    const QWidget* proxy = w->focusProxy();
    return proxy != nullptr && w->isAncestorOf(proxy);
}

// The last part of a compound control that takes the focus: the chain runs
// from the control through its parts.
QWidget* lastPart(QWidget* compound) {
    QWidget* last = compound;
    for (QWidget* w = compound->nextInFocusChain(); compound->isAncestorOf(w);
         w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            last = w;
    return last;
}

// setTabOrder leaves a widget that takes no focus itself where it is.  A
// widget's policy passes on to its focus proxy, whose own is kept.
void placeAfter(QWidget* previous, QWidget* w) {
    const Qt::FocusPolicy policy = w->focusPolicy();
    if (policy != Qt::NoFocus) {
        QWidget::setTabOrder(previous, w);
        return;
    }
    QWidget* proxy = w->focusProxy();
    const Qt::FocusPolicy proxyPolicy = proxy != nullptr ? proxy->focusPolicy() : Qt::NoFocus;
    w->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(previous, w);
    w->setFocusPolicy(policy);
    if (proxy != nullptr)
        proxy->setFocusPolicy(proxyPolicy);
}

} // namespace

void followInTabOrder(QWidget* anchor, QWidget* group) {
    // The group's own order: the window's chain from the group on.
    QList<QWidget*> controls;
    for (QWidget* w = group->nextInFocusChain(); w != group; w = w->nextInFocusChain()) {
        if (!group->isAncestorOf(w))
            continue;
        // A box whose focus goes to its combo box is not a stop of its own.
        if (isCompound(w) || (w->focusPolicy() != Qt::NoFocus && w->focusProxy() == nullptr))
            controls.append(w);
    }
    QWidget* previous = anchor;
    QWidget* compound = nullptr;
    for (QWidget* w : controls) {
        // The parts of a compound control came along with it.
        if (compound != nullptr && compound->isAncestorOf(w))
            continue;
        placeAfter(previous, w);
        compound = isCompound(w) ? w : nullptr;
        previous = compound != nullptr ? lastPart(w) : w;
    }
}
