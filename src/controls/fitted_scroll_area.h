#pragma once

#include <QScrollArea>

// A scroll area that asks for room to show the whole of its widget (and for
// its scroll bars, once that whole is larger than the least it is given), and
// takes no more: a window laid out around it grows to show all of it where
// the screen has room, and scrolls it where it has not.
class FittedScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FittedScrollArea(QWidget* parent = nullptr);

    // The widget's size changed: the area asks for its new whole.
    void widgetResized();

    QSize sizeHint() const override;
};
