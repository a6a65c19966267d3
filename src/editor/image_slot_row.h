#pragma once

#include "editor/editor_texts.h"

class ImageNameBox;
class QGridLayout;
class QIcon;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// One picture slot of a panel or a dialog: its label, the name box, the open
// button "..." and the import button.
struct ImageSlotRow {
    QLabel* label = nullptr;
    ImageNameBox* box = nullptr;
    QToolButton* open = nullptr;
    QToolButton* import = nullptr;
};

struct ImageSlotNames {
    const char* box;
    const char* open;
    const char* import;
};

// Adds a slot's controls to `grid` at `row`: label in column 0, box in 1,
// open and import buttons in 2 and 3.
ImageSlotRow addImageSlotRow(QGridLayout* grid, int row, const EditorTexts::SlotTexts& texts,
                             const ImageSlotNames& names, const QIcon& importIcon, QWidget* parent);
