/*
 * Edits the shared background list and the five views' own backgrounds, putting each change into
 * the skin before the preview is redrawn. The list's buttons and drops follow one course: the skin
 * changes, refillList() rebuilds the widget from it, selectRow() picks an entry without a signal,
 * listChanged() updates the buttons and the preview, and SetDataChanged() marks the document. As
 * the preview reads the panel's boxes and list, these have to show the new state before a redraw
 * is asked for. One index from 0 to 4 stands for the same view in all the tables and arrays here.
 */
#include "editor/panels/bitmaps_panel.h"

#include "editor/add_background_dialog.h"
#include "editor/auto_copy_guard.h"
#include "editor/editor_context.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/file_drops.h"
#include "editor/image_import.h"
#include "editor/image_name_box.h"
#include "editor/panels/image_slot.h"
#include "editor/preview_controller.h"
#include "editor/tool_icons.h"
#include "platform/prompter.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

using namespace EditorTexts;

// The order has to match the cases of ownBackground() and setOwnBackground(): the entry at 3 names
// the launcher's widgets, and case 3 reads and writes BackgroundLaunch.
constexpr std::array<ImageSlotNames, 5> kSlotNames{{
    {"cboAgendaBackground", "cmdAgendaBackground", "cmdImportAgenda"},
    {"cboEmailBackground", "cmdEmailBackground", "cmdImportEmail"},
    {"cboTasksBackground", "cmdTasksBackground", "cmdImportTasks"},
    {"cboLauncherBackground", "cmdBackgroundLaunch", "cmdImportLauncher"},
    {"cboMyGlanceBackground", "cmdMyGlanceBackground", "cmdImportMyGlance"},
}};

constexpr std::array<const char*, 5> kViewButtonNames{
    "cmdViewAgenda", "cmdViewEmail", "cmdViewTasks", "cmdViewLauncher", "cmdViewMyGlance"};

QPushButton* button(const QString& caption, const char* name, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    // In a dialog an auto-default button with the focus would be pressed by Enter.
    b->setAutoDefault(false);
    return b;
}

// The document's own background of view i.
QString ownBackground(const CGlanceway& skin, int i) {
    // Any index outside 0 to 3 ends at the last view, so a wrong index would show up as that
    // view's picture and not as an error.
    switch (i) {
    case 0:
        return skin.BackgroundAgenda();
    case 1:
        return skin.BackgroundEmail();
    case 2:
        return skin.BackgroundTasks();
    case 3:
        return skin.BackgroundLaunch();
    default:
        return skin.BackgroundMyGlance();
    }
}

void setOwnBackground(CGlanceway& skin, int i, const QString& name) {
    switch (i) {
    case 0:
        return skin.SetBackgroundAgenda(name);
    case 1:
        return skin.SetBackgroundEmail(name);
    case 2:
        return skin.SetBackgroundTasks(name);
    case 3:
        return skin.SetBackgroundLaunch(name);
    default:
        return skin.SetBackgroundMyGlance(name);
    }
}

// The background of one view: a name stored shows that view.  Enter shows
// the name typed without storing it.
class BackgroundSlot : public ImageSlot {
public:
    BackgroundSlot(EditorContext& context, const ImageSlotRow& row, int view, QObject* parent)
        : ImageSlot(context, row, kindOf(view), parent), view_(view) {}

protected:
    QString shownValue() const override { return ownBackground(context_.state.skin(), view_); }

    // The skin is written first, then the box, then the preview, since each step reads what the
    // one before it left. store() keeps the same order for these three.
    void takeChosen(const QString& name) override {
        setOwnBackground(context_.state.skin(), view_, name);
        showStored();
        context_.state.SetDataChanged(true);
        context_.preview.ShowView(kViews[std::size_t(view_)]);
    }

    void store(const QString& text) override {
        setOwnBackground(context_.state.skin(), view_, text);
        showStored();
        context_.preview.ShowView(kViews[std::size_t(view_)]);
        context_.state.SetDataChanged(true);
    }

    void enterPressed() override { context_.preview.ShowView(kViews[std::size_t(view_)]); }

private:
    // Static because the constructor calls it to build the base class, when view_ has no value
    // yet.
    static ImageSlotKind kindOf(int view) {
        return {
            {kBackgroundSlots[std::size_t(view)].dialogTitle, kBackgroundFilter, kImageExtension},
            true,
            kBackgroundPatterns,
            false};
    }

    // The preview reads the box: it shows the stored name before the redraw.
    void showStored() { row().box->setEditText(shownValue()); }

    // From 0 to 4; used unchecked as an index into kViews.
    int view_;
};

} // namespace

BitmapsPanel::BitmapsPanel(EditorContext& context, QWidget* parent) : SkinPanel(context, parent) {
    setObjectName(QStringLiteral("picSection0"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    auto* heading = new QLabel(kBackgroundsHeading, this);
    outer->addWidget(heading);
    auto* listRow = new QHBoxLayout;
    lstBackgrounds = new QListWidget(this);
    lstBackgrounds->setObjectName(QStringLiteral("lstBackgrounds"));
    lstBackgrounds->setAccessibleName(kBackgroundsHeading);
    heading->setBuddy(lstBackgrounds);
    listRow->addWidget(lstBackgrounds, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    cmdBackAdd = button(kBackAdd, "cmdBackAdd", kBackAddTip, this);
    cmdBackRemove = button(kBackRemove, "cmdBackRemove", kBackRemoveTip, this);
    cmdMoveUp = button(kMoveUp, "cmdMoveUp", QString(), this);
    cmdMoveDown = button(kMoveDown, "cmdMoveDown", QString(), this);
    for (QPushButton* b : {cmdBackAdd, cmdBackRemove, cmdMoveUp, cmdMoveDown})
        buttons->addWidget(b);
    buttons->addStretch(1);
    listRow->addLayout(buttons);
    outer->addLayout(listRow, 1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    const QIcon import = importIcon();
    for (int i = 0; i < 5; ++i) {
        const auto at = std::size_t(i);
        backgroundSlots[at] =
            addImageSlotRow(grid, i, kBackgroundSlots[at], kSlotNames[at], import, this);
        // The slot works on the row's widgets, so the row has to be filled before the slot is
        // made.
        slots_[at] = new BackgroundSlot(context, backgroundSlots[at], i, this);
        auto* view = new QToolButton(this);
        view->setObjectName(QString::fromLatin1(kViewButtonNames[std::size_t(i)]));
        view->setText(kViewButton);
        view->setToolTip(kViewButtonTips[std::size_t(i)]);
        view->setAccessibleName(kViewButtonTips[std::size_t(i)]);
        grid->addWidget(view, i, 4);
        viewButtons[std::size_t(i)] = view;
        connect(view, &QToolButton::clicked, this,
                [this, i] { context_.preview.ShowView(kViews[std::size_t(i)]); });
    }
    outer->addLayout(grid);

    // Choosing another entry shows it (a press selects it after making it
    // the current one, so the selection tells), and so does a click on the
    // one chosen.  A selection cleared shows nothing and moves nothing.
    connect(lstBackgrounds, &QListWidget::itemSelectionChanged, this, &BitmapsPanel::listClicked);
    lstBackgrounds->viewport()->installEventFilter(this);
    connect(lstBackgrounds, &QListWidget::itemClicked, this, [this] {
        // Reading the flag also clears it, so one press leads to one showing at most. A click on
        // entry 2 while entry 1 is chosen is shown by the selection signal; the flag is false
        // then, and the preview is not drawn a second time.
        if (std::exchange(pressOnSelected_, false))
            listClicked();
    });
    connect(cmdBackAdd, &QPushButton::clicked, this, &BitmapsPanel::addClicked);
    new FileDrops(lstBackgrounds, [this](const QStringList& paths) { dropOnList(paths); });
    connect(cmdBackRemove, &QPushButton::clicked, this, &BitmapsPanel::removeClicked);
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] { move(-1); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { move(+1); });
    updateMoveButtons();
}

void BitmapsPanel::loadFromDocument() {
    // An undo step fills every panel again; a list that holds the skin's
    // entries already is kept, as laying thousands of them out again would
    // cost more than the rest of the step.
    if (!listShowsSkin())
        refillList();
    // The slots are loaded even when the list was kept, as an undo step may have changed only a
    // view's own background.
    for (ImageSlot* slot : slots_)
        slot->load();
    // The first shared background is selected; which picture the view
    // shows is settled once every panel is filled.
    if (lstBackgrounds->count() > 0)
        selectRow(0);
    updateMoveButtons();
}

bool BitmapsPanel::listShowsSkin() const {
    const CGlanceway& skin = context_.state.skin();
    // A negative marker counts as a skin without shared backgrounds, whatever Backgrounds()
    // returns. The texts are then compared in order and with their letter case, so a moved or
    // respelled entry leads to a refill.
    const QStringList entries =
        skin.BackgroundCountMarker() < 0 ? QStringList() : skin.Backgrounds();
    if (lstBackgrounds->count() != entries.size())
        return false;
    for (int i = 0; i < lstBackgrounds->count(); ++i)
        if (lstBackgrounds->item(i)->text() != entries[i])
            return false;
    return true;
}

void BitmapsPanel::commitPending() {
    for (ImageSlot* slot : slots_)
        slot->commit();
}

// Without the blocker, rebuilding the list could send itemSelectionChanged and have listClicked()
// redraw the preview from a half-filled list. The move buttons are not updated here; callers do
// that after choosing the selection.
void BitmapsPanel::refillList() {
    const QSignalBlocker block(lstBackgrounds);
    context_.state.skin().LoadBackgroundList(*lstBackgrounds);
}

// Reads the boxes and not the skin, so a name typed but not yet stored is included. That is how
// Enter can show a picture before it is stored.
std::array<QString, 5> BitmapsPanel::ownBackgroundTexts() const {
    std::array<QString, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = backgroundSlots[i].box->currentText();
    return texts;
}

QStringList BitmapsPanel::sharedEntries() const {
    QStringList entries;
    for (int i = 0; i < lstBackgrounds->count(); ++i)
        entries.append(lstBackgrounds->item(i)->text());
    return entries;
}

// A list can keep a current item whose selection was cleared, so both are tested. -1 stands for no
// choice and is what the buttons' handlers check for.
int BitmapsPanel::sharedSelected() const {
    const QListWidgetItem* current = lstBackgrounds->currentItem();
    return current != nullptr && current->isSelected() ? lstBackgrounds->currentRow() : -1;
}

// With signals on, the new selection would reach listClicked() and ask the preview to show the
// background once more, in the middle of the switch that called this.
void BitmapsPanel::selectShared(int row) {
    const QSignalBlocker block(lstBackgrounds);
    lstBackgrounds->setCurrentRow(row);
    updateMoveButtons();
}

// The filter sees the press before the list handles it, while the selection is still the old one;
// afterwards a newly chosen entry could not be told from one chosen before. The event is passed
// on, so the list still handles the press itself.
bool BitmapsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstBackgrounds->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QListWidgetItem* at =
            lstBackgrounds->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        pressOnSelected_ = at != nullptr && at == lstBackgrounds->currentItem() && at->isSelected();
    }
    return SkinPanel::eventFilter(watched, event);
}

void BitmapsPanel::listClicked() {
    updateMoveButtons();
    context_.preview.ShowSharedBackground();
}

void BitmapsPanel::selectRow(int row) {
    {
        const QSignalBlocker block(lstBackgrounds);
        lstBackgrounds->setCurrentRow(row);
    }
    updateMoveButtons();
}

void BitmapsPanel::listChanged() {
    updateMoveButtons();
    context_.preview.ShowCurrentView();
}

// With three entries, row 0 allows only down, row 2 only up and row 1 both. With nothing selected
// the row is -1 and both buttons are off.
void BitmapsPanel::updateMoveButtons() {
    const int row = sharedSelected();
    cmdMoveUp->setEnabled(row > 0);
    cmdMoveDown->setEnabled(row >= 0 && row < lstBackgrounds->count() - 1);
}

void BitmapsPanel::addClicked() {
    bool added = false;
    {
        // The dialog's import button turns copying on until it closes.
        const AutoCopyGuard guard(context_.state, false);
        frmAddBackground dialog(context_, msImportFolder, window());
        added = dialog.exec() == QDialog::Accepted;
    }
    // Done after a Cancel as well, so that the list matches the skin however the dialog ended. The
    // refill drops the selection, which is why the entry is looked up again below.
    refillList();
    const QString& justAdded = context_.state.skin().msJustAdded;
    if (!justAdded.isEmpty()) {
        // MatchFixedString compares whole texts without regard to letter case, so the entry is
        // found even if its case differs; of several matches the first is selected.
        const QList<QListWidgetItem*> found =
            lstBackgrounds->findItems(justAdded, Qt::MatchFixedString);
        if (!found.isEmpty())
            selectRow(lstBackgrounds->row(found.first()));
    }
    listChanged();
    // A Cancel, or an OK that failed, leaves the skin as it was.
    if (added)
        context_.state.SetDataChanged(true);
}

// The view's slot does the import, so the outcome is the same as for its own button. If
// droppedPicture() yields nothing, the slot is left untouched.
void BitmapsPanel::dropOnView(View view, const QStringList& paths) {
    if (const std::optional<QString> picture =
            droppedPicture(paths, kBackgroundPatterns, context_.services.prompter))
        slots_[std::size_t(viewIndex(view))]->importFile(*picture);
}

// Each step can end the drop early: no open skin, no usable picture, an import that gave no name,
// or a name the skin refuses. The skin's list changes only in AddBackground(), and the document is
// marked as changed only after that has succeeded.
void BitmapsPanel::dropOnList(const QStringList& paths) {
    EditorState& state = context_.state;
    if (!state.skinOpen())
        return;
    const std::optional<QString> picture =
        droppedPicture(paths, kBackgroundPatterns, context_.services.prompter);
    if (!picture)
        return;
    const AutoCopyGuard importing(state, true);
    const std::optional<QString> name =
        ImageImport::TakeChosenImage({*picture, QFileInfo(*picture).fileName()},
                                     state.workingDirectory(), true, context_.services.prompter);
    if (!name)
        return;
    if (const Outcome added = state.skin().AddBackground(*name); !added) {
        context_.services.prompter.info(kImageNotTakenTitle, added.reason(), PromptIcon::Warning);
        return;
    }
    refillList();
    // Relies on AddBackground() putting the new name at the end of the list.
    selectRow(lstBackgrounds->count() - 1);
    listChanged();
    state.SetDataChanged(true);
}

void BitmapsPanel::removeClicked() {
    const int row = sharedSelected();
    if (row < 0)
        return;
    // Every entry of that name goes, in any letter case; a removal the file
    // could not count is told and changes nothing.
    if (const Outcome removed =
            context_.state.skin().RemoveBackground(lstBackgrounds->item(row)->text());
        !removed) {
        context_.services.prompter.info(kImageNotTakenTitle, removed.reason(), PromptIcon::Warning);
        return;
    }
    // Several rows may have gone at once, so the old row number no longer points to a known entry;
    // the selection starts again from the first.
    refillList();
    if (lstBackgrounds->count() > 0)
        selectRow(0);
    // With no entry left and no picture of its own the view shows white.
    listChanged();
    context_.state.SetDataChanged(true);
}

// Moves the selected entry by one place, -1 for up and +1 for down. The row is tested on its own
// because, with nothing selected, -1 and a step of +1 give 0, which looks like a valid target. At
// the other end, row 2 of three entries and +1 give 3, and nothing moves.
void BitmapsPanel::move(int by) {
    const int row = sharedSelected();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= lstBackgrounds->count())
        return;
    // The document holds the order that is saved.
    context_.state.skin().MoveBackground(row, to);
    refillList();
    // The selection follows the entry to its new place, so pressing the button repeatedly carries
    // the same entry further.
    selectRow(to);
    listChanged();
    context_.state.SetDataChanged(true);
}
