#pragma once

#include "editor/image_slot_row.h"
#include "editor/panels/skin_panel.h"

#include <array>
#include <functional>

class CGlanceway;
class ImageSlot;
class ucRect;

// The "Toolbars" panel: the four image strips (toolbar, second toolbar,
// POOM icons, page selector).  Choosing a strip measures its cells and fits
// the strip's area on the screen to them.
class ToolbarsPanel : public SkinPanel {
    Q_OBJECT

public:
    // The rows, in the order the panel shows them.
    enum Strip { Toolbar = 0, SecondBar = 1, POOM = 2, PageSelect = 3 };
    // The window's rectangle editor of a name, for the areas the strips size.
    using RectEditors = std::function<ucRect*(const QString&)>;

    ToolbarsPanel(EditorContext& context, RectEditors editors, QWidget* parent);

    void loadFromDocument() override;
    void commitPending() override;

    // What the preview reads: toolbar, second toolbar, page select, POOM.
    std::array<QString, 4> stripBoxTexts() const;
    // What the boxes show of a skin before anything is typed, in that order.
    static std::array<QString, 4> stripNamesShown(const CGlanceway& skin);

    std::array<ImageSlotRow, 4> stripSlots;

private:
    std::array<ImageSlot*, 4> slots_{};
};
