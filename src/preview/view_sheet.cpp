#include "preview/view_sheet.h"

#include <algorithm>
#include <QFont>
#include <QPainter>

namespace {

constexpr int kMargin = 16;     // around the sheet
constexpr int kGap = 16;        // between two pictures
constexpr int kNameGap = 8;     // between a picture and its name
constexpr int kNameHeight = 20; // the line the name stands on
constexpr int kNamePixels = 14;
const QColor kPaper(246, 246, 246);
const QColor kInk(48, 48, 48);

} // namespace

QImage viewSheet(const std::array<QImage, kViewCount>& frames,
                 const std::array<QString, kViewCount>& names) {
    int width = 0;
    int height = 0;
    for (const QImage& f : frames) {
        width = std::max(width, f.width());
        height = std::max(height, f.height());
    }
    QImage sheet(2 * kMargin + kViewCount * width + (kViewCount - 1) * kGap,
                 2 * kMargin + height + kNameGap + kNameHeight, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kNamePixels);
    p.setFont(font);
    p.setPen(kInk);
    for (int i = 0; i < kViewCount; ++i) {
        const int left = kMargin + i * (width + kGap);
        p.drawImage(QPoint(left, kMargin), frames[static_cast<std::size_t>(i)]);
        p.drawText(QRect(left, kMargin + height + kNameGap, width, kNameHeight),
                   Qt::AlignHCenter | Qt::AlignVCenter, names[static_cast<std::size_t>(i)]);
    }
    return sheet;
}
