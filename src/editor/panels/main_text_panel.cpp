/*
 * Edits the heading, high, normal and low text colours of whichever set the tab strip selects: the
 * common one or a view's own. A tab change or a document load goes through showSet(), which copies
 * the set into the boxes and hides them when a view has no set of its own. Clicks go the other
 * way, writing straight into the open skin's set and marking the state changed. The contrast
 * labels are measured from the boxes' colours, so the boxes have to be filled first.
 */
#include "editor/panels/main_text_panel.h"

#include "controls/light_tab.h"
#include "document/glanceway.h"
#include "document/views.h"
#include "editor/editor_context.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/panels/color_box.h"
#include "editor/panels/color_choice.h"
#include "editor/panels/contrast_label.h"
#include "editor/preview_controller.h"

#include <algorithm>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using namespace EditorTexts;

// The colour set of tab 0 (all views) to 5 (My Glance).
CColorEx& colorSet(CGlanceway& skin, int tab) {
    // Tab 0 asks for index -1, which is no view, and so falls back to the common set; tab 3 asks
    // for index 2.
    const std::optional<View> view = viewFromIndex(tab - 1);
    return view ? viewColorSet(skin, *view) : skin.ColorExNormal();
}

struct BoxRow {
    const char* box;
    const char* caption;
    const char* contrast;
    // The texts are held by reference, so a row must not outlive them; the table is used only
    // inside the constructor.
    const QString& text;
    const QString& tip;
};

} // namespace

MainTextPanel::MainTextPanel(EditorContext& context, QWidget* parent) : SkinPanel(context, parent) {
    setObjectName(QStringLiteral("picSection4"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    LightTab2 = new LightTab(this);
    LightTab2->setObjectName(QStringLiteral("LightTab2"));
    LightTab2->SetCaption(kColorTabs);
    LightTab2->SetNumberOfTabs(6);
    outer->addWidget(LightTab2, 1);

    auto* body = new QVBoxLayout(LightTab2);
    body->setContentsMargins(6, 6, 6, 6);
    chkEnableColors = new QCheckBox(kEnableColors, LightTab2);
    chkEnableColors->setObjectName(QStringLiteral("chkEnableColors"));
    lblEnableColors = new QLabel(kEnableColorsNote, LightTab2);
    lblEnableColors->setObjectName(QStringLiteral("lblEnableColors"));
    lblEnableColors->setWordWrap(true);
    body->addWidget(chkEnableColors);
    body->addWidget(lblEnableColors);

    // The rows must keep the order of the Box enum: showSet() indexes the boxes by its values, and
    // the click handlers below cast the row number to Box.
    const BoxRow rows[] = {
        {"picColorHeading", "lblColorHeading", "lblColorHeadingContrast", kColorHeading,
         kColorHeadingTip},
        {"picColorHigh", "lblColorHigh", "lblColorHighContrast", kColorHigh, kColorHighTip},
        {"picColorNormal", "lblColorNormal", "lblColorNormalContrast", kColorNormal,
         kColorNormalTip},
        {"picColorLow", "lblColorLow", "lblColorLowContrast", kColorLow, kColorLowTip}};
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        auto* box = new ColorBox(LightTab2);
        box->setObjectName(QString::fromLatin1(rows[i].box));
        box->setToolTip(rows[i].tip);
        box->setAccessibleName(rows[i].text);
        box->setFixedSize(48, 20);
        auto* label = new QLabel(rows[i].text, LightTab2);
        label->setObjectName(QString::fromLatin1(rows[i].caption));
        label->setToolTip(rows[i].tip);
        label->setBuddy(box);
        auto* contrast = new ContrastLabel(LightTab2);
        contrast->setObjectName(QString::fromLatin1(rows[i].contrast));
        grid->addWidget(box, i, 0);
        grid->addWidget(label, i, 1);
        grid->addWidget(contrast, i, 2);
        colorBoxes[std::size_t(i)] = box;
        colorCaptions[std::size_t(i)] = label;
        colorContrasts[std::size_t(i)] = contrast;
    }
    grid->setColumnStretch(1, 1);
    body->addLayout(grid);
    body->addStretch(1);

    // Connected once the boxes exist, because tabChosen() reaches them through showSet() without
    // testing for null.
    connect(LightTab2, &LightTab::AfterTabChange, this, &MainTextPanel::tabChosen);
    LightTab2->SetActiveTab(0);
    // clicked() answers the user only; setChecked() does not emit it, so loading a tab is not
    // taken for an edit.
    connect(chkEnableColors, &QCheckBox::clicked, this, &MainTextPanel::enableClicked);
    for (int i = 0; i < 4; ++i)
        connect(colorBoxes[std::size_t(i)], &ColorBox::clicked, this,
                [this, i] { colorClicked(Box(i)); });
    followRedraws([this] { showContrast(); });
}

void MainTextPanel::showContrast() {
    // The lists' texts are all of the preview's one small size.
    const double points = context_.preview.scene().lblAgenda[0].font.size;
    for (std::size_t i = 0; i < colorBoxes.size(); ++i)
        colorContrasts[i]->measure(context_.preview, Area::Main, colorBoxes[i]->color(), points);
}

void MainTextPanel::tabChosen(int tab) {
    // The boxes are filled before the view changes, so a redraw that follows measures the new
    // tab's colours and not the last tab's. Tab 0 leaves the preview on the view it has.
    showSet(tab);
    // A view's own colours are seen on that view.
    if (const std::optional<View> view = viewFromIndex(tab - 1))
        context_.preview.ShowView(*view);
}

void MainTextPanel::enableClicked(bool on) {
    // Only the flag is written. The set's four colours stay, so unticking and ticking again brings
    // the same ones back.
    colorSet(context_.state.skin(), colorTab()).HasBeenDefined = on;
    showBoxes(on);
    context_.state.SetDataChanged(true);
}

void MainTextPanel::colorClicked(Box box) {
    CColorEx& set = colorSet(context_.state.skin(), colorTab());
    // Same order as the Box enum, which is the index. The pointers lead into the document, so
    // assigning to target below changes the skin itself.
    CColor* const parts[] = {&set.Header, &set.High, &set.Normal, &set.Low};
    CColor& target = *parts[box];
    if (const std::optional<CColor> chosen = chooseColor(context_.dialogs, window(), target)) {
        target = *chosen;
        colorBoxes[std::size_t(box)]->setColorLong(chosen->GetColorLong());
        context_.state.SetDataChanged(true);
    }
}

int MainTextPanel::colorTab() const {
    return std::clamp(LightTab2->ActiveTab(), 0, 5);
}

// Reloads the tab that is open, so an undo or a new skin does not throw the user back to tab 0.
void MainTextPanel::loadFromDocument() {
    showSet(colorTab());
}

void MainTextPanel::showSet(int tab) {
    const CColorEx* set = &colorSet(context_.state.skin(), tab);
    const bool viewTab = tab != 0;
    chkEnableColors->setVisible(viewTab);
    lblEnableColors->setVisible(viewTab);
    colorBoxes[Heading]->setColorLong(set->Header.GetColorLong());
    colorBoxes[High]->setColorLong(set->High.GetColorLong());
    colorBoxes[Normal]->setColorLong(set->Normal.GetColorLong());
    colorBoxes[Low]->setColorLong(set->Low.GetColorLong());
    if (viewTab) {
        const QSignalBlocker block(chkEnableColors);
        chkEnableColors->setChecked(set->HasBeenDefined);
    }
    // The common set always shows its boxes. A view's tab with HasBeenDefined false shows just the
    // check box and its note.
    showBoxes(!viewTab || set->HasBeenDefined);
    // A hidden panel skips the measuring; followRedraws() has it done when the panel is next
    // shown.
    if (isVisible())
        showContrast();
}

void MainTextPanel::showBoxes(bool shown) {
    for (std::size_t i = 0; i < colorBoxes.size(); ++i) {
        colorBoxes[i]->setVisible(shown);
        colorCaptions[i]->setVisible(shown);
        colorContrasts[i]->setVisible(shown);
    }
}
