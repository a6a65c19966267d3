#pragma once

#include "document/glanceway.h"

#include <cstdlib>
#include <QByteArray>
#include <QFile>
#include <QString>

inline QString exampleSkinPath() {
    return QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy");
}

// The example skin with `backgrounds` shared backgrounds, saved by the
// editor, and a comment and an unknown line for each of `notes` put in by
// hand before [Areas]: a long file of the lines skins are made of.
inline void writeLargeSkin(const QString& path, int backgrounds, int notes) {
    CGlanceway skin;
    if (!skin.LoadFile(exampleSkinPath()).ok())
        std::abort();
    for (int i = 0; i < backgrounds; ++i) {
        if (!skin.AddBackground(QStringLiteral("background_%1.bmp").arg(i)).ok())
            std::abort();
    }
    if (!skin.SaveFile(path).ok())
        std::abort();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    QByteArray bytes = file.readAll();
    file.close();
    QByteArray extra;
    for (int i = 0; i < notes; ++i)
        extra += "// note " + QByteArray::number(i) + "\r\nX-Unknown-" + QByteArray::number(i) +
                 " = kept\r\n";
    bytes.replace("[Areas]\r\n", extra + "[Areas]\r\n");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        std::abort();
}
