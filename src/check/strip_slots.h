#pragma once

#include <cstdint>
#include <QString>
#include <vector>

class CGlanceway;

// The four image strips of a skin with what the device expects of each: how
// many cells it uses, and the cell size of its built-in strip.
struct StripSlot {
    QString member; // "ImagesToolbar"
    QString name;   // the document's value
    std::int16_t cellWidth;
    std::int16_t cellHeight;
    int cellsUsed;       // the highest cell the device paints, plus one
    QString builtinFile; // the name that stands for the built-in strip
    int builtinCellWidth;
    int builtinCellHeight;
};

std::vector<StripSlot> stripSlots(const CGlanceway& skin);

// True when the strip is the device's own: none named, "[Default]" (in any
// case), or its built-in file name.
bool usesBuiltinStrip(const StripSlot& slot);
