#pragma once

#include "document/skin_line_index.h"

#include <QString>
#include <QStringView>
#include <span>

// The entries a skin file can hold: the section the device reads each from,
// its key, and the document member it fills (spelled as hueloom-cli dump
// spells it), as the file's keys and the member table give them.
namespace SkinKeys {

using Shape = SkinLineIndex::Shape;

struct Key {
    QStringView section; // without brackets
    QStringView key;
    // The member, or the group of members ("TextDate", "ColorExMail"), that
    // the line holds.
    QString member;
    Shape shape;
    // The shared background list: read wherever it stands, a line an entry.
    bool list = false;
};

// The five sections, in the order the editor writes them.
std::span<const QStringView> sections();

// Every key, section by section.
std::span<const Key> keys();

// The index in keys() of the key spelled exactly `word` (without regard to
// case); -1 for none.
int keyNamed(QStringView word);

// The index in keys() of the entry `member` comes from ("TextDate.FontSize"
// comes from Date, "ImagesToolbarWidth" from ImagesToolbar); -1 for none.
int keyOfMember(const QString& member);

} // namespace SkinKeys
