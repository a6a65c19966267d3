#include "editor/tab_chain.h"

#include <QList>
#include <QWidget>

void followInTabOrder(QWidget* anchor, QWidget* group) {
    // The group's own order: the window's chain from the group on.
    QList<QWidget*> controls;
    for (QWidget* w = group->nextInFocusChain(); w != group; w = w->nextInFocusChain()) {
        if (!group->isAncestorOf(w))
            continue;
        // A box whose focus goes to its combo box, or an editor that hands
        // it to its first field, is not a stop of its own.
        if (w->focusPolicy() != Qt::NoFocus && w->focusProxy() == nullptr)
            controls.append(w);
    }
    QWidget* previous = anchor;
    for (QWidget* w : controls) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
