#pragma once

#include "document/color.h"

#include <optional>

class CDialogWrapper;
class QWidget;

// Opens the colour dialog on `current`; the colour chosen, split into its
// red, green and blue parts, or nothing when the user cancelled.
std::optional<CColor> chooseColor(CDialogWrapper& dialogs, QWidget* owner, const CColor& current);

// A colour value as the colour dialog gives it (red in the low byte, then
// green, then blue) split into its parts.
CColor splitColorValue(std::int32_t value);
