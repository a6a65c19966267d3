/*
 * Paints the views that differ between two skins as a grid of equal cells. A first pass over the
 * views finds the cell size, the image is made to fit that size and the number of rows, and then
 * heads, rows and legend are painted from the top down. The image size and the painting offsets
 * are computed separately from the same margins, gaps and cell size, so a change to one needs the
 * same change to the other.
 */
#include "check/comparison_sheet.h"

#include "check/check_texts.h"
#include "preview/preview_texts.h"
#include "preview/view_sheet.h"

#include <algorithm>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

using namespace SheetStyle;

namespace {

constexpr int kColumns = 3; // A, B and the changes
constexpr int kColumnWidth = 240;
constexpr int kRowHeight = 320;

} // namespace

QImage comparisonSheet(const std::vector<SkinComparison::ViewChange>& views, const QString& nameA,
                       const QString& nameB) {
    // The cell starts at 240 x 320 and grows to the largest picture of any view, so no picture is
    // cut or scaled; a smaller one sits at the top left of its cell.
    int width = kColumnWidth;
    int height = kRowHeight;
    for (const SkinComparison::ViewChange& v : views) {
        width = std::max({width, v.a.width(), v.b.width(), v.difference.marked.width()});
        height = std::max({height, v.a.height(), v.b.height(), v.difference.marked.height()});
    }
    const int rows = int(views.size());
    // Each row's share includes the gap below it, and the name height added at the end is the
    // legend's line.
    const int bodyHeight = rows == 0
                               ? kNameHeight + kGap
                               : rows * (kNameHeight + kNameGap + height + kGap) + kNameHeight;
    QImage sheet(2 * kMargin + kColumns * width + (kColumns - 1) * kGap,
                 2 * kMargin + kNameHeight + kGap + bodyHeight, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    QFont font = nameFont();
    p.setPen(kInk);

    // The columns' heads: which skin each is.
    font.setBold(true);
    p.setFont(font);
    const QFontMetrics metrics(font);
    // A path too long for its column gives way to the file's name.
    const auto head = [&](const QString& form, const QString& path) {
        // Measured in the bold font the heads are drawn in; a head still too wide with the bare
        // file name loses its middle.
        const QString whole = form.arg(path);
        if (metrics.horizontalAdvance(whole) <= width)
            return whole;
        return metrics.elidedText(form.arg(QFileInfo(path).fileName()), Qt::ElideMiddle, width);
    };
    const QString heads[kColumns] = {head(CheckTexts::kSheetA, nameA),
                                     head(CheckTexts::kSheetB, nameB), CheckTexts::kSheetChanges};
    for (int c = 0; c < kColumns; ++c)
        p.drawText(QRect(kMargin + c * (width + kGap), kMargin, width, kNameHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, heads[c]);
    font.setBold(false);
    p.setFont(font);

    // Under the heads, a row per view: its name, then its pictures.
    const auto top = [height](int row) {
        return kMargin + kNameHeight + kGap + row * (kNameHeight + kNameGap + height + kGap);
    };
    if (rows == 0) {
        p.drawText(QRect(kMargin, top(0), sheet.width() - 2 * kMargin, kNameHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, CheckTexts::kNoViewDiffers);
        return sheet;
    }
    for (int r = 0; r < rows; ++r) {
        const SkinComparison::ViewChange& v = views[std::size_t(r)];
        p.drawText(QRect(kMargin, top(r), sheet.width() - 2 * kMargin, kNameHeight),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   PreviewTexts::kViewCaptions[std::size_t(viewIndex(v.view))]);
        const int pictures = top(r) + kNameHeight + kNameGap;
        const QImage* shown[kColumns] = {&v.a, &v.b, &v.difference.marked};
        for (int c = 0; c < kColumns; ++c)
            p.drawImage(QPoint(kMargin + c * (width + kGap), pictures), *shown[c]);
    }
    p.drawText(QRect(kMargin, top(rows), sheet.width() - 2 * kMargin, kNameHeight),
               Qt::AlignLeft | Qt::AlignVCenter, CheckTexts::kSheetLegend);
    return sheet;
}
