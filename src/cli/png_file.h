#pragma once

#include <QImage>
#include <QString>

// Writes the picture as a PNG in one step (a failed write leaves no half
// file); false when it cannot be written.
bool writePng(const QImage& picture, const QString& path);
