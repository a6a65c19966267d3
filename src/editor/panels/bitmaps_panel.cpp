#include "editor/panels/bitmaps_panel.h"

#include "editor/editor_context.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/preview_controller.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace EditorTexts;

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
    b->setAutoDefault(false);
    return b;
}

// The document's own background of view i.
QString ownBackground(const CGlanceway& skin, int i) {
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
    const QIcon import = importIcon(this);
    for (int i = 0; i < 5; ++i) {
        backgroundSlots[std::size_t(i)] = addImageSlotRow(grid, i, kBackgroundSlots[std::size_t(i)],
                                                          kSlotNames[std::size_t(i)], import, this);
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

    connect(lstBackgrounds, &QListWidget::currentRowChanged, this, &BitmapsPanel::listClicked);
    updateMoveButtons();
}

void BitmapsPanel::loadFromDocument() {
    const CGlanceway& skin = context_.state.skin();
    {
        const QSignalBlocker block(lstBackgrounds);
        skin.LoadBackgroundList(*lstBackgrounds);
    }
    for (int i = 0; i < 5; ++i)
        backgroundSlots[std::size_t(i)].box->setEditText(ownBackground(skin, i));
    // The first shared background is shown once the panels are filled.
    if (lstBackgrounds->count() > 0)
        lstBackgrounds->setCurrentRow(0);
    updateMoveButtons();
}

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

int BitmapsPanel::sharedSelected() const {
    const QListWidgetItem* current = lstBackgrounds->currentItem();
    return current != nullptr && current->isSelected() ? lstBackgrounds->currentRow() : -1;
}

void BitmapsPanel::selectShared(int row) {
    const QSignalBlocker block(lstBackgrounds);
    lstBackgrounds->setCurrentRow(row);
    updateMoveButtons();
}

void BitmapsPanel::listClicked() {
    updateMoveButtons();
    context_.preview.ShowSharedBackground();
}

void BitmapsPanel::updateMoveButtons() {
    const int row = sharedSelected();
    cmdMoveUp->setEnabled(row > 0);
    cmdMoveDown->setEnabled(row >= 0 && row < lstBackgrounds->count() - 1);
}
