#pragma once

#include <cstdint>
#include <QSize>
#include <QString>

class BuiltinArt;
class CGlanceway;
class CRect;
class QImage;

// The four image strips: how many cells each holds, the built-in strip that
// stands in for it, and the area of the screen whose size its cells set.
enum class StripKind { Toolbar = 0, SecondBar = 1, POOM = 2, PageSelect = 3 };

struct StripFacts {
    int cells;
    // Cells side by side in the strip's area; 0 for a strip with no area.
    int areaCells;
    // The name of the device's own file, lower-case; a skin naming it gets
    // the built-in strip.
    QString builtinFile;
    // The rectangle editor of its area; empty for none.
    QString editor;
};

const StripFacts& stripFacts(StripKind kind);

struct StripCells {
    std::int16_t width;
    std::int16_t height;
};

// A strip picture of `size` holding `cells` cells: one cell is as high as the
// picture and its width divided by the count, to the nearest whole pixel with
// halves to the even one (225 / 10 gives 22, 235 / 10 gives 24).
StripCells measureStrip(QSize size, int cells);

const QString& stripName(const CGlanceway& skin, StripKind kind);
void setStripName(CGlanceway& skin, StripKind kind, const QString& name);
StripCells stripCells(const CGlanceway& skin, StripKind kind);
// The strip's area; nullptr for a strip with none.
CRect* stripArea(CGlanceway& skin, StripKind kind);

// Stores the cell size; a strip with an area makes the area as wide as its
// cells and as high as one, keeping its left and top edges.
void applyStripCells(CGlanceway& skin, StripKind kind, StripCells cells);

const QImage& builtinStrip(const BuiltinArt& art, StripKind kind);
