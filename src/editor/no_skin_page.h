#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What the window shows while no skin is open: how to make or open one, and,
// when the program has its example skin at hand, a button that opens it, so
// that a new user can try the editor at once.
class NoSkinPage : public QWidget {
    Q_OBJECT

public:
    // `exampleSkin` is the example's file, or "" for none (no button).
    NoSkinPage(const QString& exampleSkin, QWidget* parent = nullptr);

    QLabel* lblNoSkin = nullptr;
    QPushButton* cmdOpenExample = nullptr;

signals:
    void openExample(const QString& path);
};
