/*
 * Builds a panel of two tabbed pages with five rectangle editors each, fills them from the skin
 * and lets the check box decide which of them can be edited. The editors sit in editors_ in page
 * order, and the code depends on the positions: 0 is the undivided toolbar, 5 to 9 are the
 * per-view buttons. loadFromDocument() carries the skin's values into the panel, while
 * divideClicked() carries the check box's state back into the skin; both end up in applyDivided().
 */
#include "editor/panels/areas_panel.h"

#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "document/skin_members.h"
#include "editor/editor_context.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/panels/rect_editors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using namespace EditorTexts;

struct Row {
    const char* name;
    const EditorCaption& caption;
};

} // namespace

AreasPanel::AreasPanel(EditorContext& context, QWidget* parent) : SkinPanel(context, parent) {
    setObjectName(QStringLiteral("picSection2"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    tabAreas = new LightTab(this);
    tabAreas->setObjectName(QStringLiteral("tabAreas"));
    tabAreas->SetCaption(kAreaTabs);
    tabAreas->SetNumberOfTabs(2);
    auto* body = new QVBoxLayout(tabAreas);
    body->setContentsMargins(0, 0, 0, 0);
    picAreas = new QStackedWidget(tabAreas);
    picAreas->setObjectName(QStringLiteral("picAreas"));
    body->addWidget(picAreas);

    Prompter& prompter = context.services.prompter;
    const Row mainRows[] = {{"ucRectToolbar", kRectToolbar},
                            {"ucRectSecondBar", kRectSecondBar},
                            {"ucRectPageSelect", kRectPageSelect},
                            {"ucRectOptionBtn", kRectOptionBtn},
                            {"ucRectMain", kRectMain}};
    const Row buttonRows[] = {{"ucRectAgenda", kRectAgenda},
                              {"ucRectMail", kRectMail},
                              {"ucRectTasks", kRectTasks},
                              {"ucRectLauncher", kRectLauncher},
                              {"ucRectMyGlance", kRectMyGlance}};
    // Counts on across both pages, so page 0 fills 0 to 4 and page 1 fills 5 to 9: row 2 of page
    // 1, "ucRectTasks", lands at 7.
    std::size_t next = 0;
    for (int page = 0; page < 2; ++page) {
        auto* sub = new QWidget(picAreas);
        sub->setObjectName(QStringLiteral("picAreas%1").arg(page));
        auto* grid = new QGridLayout(sub);
        grid->setContentsMargins(4, 4, 4, 4);
        grid->setVerticalSpacing(2);
        grid->setColumnStretch(1, 1);
        const Row* rows = page == 0 ? mainRows : buttonRows;
        for (int r = 0; r < 5; ++r)
            editors_[next++] = addRectRow(grid, r, rows[r].name, rows[r].caption, prompter, sub);
        if (page == 1) {
            auto* note = new QLabel(kToolbarButtonsNote, sub);
            note->setObjectName(QStringLiteral("lblToolbarNote"));
            note->setWordWrap(true);
            grid->addWidget(note, 5, 0, 1, 2);
        }
        // The empty row below the editors and the note takes up spare height, which keeps the rows
        // together at the top.
        grid->setRowStretch(6, 1);
        picAreas->addWidget(sub);
    }
    // The per-view buttons always keep their size when moved.
    for (std::size_t i = 5; i < editors_.size(); ++i)
        editors_[i]->SetAutoSizeRect(true);

    chkDivideToolbar = new QCheckBox(kDivideToolbar, this);
    chkDivideToolbar->setObjectName(QStringLiteral("chkDivideToolbar"));
    // The check box stands beside the tabs, over the strip's empty end.
    outer->addWidget(tabAreas, 0, 0);
    // Both widgets share one grid cell and overlap, so the check box has to lie above the tabs to
    // be seen and clicked.
    outer->addWidget(chkDivideToolbar, 0, 0, Qt::AlignTop | Qt::AlignRight);
    chkDivideToolbar->raise();
    // Read from the top: the tabs, the check box beside them, the editors.
    QWidget::setTabOrder(tabAreas, chkDivideToolbar);
    QWidget::setTabOrder(chkDivideToolbar, editors_[0]->box(RectEdge::Left));

    connect(tabAreas, &LightTab::AfterTabChange, this, [this](int index) {
        if (index >= 0 && index < picAreas->count())
            picAreas->setCurrentIndex(index);
    });
    tabAreas->SetActiveTab(0);
    // The clicked signal, unlike toggled, is not sent by setChecked(), so filling the panel is not
    // taken for an edit.
    connect(chkDivideToolbar, &QCheckBox::clicked, this, &AreasPanel::divideClicked);
}

// Covers all ten editors, those on the hidden page and the disabled ones included.
void AreasPanel::commitPending() {
    for (ucRect* editor : editors_)
        editor->CommitPending();
}

// The skin gets the new value before SetDataChanged() announces it, so whoever reacts to the
// change finds the flag already set.
void AreasPanel::divideClicked(bool divided) {
    context_.state.skin().SetDividedToolbar(divided);
    applyDivided(divided);
    context_.state.SetDataChanged(true);
}

void AreasPanel::loadFromDocument() {
    CGlanceway& skin = context_.state.skin();
    // An editor's object name is its link to the skin: areaMemberShownBy() has to know the name of
    // each of the ten, as its result is used at once. A new row therefore needs an entry there
    // too.
    for (ucRect* editor : editors_)
        editor->SetRect(areaMemberShownBy(editor->objectName())->rect(skin));
    {
        const QSignalBlocker block(chkDivideToolbar);
        chkDivideToolbar->setChecked(skin.DividedToolbar());
    }
    applyDivided(skin.DividedToolbar());
}

// With the toolbar divided, editor 0 is disabled and 5 to 9 are enabled; undivided, it is the
// other way round. Editors 1 to 4 apply in both cases and are left alone.
void AreasPanel::applyDivided(bool divided) {
    editors_[0]->setEnabled(!divided);
    for (std::size_t i = 5; i < editors_.size(); ++i)
        editors_[i]->setEnabled(divided);
}
