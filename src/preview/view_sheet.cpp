/*
 * Lays the frames out in equal slots on one sheet, then paints each picture and its name.
 */
#include "preview/view_sheet.h"

#include <algorithm>
#include <QPainter>

using namespace SheetStyle;

QFont SheetStyle::nameFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

QImage viewSheet(const std::array<QImage, kViewCount>& frames,
                 const std::array<QString, kViewCount>& names) {
    int width = 0;
    int height = 0;
    // The largest width and height set every slot, so a smaller frame sits at its slot's top left
    // while its name is centred on the slot.
    for (const QImage& f : frames) {
        width = std::max(width, f.width());
        height = std::max(height, f.height());
    }
    // Five 240x320 frames would give 32 + 1200 + 64 = 1296 by 32 + 320 + 8 + 20 = 380.
    QImage sheet(2 * kMargin + kViewCount * width + (kViewCount - 1) * kGap,
                 2 * kMargin + height + kNameGap + kNameHeight, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    p.setFont(nameFont());
    p.setPen(kInk);
    for (int i = 0; i < kViewCount; ++i) {
        const int left = kMargin + i * (width + kGap);
        p.drawImage(QPoint(left, kMargin), frames[static_cast<std::size_t>(i)]);
        p.drawText(QRect(left, kMargin + height + kNameGap, width, kNameHeight),
                   Qt::AlignHCenter | Qt::AlignVCenter, names[static_cast<std::size_t>(i)]);
    }
    return sheet;
}
