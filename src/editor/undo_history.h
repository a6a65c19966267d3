#pragma once

#include "document/glanceway.h"

#include <functional>
#include <QElapsedTimer>
#include <QObject>
#include <QUndoStack>

class EditorState;

// Every change to the document as one step that can be undone and redone.
// A step holds the document as it was before and after: the document copies
// as a value, so a step is two copies.  The history records an edit when a
// handler reports it (the document then differs from the last state seen);
// undoing brings the old state back and lets the window refill its controls.
// The stack's clean state is the saved skin.
class UndoHistory : public QObject {
    Q_OBJECT

public:
    // `refill` shows the document again in every control; `limit` bounds the
    // steps kept.
    UndoHistory(EditorState& state, std::function<void()> refill, int limit,
                QObject* parent = nullptr);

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

    EditorState& state_;
    std::function<void()> refill_;
    QUndoStack stack_;
    CGlanceway last_;
    QElapsedTimer sinceLastEdit_;
    bool restoring_ = false;
    QString runKey_;
    QString nextName_;
};
