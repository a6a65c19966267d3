#pragma once

#include "editor/panels/image_slot_row.h"
#include "editor/panels/skin_panel.h"

#include <array>

// The "Toolbars" panel: the four image strips (toolbar, second toolbar,
// POOM icons, page selector).
class ToolbarsPanel : public SkinPanel {
    Q_OBJECT

public:
    // The rows, in the order the panel shows them.
    enum Strip { Toolbar = 0, SecondBar = 1, POOM = 2, PageSelect = 3 };

    ToolbarsPanel(EditorContext& context, QWidget* parent);

    void loadFromDocument() override;

    // What the preview reads: toolbar, second toolbar, page select, POOM.
    std::array<QString, 4> stripBoxTexts() const;

    std::array<ImageSlotRow, 4> stripSlots;
};
