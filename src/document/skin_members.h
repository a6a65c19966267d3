#pragma once

#include "document/color.h"
#include "document/outcome.h"
#include "document/rect.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringView>
#include <span>
#include <variant>

class CGlanceway;

enum class MemberKind { Text, ImageName, Number, Boolean, Rectangle, Colour };

// One setting of the skin, named as hueloom-cli dump and set spell it, with
// access to the document's own value.  The editor's panels, dump and set all
// go through the table of these (skinMembers()), so none of them keeps a list
// of its own.
struct SkinMember {
    // A reference member (rectangle, colour): the document's own object.
    template <class T> struct Ref {
        std::function<T&(CGlanceway&)> get;
        std::function<const T&(const CGlanceway&)> read;
    };
    // A value member: read it, and set it through the document's setter, which
    // keeps its cleaning rules (blanks in names, the image folder).
    template <class T> struct Value {
        std::function<T(const CGlanceway&)> get;
        std::function<void(CGlanceway&, T)> set;
    };
    using Access =
        std::variant<Value<QString>, Value<std::int16_t>, Value<bool>, Ref<CRect>, Ref<CColor>>;

    // "SkinName", "RectMain", "ColorExMail.High", "TextDate.Align".
    QString name;
    MemberKind kind;
    // "" or the object of the dump the member sits in: "ColorExMail", "TextDate".
    QString group;
    // "" when the file keeps the member as it stands.  The plain colours
    // (ColorHigh, ...) are not written themselves: the file keeps their value
    // through the all-views set, so this names that member
    // ("ColorExNormal.High"), and setColour and setFromText change both.
    QString storedAs;
    // How a value is written: "l,t,r,b", "r,g,b", "true|false", "N",
    // "Left|Center|Right", "B|N", "FILE", "TEXT".
    QString valueForm;
    // Characters the file takes for separators within this member's line, so
    // a value holding one is refused (the caption words: " ,=").  No text
    // member takes a line break or another control character.
    QString separators;
    // How the accessors below reach the document; call those, not this.
    Access access;

    // The name within its group ("High" of "ColorExMail.High"); the whole
    // name for a member outside a group.
    QString field() const;

    // Typed access; only the one matching `kind` may be called (Text and
    // ImageName share text()).  The setters take any value; setFromText checks
    // it first.  Change colours through setColour: a plain colour set through
    // the reference alone is not kept by a save.
    CRect& rect(CGlanceway& skin) const;
    const CRect& rect(const CGlanceway& skin) const;
    CColor& colour(CGlanceway& skin) const;
    const CColor& colour(const CGlanceway& skin) const;
    void setColour(CGlanceway& skin, const CColor& value) const;
    QString text(const CGlanceway& skin) const;
    void setText(CGlanceway& skin, const QString& value) const;
    std::int16_t number(const CGlanceway& skin) const;
    void setNumber(CGlanceway& skin, std::int16_t value) const;
    bool boolean(const CGlanceway& skin) const;
    void setBoolean(CGlanceway& skin, bool value) const;

    // The value as text: "l,t,r,b", "r,g,b", "true" or "false", a decimal
    // number, or the text itself.
    QString valueText(const CGlanceway& skin) const;
    // Sets the value from that text.  Refuses, with the reason to show and the
    // member left alone, a text that is not of the member's form or that the
    // file could not keep.
    Outcome setFromText(CGlanceway& skin, const QString& value) const;
};

// Every member, in one fixed order: the document's order, a group's members
// together.
std::span<const SkinMember> skinMembers();

// The member of that exact name (letter case counts), or nullptr.
const SkinMember* findSkinMember(QStringView name);

// Refuses a text that no line of a skin file can keep: one holding a line
// break, a tab or another control character.
Outcome checkLineText(QStringView value);
