/*
 * Builds the widgets of one picture slot, a caption, a name box and two buttons, and places them
 * in a grid row; it also supplies the import button's icon. No behaviour is connected here.
 */
#include "editor/panels/image_slot_row.h"

#include "editor/image_name_box.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

namespace {

QString name(const char* n) {
    return QString::fromLatin1(n);
}

} // namespace

QIcon importIcon(const QWidget* panel) {
    // An arrow going down into a tray: the picture comes into the skin's
    // folder.  Drawn here, as the desktop's own icons are files to read.
    QPixmap picture(16, 16);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The tray follows the palette's button text and so suits light and dark themes; the green
    // arrow is fixed.
    const QColor ink = panel->palette().color(QPalette::ButtonText);
    p.setPen(QPen(QColor(0, 128, 64), 2));
    p.drawLine(QPointF(8, 1), QPointF(8, 9));
    p.setBrush(QColor(0, 128, 64));
    // Without an outline the arrow head keeps exactly the size of its three points.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(4, 7), QPointF(12, 7), QPointF(8, 11.5)}));
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({QPointF(2, 10), QPointF(2, 14.5), QPointF(14, 14.5), QPointF(14, 10)}));
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    return QIcon::fromTheme(QStringLiteral("document-import"), QIcon(picture));
}

ImageSlotRow addImageSlotRow(QGridLayout* grid, int row, const EditorTexts::SlotTexts& texts,
                             const ImageSlotNames& names, const QIcon& importIcon,
                             QWidget* parent) {
    ImageSlotRow r;
    r.label = new QLabel(texts.label, parent);
    r.box = new ImageNameBox(parent);
    r.box->setObjectName(name(names.box));
    r.box->setMinimumContentsLength(15);
    // The width follows the 15 characters set above, not the longest entry, so a long file name
    // cannot widen the panel.
    r.box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    r.box->setAccessibleName(texts.label);
    r.label->setBuddy(r.box);

    r.open = new QToolButton(parent);
    r.open->setObjectName(name(names.open));
    r.open->setText(EditorTexts::kOpenButton);
    r.open->setToolTip(texts.openTip);
    // The button's visible text is the same in each slot, so the tip serves as the name that tells
    // them apart.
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
