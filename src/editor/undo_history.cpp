#include "editor/undo_history.h"

#include "document/skin_entries.h"
#include "editor/edit_description.h"
#include "editor/editor_state.h"

#include <chrono>
#include <QUndoCommand>
#include <utility>

namespace {

// Two documents that a save would write alike: a "[Default]" strip is saved
// as its built-in file name, and the name last added to the background list
// is the editor's, not the file's.
bool sameSkin(const CGlanceway& a, const CGlanceway& b) {
    if (a == b)
        return true;
    CGlanceway left = a;
    CGlanceway right = b;
    SkinEntries::replaceDefaultStrips(left);
    SkinEntries::replaceDefaultStrips(right);
    left.msJustAdded = right.msJustAdded;
    return left == right;
}

qint64 steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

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
        // Typing that came back to where it began is no step: the stack
        // drops it.
        setObsolete(after_ == before_);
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

UndoHistory::UndoHistory(EditorState& state, std::function<void()> refill, int limit, Clock clock,
                         QObject* parent)
    : QObject(parent), state_(state), refill_(std::move(refill)),
      clock_(clock ? std::move(clock) : Clock(steadyMilliseconds)) {
    stack_.setUndoLimit(limit);
    connect(&state_, &EditorState::documentEdited, this, &UndoHistory::recordEdit);
    connect(&state_, &EditorState::markedSaved, this, &UndoHistory::markSaved);
    // Undo and Redo, and a step dropped, may bring the saved skin back.
    connect(&stack_, &QUndoStack::indexChanged, this, &UndoHistory::updateChanged);
    last_ = state_.skin();
    saved_ = last_;
}

UndoHistory::~UndoHistory() {
    // The stack empties itself when it goes, after the saved skin has gone.
    stack_.disconnect(this);
}

void UndoHistory::reset() {
    stack_.clear();
    markSaved();
}

void UndoHistory::markSaved() {
    last_ = state_.skin();
    saved_ = last_;
    stack_.setClean();
    updateChanged();
}

void UndoHistory::recordEdit() {
    const QString name = std::exchange(nextName_, QString());
    if (restoring_)
        return;
    if (state_.skin() == last_) {
        runKey_.clear();
        updateChanged();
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
    const qint64 now = clock_();
    step->mergeable_ = lastEditAt_ && now - *lastEditAt_ < kMergeMilliseconds;
    last_ = state_.skin();
    lastEditAt_ = now;
    stack_.push(step);
    updateChanged();
}

void UndoHistory::show(const CGlanceway& skin) {
    restoring_ = true;
    state_.replaceSkin(skin);
    last_ = state_.skin();
    refill_();
    restoring_ = false;
    // A new edit after an undo starts a step of its own.
    lastEditAt_.reset();
    updateChanged();
}

void UndoHistory::updateChanged() {
    state_.setUnsavedEdits(!sameSkin(state_.skin(), saved_));
}
