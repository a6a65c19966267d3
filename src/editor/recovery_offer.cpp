/*
 * Takes the left copies from the folder, filters them and puts the rest to the user one at a time.
 * offerAll() and offerFor() differ only in the filter they pass to offer(). While offer() runs,
 * its list owns the slots and so their locks; a slot is then removed, moved to the keeper, or
 * released with its copy kept when the list goes. asked_ carries the ids from one call to the
 * next.
 */
#include "editor/recovery_offer.h"

#include "document/glanceway.h"
#include "document/skin_file_limits.h"
#include "editor/editor_texts.h"
#include "editor/recovery_keeper.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

using namespace EditorTexts;

// "14:05" today; the date too on another day.
QString whenText(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    const QString time = local.toString(QStringLiteral("HH:mm"));
    if (local.date() == QDate::currentDate())
        return time;
    return QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
}

// The skin file no longer holds what the changes were made on.
bool fileChangedSince(const RecoveryCopy& copy) {
    if (copy.skinPath.isEmpty() || !QFileInfo::exists(copy.skinPath))
        return false;
    return !FileVersion::of(copy.skinPath, SkinFileLimits::kMaxBytes).sameAs(copy.skinVersion);
}

// The skin file holds the copy's document already: a save went through and
// only the copy's removal did not.
bool nothingToRecover(const RecoveryCopy& copy) {
    if (copy.skinPath.isEmpty())
        return false;
    // Both documents must load and compare equal; if either fails to load the answer is false, so
    // the copy is still offered rather than deleted.
    CGlanceway onDisk;
    onDisk.SetFilename(copy.skinPath);
    CGlanceway recovered;
    return onDisk.LoadFile() && copy.document(recovered) && onDisk == recovered;
}

// canonicalFilePath() is empty for a missing file, so two missing files do not match and an
// untitled copy matches nothing.
bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

RecoveryOffer::RecoveryOffer(RecoveryFolder& folder, Prompter& prompter, RecoveryKeeper& keeper,
                             Recover recover)
    : folder_(folder), prompter_(prompter), keeper_(keeper), recover_(std::move(recover)) {}

void RecoveryOffer::offerAll() {
    offer([](const RecoveryCopy&) { return true; });
}

void RecoveryOffer::offerFor(const QString& skinPath) {
    offer([&skinPath](const RecoveryCopy& copy) { return sameFile(copy.skinPath, skinPath); });
}

QString RecoveryOffer::question(const RecoveryCopy& copy, int index, int count) {
    const QString name =
        copy.skinPath.isEmpty() ? kRecoverUntitled : QFileInfo(copy.skinPath).fileName();
    // Both values go in with one arg() call, so a "%2" inside a file name is not taken for a
    // placeholder.
    QString text = kRecoverQuestion.arg(name, whenText(copy.lastChange));
    if (!copy.skinPath.isEmpty())
        text += kRecoverSkinFile.arg(QDir::toNativeSeparators(copy.skinPath));
    if (fileChangedSince(copy))
        text += kRecoverFileChanged;
    if (count > 1)
        text += kRecoverOneOfMany.arg(index + 1).arg(count);
    return text;
}

void RecoveryOffer::offer(const std::function<bool(const RecoveryCopy&)>& wanted) {
    LeftCopies left = folder_.takeLeftCopies(QDateTime::currentDateTimeUtc());
    // Shown whatever `wanted` would say, since these copies are already deleted.
    if (!left.damaged.isEmpty())
        prompter_.info(kRecoveryDamagedTitle, kRecoveryDamaged.arg(left.damaged.join(u'\n')),
                       PromptIcon::Warning);
    // Copies not asked about now are let go as they leave this list.
    std::vector<LeftCopy*> asking;
    // `asking` points into left.copies, which must not grow or shrink until the questions are
    // done.
    for (LeftCopy& c : left.copies) {
        if (asked_.contains(c.slot.id()) || !wanted(c.copy))
            continue;
        if (nothingToRecover(c.copy))
            c.slot.remove();
        else
            asking.push_back(&c);
    }
    const int count = int(asking.size());
    for (int i = 0; i < count; ++i) {
        LeftCopy& c = *asking[std::size_t(i)];
        // Recorded as each question comes up: copies after a Yes stay unrecorded, so a later
        // offerFor() may still ask about them.
        asked_.insert(c.slot.id());
        switch (prompter_.yesNoCancel(kRecoverTitle, question(c.copy, i, count),
                                      PromptIcon::Question, kRecoverAnswers)) {
        case PromptAnswer::Yes:
            // One skin is open at a time: the others wait for the next start.
            if (recover_(c.copy))
                keeper_.adopt(std::move(c.slot));
            // Asking also ends when recover_ gives false; the slot is then not adopted and its
            // copy stays in the folder.
            return;
        case PromptAnswer::No:
            c.slot.remove();
            break;
        default:
            break;
        }
    }
}
