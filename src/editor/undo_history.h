#pragma once

#include "document/glanceway.h"

#include <functional>
#include <optional>
#include <QObject>
#include <QUndoStack>

class EditorState;

// Every change to the document as one step that can be undone and redone.
// A step holds the document as it was before and after: the document copies
// as a value, so a step is two copies.  The history records an edit when a
// handler reports it (the document then differs from the last state seen);
// undoing brings the old state back and lets the window refill its controls.
//
// It also keeps the skin as last saved or read, and after every edit, undo
// and redo tells the window whether the document differs from it: that, and
// nothing else, makes the skin "changed".
class UndoHistory : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;

    // `refill` shows the document again in every control; `limit` bounds the
    // steps kept; `clock` gives milliseconds of a steady clock (empty: the
    // system's).
    UndoHistory(EditorState& state, std::function<void()> refill, int limit, Clock clock = {},
                QObject* parent = nullptr);
    ~UndoHistory() override;

    QUndoStack& stack() { return stack_; }

    // A new document: no history, and it is the saved state.
    void reset();
    // The document was saved as it is now.
    void markSaved();

    // The next edit continues a run of like edits (key presses nudging an
    // area) under `key`: such edits merge into one step, as typing does.
    void continueRun(const QString& key) { runKey_ = key; }
    // The next edit is named `text` in the Edit menu, whatever it changed.
    void nameNextEdit(const QString& text) { nextName_ = text; }

    // Edits of one run within this time of each other merge into one step.
    static constexpr int kMergeMilliseconds = 1000;

private:
    class Step;
    void recordEdit();
    void show(const CGlanceway& skin);
    // Tells the window whether the document differs from the saved one.
    void updateChanged();

    EditorState& state_;
    std::function<void()> refill_;
    Clock clock_;
    QUndoStack stack_;
    CGlanceway last_;
    CGlanceway saved_;
    std::optional<qint64> lastEditAt_;
    bool restoring_ = false;
    QString runKey_;
    QString nextName_;
};
