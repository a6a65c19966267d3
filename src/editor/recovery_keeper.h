#pragma once

#include <functional>
#include <memory>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class EditorState;
class RecoveryFolder;
class RecoverySlot;

// Keeps a recovery copy of the open skin while it has unsaved changes: a
// short while after the edits settle, and at least every so often while
// they go on.  The copy goes when the skin has no unsaved changes any more
// (saved, read again, undone back to the saved state) and when the window
// closes with its changes let go.  The skin file itself is never touched.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // How long after the last edit the copy is written, and how long at most
    // an edit waits for it while editing goes on; no copies at 0.
    struct Timing {
        int settleMs = 0;
        int longestMs = 0;
        // The settling time the user chose, in seconds; an edit waits two
        // minutes at most (or the settling time when that is longer).
        static Timing ofSeconds(int seconds);
    };

    RecoveryKeeper(EditorState& state, RecoveryFolder& folder, std::function<Timing()> timing,
                   QObject* parent = nullptr);
    // The copy stays, for the next start to offer.
    ~RecoveryKeeper() override;

    // This editor's copy, written or not; "" while it has no slot.
    QString copyPath() const;
    bool writePending() const { return timer_.isActive(); }

    // Writes the copy now when the skin has unsaved changes, as the timer
    // does once edits settle.
    void writeNow();
    // Removes this editor's copy.
    void clear();
    // A recovered copy becomes this editor's own, to be kept up to date, or
    // removed when the skin has no unsaved changes.
    void adopt(RecoverySlot slot);

signals:
    // A copy could not be written; told once until one is written again.
    void notWritten(const QString& why);

private:
    void edited();
    void tell(const QString& why);

    EditorState& state_;
    RecoveryFolder& folder_;
    std::function<Timing()> timing_;
    QTimer timer_;
    // Since the first edit not yet in a copy.
    QElapsedTimer pending_;
    QDateTime lastChange_;
    std::unique_ptr<RecoverySlot> slot_;
    bool told_ = false;
};
