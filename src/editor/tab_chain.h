#pragma once

class QWidget;

// Puts the controls inside `group` that take the focus themselves, in their
// own order, right after `anchor` in the window's Tab order.  Controls made
// after the window are otherwise reached last, after every other control.
void followInTabOrder(QWidget* anchor, QWidget* group);
