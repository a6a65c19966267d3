#pragma once

#include <initializer_list>

#include "document/skin_text.h"
#include <QString>
#include <QStringList>

// Skin file text from lines, each ended with CR LF as the device wants.
inline QString crlf(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

// The entry lines of a file, comments and empty lines left out.
inline QStringList entryLines(const QString& text) {
    QStringList entries;
    for (const QString& line : SkinText::splitLines(text)) {
        if (!line.isEmpty() && !line.startsWith(QLatin1String("//")))
            entries.append(line);
    }
    return entries;
}
