#pragma once

#include "editor/image_file_dialog.h"
#include "editor/image_slot_row.h"

#include <QObject>
#include <QString>

struct EditorContext;

// What a kind of slot offers: its open dialog (titled as for an import) and
// the pictures of its drop-down.
struct ImageSlotKind {
    ImageFileDialog dialog;
    // The open button's dialog says "Open" where the import title says
    // "Import".
    bool openSaysOpen = false;
    // ";"-separated, as "*.jpg;*.gif;*.bmp".
    QString patterns;
    // "[Default]" heads the drop-down.
    bool listsDefault = false;
};

// The behaviour of one picture slot: its open and import buttons, its
// drop-down of the folder's pictures, and the name typed or picked in its
// box, which is stored when the box loses the focus or an entry is picked.
// The kinds of slot say what storing means.
class ImageSlot : public QObject {
    Q_OBJECT

public:
    ImageSlot(EditorContext& context, const ImageSlotRow& row, ImageSlotKind kind, QObject* parent);

    const ImageSlotRow& row() const { return row_; }

    // Shows the document's value in the box.
    void load();
    // Stores the box's name when the document does not hold it yet: a file
    // named with characters the device cannot read is offered for renaming
    // first.  A rename that fails leaves the slot as it was.
    void commit();
    // The open button's command; the import button runs it with autoCopy on.
    void choose();
    // A picture file dropped on the slot: taken as the import button takes
    // a chosen one (copied into the working directory, under a name the
    // device can read, with the same questions).
    void importFile(const QString& path);

protected:
    // The document's value, as the box shows it.
    virtual QString shownValue() const = 0;
    // The chosen picture's name: store it.  The box shows it already.
    virtual void takeChosen(const QString& name) = 0;
    // A typed name, checked: store it.
    virtual void store(const QString& text) = 0;
    // May refuse a chosen file before anything is copied; tells why.
    virtual bool acceptsFile(const QString& path);
    // Enter in the box stores the name, unless a kind does otherwise.
    virtual void enterPressed();

    EditorContext& context_;

private:
    void takeFile(const QString& path);
    void importClicked();
    void dropped(const QStringList& paths);
    void fillList();

    ImageSlotRow row_;
    ImageSlotKind kind_;
    bool committing_ = false;
};
