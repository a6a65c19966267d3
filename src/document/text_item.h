#pragma once

#include "document/color.h"
#include "document/rect.h"

#include <cstdint>
#include <QString>

// Placement and look of one caption of the device screen (date or toolbar).
class CText {
public:
    CRect Location;
    // "Left", "Center" or "Right" when written by the editor; any word read
    // from a file is kept as it stands.
    QString Align;
    QString FontName;
    std::int16_t FontSize = 0;
    // "B" bold, "N" normal.
    QString FontWeight;
    CColor Color;

    friend bool operator==(const CText&, const CText&) = default;
};
