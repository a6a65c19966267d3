#pragma once

#include "check/check_problem.h"

#include <QObject>
#include <QTimer>
#include <vector>

class CheckDock;
class EditorState;
class QMainWindow;

// When the skin is checked and what the Skin Check report shows.  The report
// is made by the first check and shown by Check Skin, or by packing when the
// saved skin has something to tell; while it is shown it stays the report of
// the skin as it now is: an edit, an undo, New or Open checks it again once
// the changes have settled, so that a run of key presses costs one check.
class SkinChecking : public QObject {
    Q_OBJECT

public:
    SkinChecking(EditorState& state, QMainWindow& window);

    // Checks the skin now and shows the report; true when it has no errors.
    // The skin file when it holds the skin as it is, the skin in the window
    // otherwise.
    bool checkNow();
    // Checks the saved skin, as it will be packed.  The report shows it when
    // there is something to tell, or when it is shown already.
    std::vector<SkinCheck::Problem> checkSaved();

    // The report, made on first use and hidden until a check shows it.
    CheckDock& dock();

    // How long the skin stays unchanged before a report shown is made again.
    static constexpr int kSettleMilliseconds = 150;

signals:
    // The report was made; the window lays itself out around it.
    void dockMade(CheckDock* dock);

private:
    // The skin changed: a report that is shown is made again.
    void skinChanged();
    // Checks and fills the report, shown or not.
    bool refresh();
    // Shows the report, the first time a few rows high: the preview and the
    // panels keep the window's room.
    void showDock();

    EditorState& state_;
    QMainWindow& window_;
    CheckDock* dock_ = nullptr;
    QTimer settle_;
    // The report no longer tells of the skin as it is.
    bool stale_ = false;
    bool sized_ = false;
};
