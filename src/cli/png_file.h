#pragma once

#include "document/outcome.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture encoded as a PNG; false, with the encoder's reason in `why`,
// when it cannot be.
bool encodePng(const QImage& picture, QByteArray& bytes, QString& why);

// Writes the picture as a PNG whole or not at all (an old file of that name
// stays until the new one is complete); the failure names the file and why.
Outcome writePng(const QImage& picture, const QString& path);
