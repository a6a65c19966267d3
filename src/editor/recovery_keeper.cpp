/*
 * Turns the document's change signals into timed writes of a recovery copy. Each edit restarts a
 * single-shot timer that runs writeNow(); a return to the saved state runs clear(), which also
 * deletes the copy. The slot is taken from the folder at the first write, or handed in through
 * adopt(), and later writes go to the same slot until clear() gives it up.
 */
#include "editor/recovery_keeper.h"

#include "document/recovery_copy.h"
#include "editor/editor_state.h"
#include "editor/recovery_folder.h"

#include <algorithm>

namespace {

constexpr int kLongestWaitMs = 2 * 60 * 1000;

} // namespace

RecoveryKeeper::Timing RecoveryKeeper::Timing::ofSeconds(int seconds) {
    // Negative seconds count as 0, which edited() reads as turned off; 30 gives 30000 and 120000
    // ms, 300 gives 300000 for both.
    const int settle = std::max(0, seconds) * 1000;
    return {settle, std::max(settle, kLongestWaitMs)};
}

RecoveryKeeper::RecoveryKeeper(EditorState& state, RecoveryFolder& folder,
                               std::function<Timing()> timing, QObject* parent)
    : QObject(parent), state_(state), folder_(folder), timing_(std::move(timing)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&state_, &EditorState::documentEdited, this, &RecoveryKeeper::edited);
    // Changed without an edit (the skin file went away), or back to the
    // saved state.
    connect(&state_, &EditorState::dataChangedChanged, this, [this](bool changed) {
        if (changed)
            edited();
        else
            clear();
    });
}

RecoveryKeeper::~RecoveryKeeper() = default;

QString RecoveryKeeper::copyPath() const {
    return slot_ ? slot_->copyPath() : QString();
}

void RecoveryKeeper::edited() {
    lastChange_ = QDateTime::currentDateTimeUtc();
    const Timing timing = timing_();
    if (timing.settleMs <= 0) {
        // Turned off: no copy is kept, an old one neither.
        clear();
        return;
    }
    if (!pending_.isValid())
        pending_.start();
    // With 30 s to settle and 120 s at most, an edit made 100 s after the first unwritten one
    // waits 20 s, not 30; past 120 s the difference is negative and is raised to 0.
    const qint64 wait = std::min<qint64>(timing.settleMs, timing.longestMs - pending_.elapsed());
    timer_.start(int(std::max<qint64>(0, wait)));
}

void RecoveryKeeper::writeNow() {
    timer_.stop();
    // Reset even when the write below fails, so the next edit starts a fresh waiting period.
    pending_.invalidate();
    if (!state_.skinOpen() || !state_.DataChanged())
        return;
    RecoveryCopy copy;
    copy.skinPath = state_.skinFileName().isEmpty() ? QString() : state_.skinPath();
    copy.workingDirectory = state_.workingDirectory();
    copy.lastChange = lastChange_.isValid() ? lastChange_ : QDateTime::currentDateTimeUtc();
    copy.skinVersion = state_.skinFileVersion();
    if (const Outcome text = state_.skin().TextToSave(copy.text); !text) {
        tell(text.reason());
        return;
    }
    if (!slot_) {
        QString why;
        slot_ = folder_.newSlot(&why);
        if (!slot_) {
            tell(why);
            return;
        }
    }
    if (const Outcome written = copy.write(slot_->copyPath()); !written) {
        tell(written.reason());
        return;
    }
    told_ = false;
}

void RecoveryKeeper::clear() {
    timer_.stop();
    pending_.invalidate();
    if (slot_) {
        slot_->remove();
        slot_.reset();
    }
}

void RecoveryKeeper::adopt(RecoverySlot slot) {
    // Replacing the slot alone would release its lock but leave its copy in the folder.
    if (slot_)
        slot_->remove();
    slot_ = std::make_unique<RecoverySlot>(std::move(slot));
    if (!state_.DataChanged())
        clear();
}

void RecoveryKeeper::tell(const QString& why) {
    if (told_)
        return;
    told_ = true;
    emit notWritten(why);
}
