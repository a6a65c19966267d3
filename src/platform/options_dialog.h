#pragma once

#include "platform/program_settings.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QTimer;
class QTreeView;
class SettingsStore;
class FolderTreeFilter;

// The Program Options dialog: the default working directory, the two
// start-up states and the settling time of recovery copies.  OK stores them
// and hands them back in `options`; the running editor is not changed by the
// first three.  Cancel changes nothing.
class frmOptions : public QDialog {
    Q_OBJECT

public:
    // `prompter`, when given, tells the user when the options could not be
    // stored.
    frmOptions(SettingsStore& store, ProgramOptions& options, QWidget* parent = nullptr,
               Prompter* prompter = nullptr);

    // The folder chosen so far, without a trailing separator unless it is a
    // root.
    const QString& currentFolder() const { return folder_; }
    QString currentDrive() const;

    // What the user does with the drive list and the folder tree.
    void chooseDrive(const QString& root);
    bool chooseFolder(const QString& path);

    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QCheckBox* chkEnableBorders = nullptr;
    QCheckBox* chkEnableAutoPreserve = nullptr;
    QSpinBox* spnRecoverySeconds = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fillControls();
    void showDrive(const QString& root);
    void showFolder(const QString& path);
    void revealFolder();
    void driveChosen(int index);
    void folderChosen(const QModelIndex& current);
    void cmdOK_Click();

    SettingsStore& store_;
    ProgramOptions& options_;
    Prompter* prompter_;
    QFileSystemModel* model_ = nullptr;
    FolderTreeFilter* filter_ = nullptr;
    QLabel* lblFolder_ = nullptr;
    QString folder_;
    bool mbLoading = false;
    // The folder given is still to be scrolled into view.
    bool revealPending_ = false;
    QTimer* revealTimer_ = nullptr;
};
