#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

// Skin files are Windows-1252 bytes.  Every byte decodes (the five bytes the
// code page leaves undefined become the control characters of the same
// number, as Windows does), so reading and writing a file back gives the same
// bytes.
namespace Windows1252 {

QString decode(const QByteArray& bytes);

struct EncodeError {
    // The first character the code page cannot hold: both halves of a
    // surrogate pair, and its code point.
    QString character;
    char32_t codePoint = 0;
    qsizetype position = 0;
};

// The bytes of `text`, or the first character that has no Windows-1252 byte.
std::optional<QByteArray> encode(const QString& text, EncodeError* error = nullptr);

} // namespace Windows1252
