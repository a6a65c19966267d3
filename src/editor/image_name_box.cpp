#include "editor/image_name_box.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

ImageNameBox::ImageNameBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Names are typed as they stand; the box does not finish them from the
    // list.
    setCompleter(nullptr);
}

void ImageNameBox::showPopup() {
    emit aboutToDropDown();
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
