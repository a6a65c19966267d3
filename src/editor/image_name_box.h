#pragma once

#include <QComboBox>

// An editable box for a picture's name.  Its drop-down is filled by the
// owner as it opens (the folder may have changed since), and it reports the
// two ways a typed name is finished: Enter, and the focus moving on to
// another control of the same window.
class ImageNameBox : public QComboBox {
    Q_OBJECT

public:
    explicit ImageNameBox(QWidget* parent = nullptr);

    void showPopup() override;

    // When set, Enter is reported and kept; otherwise it goes on to the
    // window (a dialog's default button).
    void setReportsEnter(bool on) { reportsEnter_ = on; }

signals:
    void aboutToDropDown();
    void enterPressed();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool reportsEnter_ = true;
};
