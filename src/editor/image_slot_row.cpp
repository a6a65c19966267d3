/*
 * Builds the label, name box and two buttons of one picture slot, sets their texts and object
 * names, and lays them side by side in one grid row; the caller gets plain pointers to them and
 * connects their signals itself.
 */
#include "editor/image_slot_row.h"

#include "editor/image_name_box.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

QString name(const char* n) {
    return QString::fromLatin1(n);
}

} // namespace

ImageSlotRow addImageSlotRow(QGridLayout* grid, int row, const EditorTexts::SlotTexts& texts,
                             const ImageSlotNames& names, const QIcon& importIcon,
                             QWidget* parent) {
    ImageSlotRow r;
    r.label = new QLabel(texts.label, parent);
    r.box = new ImageNameBox(parent);
    r.box->setObjectName(name(names.box));
    // The box asks for room for 15 characters and an icon whatever its list holds, so a long file
    // name in it does not widen the panel.
    r.box->setMinimumContentsLength(15);
    r.box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    r.box->setAccessibleName(texts.label);
    // As the label's buddy, the box takes the focus when a mnemonic in the label's text is
    // pressed.
    r.label->setBuddy(r.box);

    r.open = new QToolButton(parent);
    r.open->setObjectName(name(names.open));
    r.open->setText(EditorTexts::kOpenButton);
    r.open->setToolTip(texts.openTip);
    r.open->setAccessibleName(texts.openTip);

    r.import = new QToolButton(parent);
    r.import->setObjectName(name(names.import));
    r.import->setIcon(importIcon);
    r.import->setToolTip(texts.importTip);
    r.import->setAccessibleName(texts.importTip);

    grid->addWidget(r.label, row, 0);
    grid->addWidget(r.box, row, 1);
    grid->addWidget(r.open, row, 2);
    grid->addWidget(r.import, row, 3);
    return r;
}
