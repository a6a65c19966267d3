#pragma once

#include <initializer_list>
#include <QString>
#include <QStringList>

// Skin file text from lines, each ended with CR LF as the device wants.
inline QString crlf(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}
