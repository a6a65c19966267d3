#pragma once

#include <QImage>

struct CliIo;

// The picture as a PNG on standard output (render --out -).  A terminal is
// spared the bytes, and a write that fails (a full disk, a closed pipe) is
// told; returns the exit status.
int writePngToStandardOutput(const QImage& picture, CliIo& io);
