#pragma once

#include <QTextStream>

class CGlanceway;

// The document as one JSON object, keyed by its members' names in
// alphabetical order, written as text straight to `out`: colours are "r,g,b"
// texts, rectangles their "l,t,r,b" text form, each colour set and caption an
// object of its own and the shared background list an array.  The text is
// that of QJsonDocument's indented form, its lines indented by `level` more
// steps (of four blanks) and without the final line break.
void writeSkinJson(QTextStream& out, const CGlanceway& skin, int level = 0);

// `text` as a JSON string, quoted and escaped as QJsonDocument writes it.
QString jsonString(QStringView text);
