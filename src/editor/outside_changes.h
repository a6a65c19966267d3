#pragma once

#include "document/file_version.h"

#include <array>
#include <functional>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

class EditorState;
class FolderWatch;
class Prompter;

// Notices when the open skin file or one of its pictures is changed on disk
// by another program, however it was changed (written in place, deleted and
// written again, replaced by an atomic save, checked out).  A picture
// changed or gone is read again at once.  A skin file holding other bytes
// than the editor read or wrote is offered for reading again, with a
// warning when that would lose unsaved changes; a skin file gone is told
// once, and the document counts as changed until it is saved.  The
// editor's own saves hold the bytes it wrote and ask nothing.
//
// The folders are watched, not the files: one watch a folder, set up in a
// pass over the names when a skin is read, and an edit that names no new
// picture costs nothing.
class OutsideChanges : public QObject {
    Q_OBJECT

public:
    // `reloadSkin` reads the skin file again and tells whether it could.
    OutsideChanges(EditorState& state, Prompter& prompter, std::function<bool()> reloadSkin,
                   std::function<void()> picturesChanged, QObject* parent = nullptr);
    ~OutsideChanges() override;

    // The skin file was read or written by the editor: its file and its
    // pictures are watched from here on, and what was told of the file
    // before is forgotten.
    void skinOnDisk();

    // The folders watched, for tests.
    QStringList watchedFolders() const;

private:
    // The picture names of a document, kept to tell at once whether an
    // edit changed any (the shared list is compared by its data first).
    struct PictureNames {
        QStringList shared;
        std::array<QString, 9> own;
        friend bool operator==(const PictureNames&, const PictureNames&) = default;
    };
    // What another program changed in one folder: those files, or anything.
    struct Pending {
        QSet<QString> names;
        bool whole = false;
    };
    PictureNames pictureNames() const;
    void namesMayHaveChanged();
    void watchFolders();
    void filesChanged(const QString& folder, const QStringList& names);
    void settle();
    bool anyPicture(const QHash<QString, Pending>& changed) const;
    void lookAtSkinFile();
    void tellSkinGone();
    void askToReadAgain();

    EditorState& state_;
    Prompter& prompter_;
    std::function<bool()> reloadSkin_;
    std::function<void()> picturesChanged_;
    FolderWatch* watch_;
    PictureNames names_;
    // The skin file's folder and name, and, when it is a link, those of the
    // file it leads to.
    QList<std::pair<QString, QString>> skinFile_;
    QString skinPath_;
    // What another program changed, by folder, not yet looked at.
    QHash<QString, Pending> pending_;
    QTimer settle_;
    // The version last asked about, so that one change is asked about once.
    FileVersion asked_;
    bool goneTold_ = false;
    bool asking_ = false;
};
