#pragma once

#include <functional>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

class EditorState;
class Prompter;

// Notices when the open skin file or one of its pictures is changed on disk
// by another program.  A picture changed (or gone) is read again at once; a
// changed skin file is offered for reading again, with a warning when that
// would lose unsaved changes.  The editor's own saves are known and ask
// nothing.
class OutsideChanges : public QObject {
    Q_OBJECT

public:
    OutsideChanges(EditorState& state, Prompter& prompter, std::function<void()> reloadSkin,
                   std::function<void()> picturesChanged, QObject* parent = nullptr);

    // The skin file was read or written by the editor: that is how it is on
    // disk now.  Also looks at which pictures the skin names.
    void skinOnDisk();
    // The document may name other pictures now.
    void watchPictures();

    // The files watched, for tests.
    QStringList watched() const { return watcher_.files(); }

private:
    struct Stamp {
        qint64 size = -1;
        QDateTime modified;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static Stamp stampOf(const QString& path);
    QStringList picturePaths() const;
    void changed(const QString& path);
    void settle();

    EditorState& state_;
    Prompter& prompter_;
    std::function<void()> reloadSkin_;
    std::function<void()> picturesChanged_;
    QFileSystemWatcher watcher_;
    QString skinPath_;
    Stamp skinStamp_;
    QTimer settle_;
    bool skinChanged_ = false;
    bool picturesPending_ = false;
    bool asking_ = false;
};
