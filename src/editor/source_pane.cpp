/*
 * Keeps an editable text in step with the skin document and carries typed text back into it.
 * Signals from the editor state only mark a refresh as pending; one refresh then works out the
 * text, the margin's marks and the followed line, and leaves unapplied typing alone unless told to
 * drop it. In the other direction apply() reads the typed text into a copy of the skin and
 * replaces the document only when that succeeds. Focus changes tie the two together: leaving the
 * pane for another control applies the typing, and the focused control decides which line stands
 * out.
 */
#include "editor/source_pane.h"

#include "document/glanceway.h"
#include "document/skin_members.h"
#include "document/skin_text.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/member_controls.h"
#include "editor/preview_controller.h"
#include "editor/source_members.h"
#include "editor/source_view.h"
#include "editor/undo_history.h"
#include "platform/prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace EditorTexts;

// A reason that nothing was applied, well apart from the window's colour.
const QColor kErrorText(0x9b, 0x1c, 0x1c);
const QColor kErrorTextOnDark(0xff, 0x8a, 0x80);

// The views point into the string's own storage, so the text must outlive them and not be modified
// meanwhile. An empty text gives no lines at all, where splitting it would give one empty line.
std::vector<QStringView> linesOf(const QString& text) {
    std::vector<QStringView> lines;
    if (text.isEmpty())
        return lines;
    for (QStringView line : QStringView(text).tokenize(SkinText::kLineEnd))
        lines.push_back(line);
    return lines;
}

} // namespace

SourcePane::SourcePane(EditorState& state, UndoHistory& undo, PreviewController& preview,
                       Prompter& prompter, SourcePaneHost host, QWidget* parent)
    : QDockWidget(kSourceTitle, parent), state_(state), undo_(undo), preview_(preview),
      prompter_(prompter), host_(std::move(host)) {
    // QMainWindow saves and restores a dock's place under its object name.
    setObjectName(QStringLiteral("dockSource"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    view_ = new SourceView(body);
    layout->addWidget(view_, 1);

    lblSourceMessage_ = new QLabel(body);
    lblSourceMessage_->setObjectName(QStringLiteral("lblSourceMessage"));
    lblSourceMessage_->setWordWrap(true);
    lblSourceMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblSourceMessage_->hide();
    layout->addWidget(lblSourceMessage_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdApply_ = new QPushButton(kSourceApply, body);
    cmdApply_->setObjectName(QStringLiteral("cmdSourceApply"));
    cmdApply_->setToolTip(kSourceApplyTip);
    cmdRevert_ = new QPushButton(kSourceRevert, body);
    cmdRevert_->setObjectName(QStringLiteral("cmdSourceRevert"));
    cmdRevert_->setToolTip(kSourceRevertTip);
    buttons->addWidget(cmdApply_);
    buttons->addWidget(cmdRevert_);
    layout->addLayout(buttons);
    setWidget(body);
    updateButtons();

    connect(cmdApply_, &QPushButton::clicked, this, [this] { apply(); });
    connect(cmdRevert_, &QPushButton::clicked, this, &SourcePane::revert);
    connect(view_, &SourceView::applyRequested, this, [this] { apply(); });
    connect(view_, &SourceView::revertRequested, this, &SourcePane::revert);
    connect(view_, &SourceView::modifiedChanged, this, [this](bool modified) {
        updateButtons();
        // Typing undone to the end: the document's text shows, as it now is.
        if (!modified) {
            clearMessage();
            scheduleRefresh();
        }
    });
    connect(view_, &SourceView::goToLineRequested, this, &SourcePane::goToLine);
    connect(view_, &SourceView::caretLineChanged, this, &SourcePane::caretLineChanged);
    connect(view_, &SourceView::edited, this, [this] {
        // The margin follows the typing once the key is handled: a paste
        // of many lines is worked out once.
        if (!changesPending_) {
            changesPending_ = true;
            QTimer::singleShot(0, this, [this] {
                // Asked again because a refresh may have marked the changes since this call was
                // queued, which clears the flag.
                if (changesPending_)
                    markChanges();
            });
        }
    });
    view_->installEventFilter(this);

    for (auto signal : {&EditorState::documentEdited, &EditorState::documentReplaced})
        connect(&state_, signal, this, &SourcePane::scheduleRefresh);
    connect(&state_, &EditorState::dataChangedChanged, this, &SourcePane::scheduleRefresh);
    connect(qApp, &QApplication::focusChanged, this, &SourcePane::focusChanged);
    // Set directly, so no timer is started: the first show, or the first call of text(), does the
    // work.
    refreshPending_ = true;
}

SourcePane::~SourcePane() {
    // The base destructors delete the child widgets, which can move the focus. By then this
    // class's members are gone, so its focus slot must not be called any more.
    disconnect(qApp, nullptr, this, nullptr);
}

// The refresh keeps what is being typed, so until that is applied or dropped it is the typed text
// that comes back.
QString SourcePane::text() {
    refreshNow();
    return view_->text();
}

void SourcePane::skinOnDisk() {
    // A skin without a file name has nothing saved to compare with. The saved lines are views into
    // savedText_, so the two are replaced together.
    savedText_ = state_.skinFileName().isEmpty() ? QString() : state_.skin().SourceText();
    savedLines_ = linesOf(savedText_);
    // The document itself may be the same as at the last refresh, which would then skip the marks;
    // this makes it work them out against the new saved lines.
    marksStale_ = true;
    scheduleRefresh();
}

void SourcePane::showFindings(const std::vector<SkinCheck::Problem>& problems) {
    findings_ = problems;
    if (!refreshPending_)
        markFindings();
}

void SourcePane::scheduleRefresh() {
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // Once the edit is done: a run of changes is one refresh, and a hidden
    // pane costs nothing until it is shown.
    if (isVisible())
        QTimer::singleShot(0, this, &SourcePane::refreshNow);
}

void SourcePane::refreshNow() {
    if (refreshPending_)
        refresh();
}

void SourcePane::showEvent(QShowEvent* e) {
    QDockWidget::showEvent(e);
    refreshNow();
}

void SourcePane::closeEvent(QCloseEvent* e) {
    // The window hides the pane, once what was typed is taken care of, and
    // gives its room back.
    e->ignore();
    emit closed();
}

// While typing is kept this returns early, before shownSkin_ and the marks are touched, so the
// next refresh finds the same difference again.
void SourcePane::refresh(bool dropTyped) {
    refreshPending_ = false;
    widget()->setEnabled(state_.skinOpen());
    // Many a handler reports an edit that changed nothing (a box left as it
    // was): the text is worked out again only for a document that differs.
    const CGlanceway& skin = state_.skin();
    // With no earlier skin to compare with, as at the first refresh or after one with no skin
    // open, the text counts as different.
    const bool same = !dropTyped && state_.skinOpen() && shownSkin_ && *shownSkin_ == skin &&
                      shownSkin_->SourceText() == skin.SourceText();
    if (!same) {
        // Without an open skin this stays empty, and the view is cleared unless it holds typing to
        // keep.
        QString text;
        if (state_.skinOpen()) {
            if (const Outcome made = skin.TextToSave(text); !made)
                showMessage(made.reason(), true);
        }
        if (view_->modified() && !dropTyped) {
            // What was typed stays until it is applied or dropped.
            if (text != shownText_)
                showMessage(kSourceChangedWhileTyping, false);
            return;
        }
        // Dropped typing needs the text set even when the document's text is the one last shown:
        // the view holds something else, and setText is also what ends its modified state.
        if (text != shownText_ || dropTyped) {
            shownText_ = text;
            view_->setText(SkinText::splitLines(text));
        }
        shownSkin_ = state_.skinOpen() ? std::optional<CGlanceway>(skin) : std::nullopt;
        marksStale_ = true;
    }
    // The changes come first, since a finding on a line of the saved file is placed through them.
    if (marksStale_) {
        marksStale_ = false;
        markChanges();
        markFindings();
    }
    // The member's line may have moved with the new text, so it is looked up again for the control
    // that has the focus now.
    follow(QApplication::focusWidget());
}

void SourcePane::markChanges() {
    // Cleared here so that a call still queued by typing does nothing.
    changesPending_ = false;
    const QStringList& lines = view_->buffer().lines();
    const std::vector<QStringView> now(lines.begin(), lines.end());
    changes_ = LineChanges(savedLines_, now);
    std::vector<std::uint8_t>& change = view_->marks().change;
    change.assign(now.size(), SourceMarks::Kept);
    // A line without a saved counterpart is New even when saved lines were removed before it;
    // GoneBefore is only for lines that were kept.
    for (int i = 0; i < changes_.afterCount(); ++i) {
        if (changes_.beforeOf(i) < 0)
            change[std::size_t(i)] = SourceMarks::New;
        else if (changes_.removedBefore(i))
            change[std::size_t(i)] = SourceMarks::GoneBefore;
    }
    view_->marksChanged();
}

int SourcePane::lineOf(const SkinCheck::Problem& p) const {
    // A line of the file checked is where that line is now.
    if (!p.file.isEmpty() && p.line > 0 && p.line <= changes_.beforeCount())
        return changes_.placeOf(p.line - 1);
    const SkinMember* m = memberNamed(p.member);
    return m ? lineOfMember(view_->outline(), {m, p.index}) : -1;
}

void SourcePane::markFindings() {
    SourceMarks& marks = view_->marks();
    marks.findings.clear();
    for (const SkinCheck::Problem& p : findings_)
        if (const int line = lineOf(p); line >= 0)
            marks.addFinding(line, p.severity == SkinCheck::Severity::Error,
                             kCheckRow.arg(SkinCheck::severityName(p.severity), p.code, p.message));
    view_->marksChanged();
}

// Three cases succeed without touching the document or the undo history: nothing is modified, the
// text equals the one shown, or it would be saved as the one shown. The last two still revert, so
// that the view stops counting as modified.
bool SourcePane::apply() {
    if (!view_->modified())
        return true;
    const QString text = view_->text();
    if (text == shownText_) {
        revert();
        return true;
    }
    // Reading goes into a copy, so a failure half way leaves the document as it was.
    CGlanceway fresh = state_.skin();
    int failedLine = 0;
    if (const Outcome read = fresh.ReadText(text, &failedLine); !read) {
        // The reader counts from 1. If it sets no line, the 0 from above becomes -1, which means
        // that no line is to be marked.
        showReadFailure(read.reason(), failedLine - 1);
        return false;
    }
    clearMessage();
    // Typing that Save would write back as it was (blanks in a rectangle,
    // say) changes nothing.
    if (QString saved; fresh.TextToSave(saved).ok() && saved == shownText_) {
        revert();
        return true;
    }
    // The name is given before the replacement, since it is meant for the edit that comes next.
    undo_.nameNextEdit(kEditSource);
    state_.replaceSkin(std::move(fresh));
    host_.refillControls();
    state_.SetDataChanged(true);
    // The text shown is the document's from now on.
    refresh(true);
    return true;
}

void SourcePane::revert() {
    // Cleared before the refresh, which may put up a message of its own.
    clearMessage();
    refresh(true);
}

bool SourcePane::commitBeforeCommand() {
    if (apply())
        return true;
    // The failed apply() has just left its reason in the marks. Going back to the text means the
    // command must not run, hence the negation.
    return !askAboutUnreadText(view_->marks().failedReason);
}

bool SourcePane::askAboutUnreadText(const QString& reason) {
    // The prompt takes the focus itself; without this flag focusChanged would try to apply the
    // same text again and ask a second time.
    asking_ = true;
    const PromptAnswer answer =
        prompter_.yesNo(kSourceTitle, kSourceAskNotRead.arg(reason), PromptIcon::Warning);
    asking_ = false;
    if (answer == PromptAnswer::Yes) {
        show();
        raise();
        // Queued, so the focus is set after the focus change or command that led here has
        // finished.
        QTimer::singleShot(0, view_, [this] { view_->setFocus(Qt::OtherFocusReason); });
        return true;
    }
    revert();
    return false;
}

void SourcePane::showMessage(const QString& text, bool error) {
    // Starts from the parent's palette each time, so a note shown after an error loses the red. On
    // a window of lightness below 0.5 the error takes the paler red.
    QPalette palette = lblSourceMessage_->parentWidget()->palette();
    if (error)
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Window).lightnessF() < 0.5
                                                   ? kErrorTextOnDark
                                                   : kErrorText);
    lblSourceMessage_->setPalette(palette);
    lblSourceMessage_->setText(text);
    lblSourceMessage_->show();
}

void SourcePane::showReadFailure(const QString& reason, int line) {
    showMessage(kSourceNotApplied.arg(reason), true);
    SourceMarks& marks = view_->marks();
    marks.failedLine = line;
    marks.failedReason = reason;
    // A failure without a line leaves the caret where it is.
    if (line >= 0)
        view_->setCaret({line, 0});
    view_->marksChanged();
}

void SourcePane::clearMessage() {
    lblSourceMessage_->hide();
    lblSourceMessage_->clear();
    view_->marks().failedLine = -1;
    view_->marks().failedReason.clear();
    view_->marksChanged();
}

void SourcePane::updateButtons() {
    cmdApply_->setEnabled(view_->modified());
    cmdRevert_->setEnabled(view_->modified());
}

void SourcePane::focusChanged(QWidget* old, QWidget* now) {
    // Focus moves caused by our own prompt are ignored, and so are those while the pane is hidden.
    if (asking_ || isHidden())
        return;
    const bool wasHere = old != nullptr && isAncestorOf(old);
    const bool nowHere = now != nullptr && isAncestorOf(now);
    // Another control of the window took the focus (not a menu, a dialog or
    // another program): what was typed is applied.
    const QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : window();
    // A floating pane is a window of its own, so the main window is found through the parent, and
    // a widget inside the pane counts as in the window too.
    const bool inWindow = now != nullptr && (now->window() == main || nowHere);
    // The order of the tests matters: apply() runs only when modified text is really being left,
    // and the question comes only when it fails. If the user goes back to the text, the new
    // control is not followed.
    if (wasHere && !nowHere && inWindow && view_->modified() && !apply() &&
        askAboutUnreadText(view_->marks().failedReason))
        return;
    if (!nowHere && inWindow)
        follow(now);
}

// With no focus, or with the focus in the pane itself, the line followed last stays marked. A
// control that belongs to no member clears it.
void SourcePane::follow(QWidget* focused) {
    if (focused == nullptr || isAncestorOf(focused))
        return;
    const SourceMember m = memberOfWidget(focused, host_.colourTab ? host_.colourTab() : -1);
    view_->setFollowedLine(m ? lineOfMember(view_->outline(), m) : -1);
}

void SourcePane::caretLineChanged(int line) {
    // The caret can also be moved by code while another control has the focus; the panels must not
    // change under the user then.
    if (!view_->hasFocus())
        return;
    const SourceMember m = memberOnLine(view_->outline(), line, state_.skin());
    if (m && host_.showMember)
        host_.showMember(m.member->name, m.index, false);
    highlightArea(m ? m.member->area : std::nullopt);
}

void SourcePane::goToLine(int line) {
    const SourceMember m = memberOnLine(view_->outline(), line, state_.skin());
    if (m && host_.showMember)
        host_.showMember(m.member->name, m.index, true);
}

// At most one area is highlighted from here, so the old one is released before the new one is
// shown.
void SourcePane::highlightArea(std::optional<Area> area) {
    if (area == caretArea_)
        return;
    if (caretArea_)
        preview_.unhighlightArea(*caretArea_);
    caretArea_ = area;
    if (area)
        preview_.highlightArea(*area);
}

bool SourcePane::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view_) {
        // The caret's member is shown while the text has the focus.
        if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] {
                if (view_->hasFocus())
                    caretLineChanged(view_->caret().line);
            });
        else if (e->type() == QEvent::FocusOut)
            highlightArea(std::nullopt);
    }
    // The events are only watched, not taken: the view still gets them.
    return QDockWidget::eventFilter(watched, e);
}
