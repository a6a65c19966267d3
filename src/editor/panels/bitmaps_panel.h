#pragma once

#include "document/views.h"
#include "editor/image_slot_row.h"
#include "editor/panels/skin_panel.h"

#include <array>
#include <QStringList>

class ImageSlot;
class QListWidget;
class QPushButton;
class QToolButton;

// The "Bitmaps" panel: the shared background list with its buttons, and one
// background slot per view with its View button.  Every change goes into the
// document at once, the list's order included.
class BitmapsPanel : public SkinPanel {
    Q_OBJECT

public:
    BitmapsPanel(EditorContext& context, QWidget* parent);

    void loadFromDocument() override;
    void commitPending() override;

    // What the preview reads: the own background boxes in view order and
    // the shared list with its selection.
    std::array<QString, 5> ownBackgroundTexts() const;
    QStringList sharedEntries() const;
    int sharedSelected() const;
    // Selects an entry as the view switch chose it, without showing it again.
    void selectShared(int row);

    // Files dropped on the preview: the picture becomes the view's own
    // background, imported as its import button would.
    void dropOnView(View view, const QStringList& paths);

    QListWidget* lstBackgrounds = nullptr;
    QPushButton* cmdBackAdd = nullptr;
    QPushButton* cmdBackRemove = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    std::array<ImageSlotRow, 5> backgroundSlots;
    std::array<QToolButton*, 5> viewButtons{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Files dropped on the list: the picture is imported and added.
    void dropOnList(const QStringList& paths);
    // The user chose an entry, or clicked the one chosen: it is shown.
    void listClicked();
    // Selects an entry without showing it.
    void selectRow(int row);
    // The list's entries changed: the view shown takes the background the
    // device would give it.
    void listChanged();
    void updateMoveButtons();
    void addClicked();
    void removeClicked();
    void move(int by);
    // Shows the document's list again, nothing selected.
    void refillList();
    // Whether the list holds the skin's shared backgrounds as they are.
    bool listShowsSkin() const;

    std::array<ImageSlot*, 5> slots_{};
    // A press on the entry already selected: its click shows it again.
    bool pressOnSelected_ = false;
    // The folder of the last picture imported in the Add Background dialog,
    // kept from one Add to the next.
    QString msImportFolder;
};
