#pragma once

#include "editor/recovery_folder.h"
#include "platform/prompter.h"

#include <functional>
#include <QSet>
#include <QString>
#include <vector>

class RecoveryKeeper;

// Offers back the recovery copies that editors no longer running left
// behind, one question a copy, newest first: Recover opens it (and asking
// ends there), Discard deletes it, Later keeps it for the next start.  Each
// copy is asked about once a run.  Copies that cannot be read are named and
// removed; one whose changes its skin file holds already goes silently.
class RecoveryOffer {
public:
    // Opens the copy's document in the window, marked changed; false when it
    // did not (the user kept the skin that was open).
    using Recover = std::function<bool(const RecoveryCopy&)>;

    RecoveryOffer(RecoveryFolder& folder, Prompter& prompter, RecoveryKeeper& keeper,
                  Recover recover);

    // At start: every copy left.
    void offerAll();
    // After a skin is opened: the copies of that skin not asked about yet.
    void offerFor(const QString& skinPath);

    // The question about one copy; `index` counts from 0 among `count`.
    static QString question(const RecoveryCopy& copy, int index, int count);

private:
    void offer(const std::function<bool(const RecoveryCopy&)>& wanted);

    RecoveryFolder& folder_;
    Prompter& prompter_;
    RecoveryKeeper& keeper_;
    Recover recover_;
    QSet<QString> asked_;
};
