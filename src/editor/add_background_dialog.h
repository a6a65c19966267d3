#pragma once

#include "document/path_helpers.h"

#include <QDialog>
#include <QString>

struct EditorContext;
class ImageNameBox;
class QLabel;
class QPushButton;
class QToolButton;

// "Add Background": shows a picture, chosen where it is ("...") or for
// copying into the skin's folder (the import button), or named in the box,
// before OK adds it to the skin's shared background list.  The result
// reaches the window through the document alone: AddBackground and
// msJustAdded.
class frmAddBackground : public QDialog {
    Q_OBJECT

public:
    // `importFolder` is the folder of the last picture imported here, "" when
    // the open button was used since; the caller keeps it from one Add to the
    // next, so a bare name typed later is looked up there.
    frmAddBackground(EditorContext& context, QString& importFolder, QWidget* parent);

    ImageNameBox* cboBackground = nullptr;
    QToolButton* cmdImport = nullptr;
    QToolButton* cmdImport2 = nullptr;
    QLabel* picSkin = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void choose(bool import);
    void nameChanged();
    void fillList();
    void okClicked();
    // The file the box's name stands for; "" when there is none.
    QString chosenFile() const;
    // Shows the picture at `path` and allows OK; false when it is not one.
    bool showPicture(const QString& path);
    void clearPicture();

    EditorContext& context_;
    QString& msImportFolder;
    // The folder the open dialog starts in: the skin's, then the last chosen.
    CPathParse path_;
};
