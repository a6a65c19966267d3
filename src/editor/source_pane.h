#pragma once

#include "check/check_problem.h"
#include "document/areas.h"
#include "document/glanceway.h"
#include "document/line_changes.h"

#include <functional>
#include <optional>
#include <QDockWidget>
#include <QStringList>
#include <vector>

class EditorState;
class PreviewController;
class Prompter;
class QLabel;
class QPushButton;
class SourceView;
class UndoHistory;
struct SourceMember;

// What the Source pane asks of the window.
struct SourcePaneHost {
    // Shows the document again in every control and on the preview.
    std::function<void()> refillControls;
    // Shows the control of a member (named as hueloom-cli dump names it,
    // with the entry of a list) on its panel and tab, focusing it if asked.
    std::function<void(const QString& member, int index, bool focus)> showMember;
    // The colour set whose tab the Main Text panel shows.
    std::function<int()> colourTab;
};

// The skin's text beside the preview, as Save would write it now, kept in
// step with the document: the line of the focused control stands out, the
// margin marks what the next save changes and what the check found, and the
// caret on a member's line shows that member's control and area.  The text
// can be edited: it is applied (Ctrl+Return, Apply, or leaving the pane)
// only when it reads as a skin, as one step of the undo history.
class SourcePane : public QDockWidget {
    Q_OBJECT

public:
    SourcePane(EditorState& state, UndoHistory& undo, PreviewController& preview,
               Prompter& prompter, SourcePaneHost host, QWidget* parent = nullptr);
    ~SourcePane() override;

    SourceView& view() { return *view_; }
    // The pane's text, brought up to date first.
    QString text();

    // The skin was read or saved: its file's text is what the margin
    // compares with from now on.
    void skinOnDisk();
    // The check's latest findings, marked beside their lines.
    void showFindings(const std::vector<SkinCheck::Problem>& problems);

    // Applies what was typed, if anything.  True when it was applied or
    // there was nothing; false when the text does not read (the reason
    // shown under it, and its line marked).
    bool apply();
    // Before a command that takes the document as it is (Save, a new skin,
    // closing): what was typed is applied, or, when it does not read, the
    // user chooses between going back to it (false: the command stops) and
    // dropping it.
    bool commitBeforeCommand();
    // Drops what was typed and shows the document's text.
    void revert();

    // The text is worked out again now rather than when the window is idle.
    void refreshNow();

signals:
    // The user closed the pane with its close box; the window hides it.
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void scheduleRefresh();
    // `dropTyped`: the document's text replaces what was typed.
    void refresh(bool dropTyped = false);
    void markChanges();
    void markFindings();
    // Under the text: a reason in red, or a note.
    void showMessage(const QString& text, bool error);
    void showReadFailure(const QString& reason, int line);
    void clearMessage();
    void focusChanged(QWidget* old, QWidget* now);
    void follow(QWidget* focused);
    void caretLineChanged(int line);
    void goToLine(int line);
    void highlightArea(std::optional<Area> area);
    void updateButtons();
    bool askAboutUnreadText(const QString& reason);
    // The line of the pane's text a finding stands on, or -1.
    int lineOf(const SkinCheck::Problem& p) const;

    EditorState& state_;
    UndoHistory& undo_;
    PreviewController& preview_;
    Prompter& prompter_;
    SourcePaneHost host_;

    SourceView* view_ = nullptr;
    QLabel* lblSourceMessage_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    QPushButton* cmdRevert_ = nullptr;

    // The document's text as last shown, and the saved file's lines.
    QString shownText_;
    QString savedText_;
    std::vector<QStringView> savedLines_;
    LineChanges changes_;
    std::vector<SkinCheck::Problem> findings_;
    // The document the text was last worked out from.
    std::optional<CGlanceway> shownSkin_;
    bool marksStale_ = true;
    bool refreshPending_ = false;
    bool changesPending_ = false;
    bool asking_ = false;
    // The area the caret's line placed, shown on the preview.
    std::optional<Area> caretArea_;
};
