#pragma once

#include "editor/panels/skin_panel.h"

#include <array>

class LightTab;
class QCheckBox;
class QStackedWidget;
class ucRect;

// The "Areas" panel: where the toolbars, the page selector, the option
// button and the main data area sit ("Main"), and each view's toolbar button
// when the toolbar is divided ("Toolbar 1").
class AreasPanel : public SkinPanel {
    Q_OBJECT

public:
    AreasPanel(EditorContext& context, QWidget* parent);

    void loadFromDocument() override;
    void commitPending() override;

    // The editors of the "Main" sub-panel, then those of "Toolbar 1".
    const std::array<ucRect*, 10>& editors() const { return editors_; }

    LightTab* tabAreas = nullptr;
    QStackedWidget* picAreas = nullptr;
    QCheckBox* chkDivideToolbar = nullptr;

private:
    void applyDivided(bool divided);
    void divideClicked(bool divided);

    std::array<ucRect*, 10> editors_{};
};
