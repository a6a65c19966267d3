#pragma once

#include <QDialog>

class HelpLauncher;
class QLabel;
class QPushButton;

// The About box: the program's icon, name and version, its legal notice and
// the link to its web page.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    frmAbout(HelpLauncher& help, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblLegal = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpLauncher& help_;
};

// "0.2.0": the build's major, minor and patch numbers, without padding.
QString buildVersion();
