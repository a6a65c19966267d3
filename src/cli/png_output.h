#pragma once

#include <QImage>

class QIODevice;
struct CliIo;

// Encodes the picture as a PNG onto `device`; false when it cannot.
bool writePngTo(const QImage& picture, QIODevice& device);

// The picture as a PNG on standard output (render --out -).  A terminal is
// spared the bytes, and a write that fails (a full disk, a closed pipe) is
// told; returns the exit status.
int writePngToStandardOutput(const QImage& picture, CliIo& io);
