#include "editor/undo_history.h"

#include "editor/edit_description.h"
#include "editor/editor_state.h"

#include <QUndoCommand>
#include <utility>

class UndoHistory::Step : public QUndoCommand {
public:
    Step(UndoHistory& history, CGlanceway before, CGlanceway after, const EditDescription& d)
        : history_(history), before_(std::move(before)), after_(std::move(after)),
          mergeKey_(d.mergeKey), valueAfter_(d.valueAfter) {
        setText(d.text);
    }

    void undo() override { history_.show(before_); }
    void redo() override {
        // The edit is in the document already when the step is pushed.
        if (pushed_)
            history_.show(after_);
        pushed_ = true;
    }

    int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Step*>(other);
        if (next->mergeKey_ != mergeKey_ || !next->mergeable_)
            return false;
        // A word ends at a blank; the next one is a step of its own.
        if (valueAfter_.endsWith(QLatin1Char(' ')) || valueAfter_.endsWith(QLatin1Char('_')))
            return false;
        after_ = next->after_;
        valueAfter_ = next->valueAfter_;
        return true;
    }

    bool mergeable_ = false;

private:
    UndoHistory& history_;
    CGlanceway before_;
    CGlanceway after_;
    QString mergeKey_;
    QString valueAfter_;
    bool pushed_ = false;
};

UndoHistory::UndoHistory(EditorState& state, std::function<void()> refill, int limit,
                         QObject* parent)
    : QObject(parent), state_(state), refill_(std::move(refill)) {
    stack_.setUndoLimit(limit);
    connect(&state_, &EditorState::documentEdited, this, &UndoHistory::recordEdit);
    // Back at the saved state, the skin holds no unsaved changes.
    connect(&stack_, &QUndoStack::indexChanged, this,
            [this] { state_.restoreDataChanged(!stack_.isClean()); });
    connect(&stack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { state_.restoreDataChanged(!clean); });
    last_ = state_.skin();
}

void UndoHistory::reset() {
    stack_.clear();
    last_ = state_.skin();
    stack_.setClean();
}

void UndoHistory::markSaved() {
    last_ = state_.skin();
    stack_.setClean();
}

void UndoHistory::recordEdit() {
    const QString name = std::exchange(nextName_, QString());
    if (restoring_ || state_.skin() == last_) {
        runKey_.clear();
        return;
    }
    EditDescription d = describeEdit(last_, state_.skin());
    if (!runKey_.isEmpty()) {
        d.mergeKey = runKey_;
        d.valueAfter.clear();
        runKey_.clear();
    }
    if (!name.isEmpty())
        d = {name, QString(), QString()};
    auto* step = new Step(*this, last_, state_.skin(), d);
    step->mergeable_ = sinceLastEdit_.isValid() && sinceLastEdit_.elapsed() < kMergeMilliseconds;
    last_ = state_.skin();
    sinceLastEdit_.start();
    stack_.push(step);
}

void UndoHistory::show(const CGlanceway& skin) {
    restoring_ = true;
    state_.replaceSkin(skin);
    last_ = state_.skin();
    refill_();
    restoring_ = false;
    // A new edit after an undo starts a step of its own.
    sinceLastEdit_.invalidate();
}
