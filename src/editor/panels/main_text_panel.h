#pragma once

#include "editor/panels/skin_panel.h"

#include <array>

class CColorEx;
class ColorBox;
class ContrastLabel;
class LightTab;
class QCheckBox;
class QLabel;

// The "Main Text" panel: the colours of the list texts, one set for all
// views and an optional set of each view's own.
class MainTextPanel : public SkinPanel {
    Q_OBJECT

public:
    // The four colour boxes in the order the panel shows them.
    enum Box { Heading = 0, High = 1, Normal = 2, Low = 3 };

    MainTextPanel(EditorContext& context, QWidget* parent);

    void loadFromDocument() override;

    // The set of the tab shown: 0 for all views, 1 to 5 the views.
    int colorTab() const;

    LightTab* LightTab2 = nullptr;
    QCheckBox* chkEnableColors = nullptr;
    QLabel* lblEnableColors = nullptr;
    std::array<ColorBox*, 4> colorBoxes{};
    std::array<QLabel*, 4> colorCaptions{};
    // Each box's contrast with the picture under the main area.
    std::array<ContrastLabel*, 4> colorContrasts{};

    // Measures the four colours again in the view shown.
    void showContrast();

private:
    void tabChosen(int tab);
    void showSet(int tab);
    void showBoxes(bool shown);
    void enableClicked(bool on);
    void colorClicked(Box box);
};
