/*
 * Reads and changes single members of a skin through the accessors their table entries carry,
 * either as typed values or as text. A caller finds the entry with findSkinMember; valueText and
 * setFromText then switch on its kind to pick the typed accessor, so kind and access must agree.
 * An entry holds no value of its own: the skin is passed to each call. Text that cannot be taken
 * comes back as a failed Outcome.
 */
#include "document/skin_members.h"

#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_entries.h"
#include "document/skin_numbers.h"

#include <QStringList>

namespace {

using Kind = MemberKind;

// std::get throws std::bad_variant_access when the member holds another type, so asking for the
// text of a colour, say, fails here instead of returning something empty.
template <class T> const SkinMember::Value<T>& valueOf(const SkinMember& m) {
    return std::get<SkinMember::Value<T>>(m.access);
}
template <class T> const SkinMember::Ref<T>& refOf(const SkinMember& m) {
    return std::get<SkinMember::Ref<T>>(m.access);
}

Outcome notANumber(const QString& v) {
    return Outcome::failure(DocumentTexts::kValueNotAShortNumber.arg(v));
}

bool holdsAnyOf(const QString& v, const QString& characters) {
    for (const QChar c : characters) {
        if (v.contains(c))
            return true;
    }
    return false;
}

} // namespace

QString SkinMember::field() const {
    // For "TextDate.Align" in group "TextDate", 8 characters and the dot are skipped, leaving
    // "Align".
    return group.isEmpty() ? name : name.mid(group.size() + 1);
}

CRect& SkinMember::rect(CGlanceway& skin) const {
    return refOf<CRect>(*this).get(skin);
}
const CRect& SkinMember::rect(const CGlanceway& skin) const {
    return refOf<CRect>(*this).read(skin);
}
CColor& SkinMember::colour(CGlanceway& skin) const {
    return refOf<CColor>(*this).get(skin);
}
const CColor& SkinMember::colour(const CGlanceway& skin) const {
    return refOf<CColor>(*this).read(skin);
}
void SkinMember::setColour(CGlanceway& skin, const CColor& value) const {
    // A plain colour is kept twice, so both copies are written together. Assigning through
    // colour() reaches just the one, which is why setFromText comes here.
    colour(skin) = value;
    if (!storedAs.isEmpty())
        findSkinMember(storedAs)->colour(skin) = value;
}
QString SkinMember::text(const CGlanceway& skin) const {
    return valueOf<QString>(*this).get(skin);
}
void SkinMember::setText(CGlanceway& skin, const QString& value) const {
    valueOf<QString>(*this).set(skin, value);
}
std::int16_t SkinMember::number(const CGlanceway& skin) const {
    return valueOf<std::int16_t>(*this).get(skin);
}
void SkinMember::setNumber(CGlanceway& skin, std::int16_t value) const {
    valueOf<std::int16_t>(*this).set(skin, value);
}
bool SkinMember::boolean(const CGlanceway& skin) const {
    return valueOf<bool>(*this).get(skin);
}
void SkinMember::setBoolean(CGlanceway& skin, bool value) const {
    valueOf<bool>(*this).set(skin, value);
}
QStringList SkinMember::entries(const CGlanceway& skin) const {
    return valueOf<QStringList>(*this).get(skin);
}

QString SkinMember::valueText(const CGlanceway& skin) const {
    switch (kind) {
    case Kind::Text:
    case Kind::ImageName:
        return text(skin);
    case Kind::Number:
    case Kind::ListCount:
        return QString::number(number(skin));
    case Kind::Boolean:
        return boolean(skin) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Rectangle:
        return rect(skin).StringVal();
    case Kind::Colour:
        return SkinEntries::colorValue(colour(skin));
    case Kind::List:
        return entries(skin).join(QLatin1Char('\n'));
    }
    return QString();
}

Outcome SkinMember::setFromText(CGlanceway& skin, const QString& v) const {
    switch (kind) {
    case Kind::Text:
    case Kind::ImageName:
        if (Outcome line = checkLineText(v); !line)
            return line;
        // Most members have no separators, and holdsAnyOf is false for an empty set, so only a
        // caption's words can fail here.
        if (holdsAnyOf(v, separators))
            return Outcome::failure(DocumentTexts::kValueHoldsSeparator.arg(v));
        setText(skin, v);
        return Outcome::success();
    case Kind::Number: {
        const auto n = SkinNumbers::parseInt16(v);
        if (!n)
            return notANumber(v);
        setNumber(skin, *n);
        return Outcome::success();
    }
    case Kind::Boolean:
        // The match is exact, so "True" and "1" are refused and the skin keeps its value.
        if (v != QLatin1String("true") && v != QLatin1String("false"))
            return Outcome::failure(DocumentTexts::kValueNotABoolean.arg(v));
        setBoolean(skin, v == QLatin1String("true"));
        return Outcome::success();
    case Kind::Rectangle:
        return rect(skin).SetStringVal(v);
    case Kind::Colour: {
        const QStringList parts = v.split(QLatin1Char(','));
        if (parts.size() != 3)
            return Outcome::failure(DocumentTexts::kValueNotAColour.arg(v));
        std::int16_t rgb[3];
        // All three parts are parsed before setColour runs, so a bad third number leaves the
        // colour as it was. "255,128" does not get this far, having two parts.
        for (int i = 0; i < 3; ++i) {
            const auto n = SkinNumbers::parseInt16(parts[i]);
            if (!n)
                return notANumber(parts[i]);
            rgb[i] = *n;
        }
        setColour(skin, CColor(rgb[0], rgb[1], rgb[2]));
        return Outcome::success();
    }
    case Kind::List:
    case Kind::ListCount:
        return Outcome::failure(DocumentTexts::kValueChangedByEntries.arg(name));
    }
    return Outcome::success();
}

const SkinMember* findSkinMember(QStringView name) {
    // The comparison heeds letter case, and an unknown name gives nullptr.
    for (const SkinMember& m : skinMembers()) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

// The file holds one entry a line, and its reader drops tabs from plain values.
Outcome checkLineText(QStringView value) {
    for (const QChar c : value) {
        // Line breaks and tabs fall below 0x20, so "A" and "B" with a tab between them are
        // refused; an empty value passes.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Outcome::failure(DocumentTexts::kValueHoldsControlCharacter);
    }
    return Outcome::success();
}
