// The main window's side of recovery copies: the keeper that writes them,
// the offer at start and at Open, and opening a recovered skin.
#include "document/path_helpers.h"
#include "document/recovery_copy.h"
#include "editor/editor_texts.h"
#include "editor/frm_main.h"
#include "editor/recovery_keeper.h"
#include "editor/recovery_offer.h"

#include <QFileInfo>
#include <QTimer>

void frmMain::setUpRecovery() {
    if (services_.recoveryFolder.isEmpty())
        return;
    recoveryFolder_ = std::make_unique<RecoveryFolder>(services_.recoveryFolder);
    // The option as it is now: a change in Program Options applies at once.
    keeper_ = std::make_unique<RecoveryKeeper>(state_, *recoveryFolder_, [this] {
        return RecoveryKeeper::Timing::ofSeconds(state_.options().recoverySeconds);
    });
    offer_ = std::make_unique<RecoveryOffer>(
        *recoveryFolder_, services_.prompter, *keeper_,
        [this](const RecoveryCopy& copy) { return recoverCopy(copy); });
    connect(keeper_.get(), &RecoveryKeeper::notWritten, this,
            [this](const QString& why) { showStatus(EditorTexts::kRecoveryNotWritten.arg(why)); });
    connect(&state_, &EditorState::dataChangedChanged, this, [this](bool changed) {
        if (!changed && recovered_) {
            recovered_ = false;
            updateTitle();
        }
    });
}

void frmMain::offerRecoverySoon(const QString& skinPath) {
    if (!offer_)
        return;
    // Once the command that opened the skin (or the start) is done, and the
    // window is on screen to own the question.
    QTimer::singleShot(0, this, [this, skinPath] {
        if (skinPath.isEmpty()) {
            startOffered_ = true;
            offer_->offerAll();
        } else if (startOffered_) {
            offer_->offerFor(skinPath);
        }
    });
}

bool frmMain::recoverCopy(const RecoveryCopy& copy) {
    CGlanceway recovered;
    if (!copy.document(recovered) || files_->stopsForUnsavedChanges())
        return false;
    // The skin file as it is now is the saved state, and the recovered
    // changes one edit on it, which Undo takes back.  Without a file to read
    // the changes are made on a new skin in the copy's folder.
    const bool fromFile = !copy.skinPath.isEmpty() && QFileInfo(copy.skinPath).isFile() &&
                          files_->openSkin(copy.skinPath);
    if (!fromFile) {
        state_.setWorkingDirectory(copy.workingDirectory);
        files_->New();
        if (!copy.skinPath.isEmpty()) {
            CPathParse parts;
            parts.SetFullPath(copy.skinPath);
            state_.setSkinFileName(parts.file());
        }
    }
    state_.replaceSkin(std::move(recovered));
    refillControls();
    recovered_ = true;
    state_.SetDataChanged(true);
    updateTitle();
    return true;
}
