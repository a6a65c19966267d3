#include "editor/image_name_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

ImageNameBox::ImageNameBox(QWidget* parent) : QComboBox(parent) {
    // Names are typed as they stand; the box does not finish them from the
    // list.  A line edit handed in with a completer of its own keeps the box
    // from making one; the drop-down, which setEditable() would build at
    // once, is built when first opened.
    auto* edit = new QLineEdit(this);
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    delete edit->completer();
    setInsertPolicy(QComboBox::NoInsert);
}

void ImageNameBox::showPopup() {
    emit aboutToDropDown();
    // A long folder scrolls in the list.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QComboBox::showPopup();
}

void ImageNameBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && reportsEnter_ && !view()->isVisible()) {
        event->accept();
        emit enterPressed();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ImageNameBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Its own drop-down, a message box or another program taking the focus
    // does not finish the name: the user comes back to it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit focusLost();
}
