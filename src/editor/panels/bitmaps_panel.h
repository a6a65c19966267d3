#pragma once

#include "editor/panels/image_slot_row.h"
#include "editor/panels/skin_panel.h"

#include <array>
#include <QStringList>

class QListWidget;
class QPushButton;
class QToolButton;

// The "Bitmaps" panel: the shared background list with its buttons, and one
// background slot per view with its View button.
class BitmapsPanel : public SkinPanel {
    Q_OBJECT

public:
    BitmapsPanel(EditorContext& context, QWidget* parent);

    void loadFromDocument() override;

    // What the preview reads: the own background boxes in view order and
    // the shared list with its selection.
    std::array<QString, 5> ownBackgroundTexts() const;
    QStringList sharedEntries() const;
    int sharedSelected() const;
    // Selects an entry as the view switch chose it, without showing it again.
    void selectShared(int row);

    QListWidget* lstBackgrounds = nullptr;
    QPushButton* cmdBackAdd = nullptr;
    QPushButton* cmdBackRemove = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    std::array<ImageSlotRow, 5> backgroundSlots;
    std::array<QToolButton*, 5> viewButtons{};

private:
    void listClicked();
    void updateMoveButtons();
};
