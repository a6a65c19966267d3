#pragma once

#include "document/areas.h"
#include "document/color.h"
#include "document/outcome.h"
#include "document/rect.h"
#include "document/skin_line_index.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>
#include <variant>

class CGlanceway;

// List is the shared background list, changed entry by entry, and ListCount
// the count the file gives it; neither is set from a text.
enum class MemberKind { Text, ImageName, Number, Boolean, Rectangle, Colour, List, ListCount };

// One setting of the skin, named as hueloom-cli dump and set spell it, with
// access to the document's own value and everything else the program knows
// of it: the line of the file it is kept on, its name in the window, the
// control that shows it and the area of the screen it places.  The editor,
// the check, dump and set all go through the table of these
// (skinMembers()), so none of them keeps a list of its own.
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
    using Access = std::variant<Value<QString>, Value<std::int16_t>, Value<bool>, Ref<CRect>,
                                Ref<CColor>, Value<QStringList>>;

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

    // The line of the file the member is read from, which also tells its
    // section ("TextDate.Align" is on Date of [Text]).  None for the divided
    // toolbar, which the file tells by the buttons' lines being there, and
    // for the shared backgrounds, which have a line each wherever it stands.
    std::optional<SkinLineIndex::Key> key{};
    // The member's name in the window: "Main", "Date Align",
    // "High Priority Color (Mail)".
    QString label{};
    // The objectName of the window's control that shows the member; "" for
    // none.
    QString control{};
    // The colour set the member belongs to, numbered as the Main Text panel's
    // tabs are (0 the all-views set, 1 to 5 the views); -1 for none.
    int colourSet = -1;
    // The area of the screen the member places.
    std::optional<Area> area{};
    // One of the divided toolbar's five buttons, which are in use only while
    // the toolbar is divided (and RectToolbar1 only while it is not).
    bool toolbarButton = false;

    // The name within its group ("High" of "ColorExMail.High"); the whole
    // name for a member outside a group.
    QString field() const;
    // False for the background list and its count, which change only as
    // entries are added and removed.
    bool settable() const { return kind != MemberKind::List && kind != MemberKind::ListCount; }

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
    // The entries of a List member.
    QStringList entries(const CGlanceway& skin) const;

    // The value as text: "l,t,r,b", "r,g,b", "true" or "false", a decimal
    // number, the text itself, or a list's entries one a line.
    QString valueText(const CGlanceway& skin) const;
    // Sets the value from that text.  Refuses, with the reason to show and the
    // member left alone, a text that is not of the member's form or that the
    // file could not keep, and any text for a member that is not settable().
    Outcome setFromText(CGlanceway& skin, const QString& value) const;
};

// Every member, in one fixed order: the document's order, a group's members
// together (skin_member_table.cpp).
std::span<const SkinMember> skinMembers();

// The member of that exact name (letter case counts), or nullptr.
const SkinMember* findSkinMember(QStringView name);

// Refuses a text that no line of a skin file can keep: one holding a line
// break, a tab or another control character.
Outcome checkLineText(QStringView value);
