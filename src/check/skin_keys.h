#pragma once

#include <QString>
#include <span>

// The entries a skin file can hold: the section the device reads each from,
// its key, and the document member it fills (spelled as hueloom-cli dump
// spells it).
namespace SkinKeys {

enum class Kind {
    Plain,      // text up to the next "=" (names, the background count)
    Background, // a shared background: read wherever it stands
    Strip,      // file name, cell width, cell height
    Rect,
    Caption,
    ColorSet, // up to four colours
    Color,
};

struct Key {
    const char16_t* section; // without brackets
    const char16_t* key;
    const char* member;
    Kind kind;
};

// The five sections, in the order the editor writes them.
std::span<const char16_t* const> sections();

// Every key, section by section.
std::span<const Key> keys();

// The index in keys() of the key spelled exactly `word` (without regard to
// case); -1 for none.
int keyNamed(QStringView word);

// The index in keys() of the entry `member` comes from ("TextDate.FontSize"
// comes from Date, "ImagesToolbarWidth" from ImagesToolbar); -1 for none.
int keyOfMember(const QString& member);

} // namespace SkinKeys
