#include "check/strip_slots.h"

#include "document/builtin_strips.h"
#include "document/glanceway.h"

std::vector<StripSlot> stripSlots(const CGlanceway& s) {
    // Cells used: the toolbar paints each view's button from two halves of
    // five, the second bar cells 0, 7 and 9, the page selector up to its clock
    // (cell 16), the item icons all twelve.
    return {
        {QStringLiteral("ImagesToolbar"), s.ImagesToolbar(), s.ImagesToolbarWidth(),
         s.ImagesToolbarHeight(), 10, BuiltinStrips::kToolFile, 22, 16},
        {QStringLiteral("ImagesSecondBar"), s.ImagesSecondBar(), s.ImagesSecondBarWidth(),
         s.ImagesSecondBarHeight(), 10, BuiltinStrips::kToolFile, 16, 16},
        {QStringLiteral("ImagesPOOM"), s.ImagesPOOM(), s.ImagesPOOMWidth(), s.ImagesPOOMHeight(),
         12, BuiltinStrips::kPoomFile, 11, 11},
        {QStringLiteral("ImagesPageSelect"), s.ImagesPageSelect(), s.ImagesPageSelectWidth(),
         s.ImagesPageSelectHeight(), 17, BuiltinStrips::kPageFile, 11, 11},
    };
}

bool usesBuiltinStrip(const StripSlot& slot) {
    return BuiltinStrips::isBuiltin(slot.name, slot.builtinFile);
}
