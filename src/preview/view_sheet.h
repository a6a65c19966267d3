#pragma once

#include "document/views.h"

#include <array>
#include <QImage>
#include <QString>

// The device pictures of a skin's views side by side on one sheet, in view
// order, each with its name centred under it.
QImage viewSheet(const std::array<QImage, kViewCount>& frames,
                 const std::array<QString, kViewCount>& names);
