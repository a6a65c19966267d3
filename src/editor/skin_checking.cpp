/*
 * Runs the skin checks and keeps the report dock in step with the skin. Edits, replacements and
 * saves arrive as signals of the editor state; they mark the report stale and, while the dock is
 * visible, restart a timer whose timeout runs the check. Checks asked for directly run at once.
 * Until the dock has been made, changes are ignored, as there is no report to go stale.
 */
#include "editor/skin_checking.h"

#include "check/skin_check.h"
#include "editor/check_dock.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"

#include <QMainWindow>
#include <QTreeWidget>

SkinChecking::SkinChecking(EditorState& state, QMainWindow& window)
    : QObject(&window), state_(state), window_(window) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (dock_ != nullptr && dock_->isVisible())
            refresh();
    });
    connect(&state_, &EditorState::documentEdited, this, &SkinChecking::skinChanged);
    connect(&state_, &EditorState::documentReplaced, this, &SkinChecking::skinChanged);
    // Saving makes the file the thing checked.
    connect(&state_, &EditorState::markedSaved, this, &SkinChecking::skinChanged);
}

bool SkinChecking::checkNow() {
    if (!state_.skinOpen())
        return true;
    // Refreshing first clears stale_, so the visibility handler set up in dock() does not run a
    // second check when the dock appears.
    const bool clean = refresh();
    showDock();
    return clean;
}

std::vector<SkinCheck::Problem> SkinChecking::checkSaved() {
    std::vector<SkinCheck::Problem> problems = SkinCheck::checkFile(state_.skinPath());
    // A clean skin is packed without a word; a report shown is kept true.
    if (!problems.empty() || (dock_ != nullptr && dock_->isVisible())) {
        dock().showProblems(problems, state_.skinPath());
        // With unsaved changes the file and the skin in the window differ, so a report on the file
        // counts as out of date.
        stale_ = state_.DataChanged();
        showDock();
    }
    return problems;
}

CheckDock& SkinChecking::dock() {
    if (dock_ == nullptr) {
        dock_ = new CheckDock(&window_);
        window_.addDockWidget(Qt::BottomDockWidgetArea, dock_);
        dock_->hide();
        // Shown again after it was hidden through the window's menu.
        connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            // While the dock is hidden, skinChanged() just sets stale_; the check put off then is
            // run here.
            if (visible && stale_)
                refresh();
        });
        emit dockMade(dock_);
    }
    return *dock_;
}

void SkinChecking::showDock() {
    dock().show();
    dock().raise();
    // Sized once, so that a height the user drags later is kept.
    if (!sized_) {
        sized_ = true;
        constexpr int kRows = 6;
        window_.resizeDocks({dock_},
                            {dock_->sizeHint().height() - dock_->lstProblems->sizeHint().height() +
                             kRows * dock_->fontMetrics().height()},
                            Qt::Vertical);
    }
}

void SkinChecking::skinChanged() {
    if (dock_ == nullptr)
        return;
    stale_ = true;
    // Starting a running timer restarts it: changes at 0, 100 and 200 ms give one check at 350 ms.
    if (dock_->isVisible())
        settle_.start();
}

bool SkinChecking::refresh() {
    const bool onDisk = !state_.skinFileName().isEmpty() && !state_.DataChanged();
    const std::vector<SkinCheck::Problem> problems =
        onDisk ? SkinCheck::checkFile(state_.skinPath())
               : SkinCheck::checkDocument(state_.skin(), state_.workingDirectory());
    dock().showProblems(problems, onDisk ? state_.skinPath() : EditorTexts::kCheckUnsaved);
    stale_ = false;
    return !SkinCheck::hasErrors(problems);
}
