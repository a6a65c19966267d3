#pragma once

#include "document/outcome.h"

#include <QImage>
#include <QString>

// Writes the picture as a PNG whole or not at all (an old file of that name
// stays until the new one is complete); the failure names the file and why.
Outcome writePng(const QImage& picture, const QString& path);
