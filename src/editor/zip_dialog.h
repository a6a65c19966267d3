#pragma once

#include "packaging/zip_writer.h"
#include "platform/common_dialog.h"

#include <chrono>
#include <optional>
#include <QDialog>
#include <QStringList>

class CGlanceway;
class DialogBackend;
class Prompter;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The Create Zip File dialog: the files of a saved skin, which the user may
// add to and take from, and the archive to pack them into.  OK writes the
// archive and closes the dialog once it is written; a write that fails is
// told about and the dialog stays, so another place can be chosen.
class frmZip : public QDialog {
    Q_OBJECT

public:
    // The skin to pack, read from `workingDirectory` + `skinFileName`; it is
    // only read, while the dialog is built.
    frmZip(const CGlanceway& gclsZipSkin, const QString& workingDirectory,
           const QString& skinFileName, Prompter& prompter, DialogBackend& dialogs, QWidget* owner);

    // The paths in the list, top to bottom.
    QStringList files() const;

    // How long a write may run before its progress is shown.
    void setProgressDelay(std::chrono::milliseconds delay) { progressDelay_ = delay; }

    QLabel* Label1 = nullptr;
    QListWidget* lstFiles = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Closing waits while an archive is being written.
    void reject() override;

private:
    void buildControls();
    void fillList(const CGlanceway& skin, const QString& skinFileName);
    // The add rule; true when the path was listed.
    bool addToList(const QString& path);
    // Missing files show greyed, files from outside the skin's folder with a
    // mark; the tooltip of either says why.
    void markFiles();

    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdSaveAs_Click();
    void cmdOK_Click();

    // The archive the name box names, made a full path; none after telling
    // the user that its folder does not exist.
    std::optional<QString> chosenArchive();
    // The files to pass to the writer; none when the user goes back to the
    // list rather than leave out files that are missing.
    std::optional<QStringList> filesToPack();
    void focusNameBox();

    QString workingDirectory_;
    Prompter& prompter_;
    cCommonDialog dialogs_;
    cZip mclsZip;
    std::chrono::milliseconds progressDelay_;
    bool writing_ = false;
};
