#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QStringList>
#include <vector>

// Small helpers for drawing tiny pictures pixel by pixel.
namespace art {

// The transparent colour of every strip.
inline const QColor kStripBack(128, 0, 128);

// A picture given as rows of characters, each character a colour of the
// palette; ' ' and '.' leave the pixel as it is.
using Palette = QMap<QChar, QColor>;
void stamp(QImage& image, int x, int y, const QStringList& rows, const Palette& palette);

// A strip of `count` cells of w x h on the transparent colour.
QImage newStrip(int count, int w, int h);

// A w x h picture on full transparency, for pictures with an alpha shape.
QImage newIcon(int w, int h);

// Every pixel of `image` made either fully opaque or the strip colour, so no
// edge blends into the transparent colour.
QImage flattenOntoStrip(const QImage& image);

// The same picture with every colour turned to a grey of its lightness,
// lifted towards white so that it reads as "not current".
QImage greyed(const QImage& image, const QColor& keep);

// The pictures one under another, each enlarged `scale` times, first as they
// are and then with the strip colour shown as white, for looking at.
QImage contactSheet(const std::vector<QImage>& pictures, int scale);

bool savePng(const QImage& image, const QString& path);

} // namespace art
