#include "document/skin_members.h"

#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_entries.h"
#include "document/skin_numbers.h"

#include <QStringList>
#include <vector>

namespace {

using G = CGlanceway;
using Kind = MemberKind;

const QString kRectForm = QStringLiteral("l,t,r,b");
const QString kColourForm = QStringLiteral("r,g,b");
const QString kBooleanForm = QStringLiteral("true|false");
const QString kNumberForm = QStringLiteral("N");
const QString kFileForm = QStringLiteral("FILE");
const QString kTextForm = QStringLiteral("TEXT");

// A rectangle or colour reached by a generic lambda, which serves the const
// and the non-const document alike.
template <class T, class F> SkinMember::Ref<T> ref(F f) {
    return {f, f};
}

SkinMember member(const QString& name, Kind kind, const QString& form, SkinMember::Access access,
                  const QString& group = QString(), const QString& storedAs = QString()) {
    return {name, kind, group, storedAs, form, QString(), std::move(access)};
}

SkinMember text(const char* name, const QString& (G::*get)() const,
                void (G::*set)(const QString&)) {
    return member(QLatin1String(name), Kind::Text, kTextForm,
                  SkinMember::Value<QString>{[get](const G& s) { return (s.*get)(); },
                                             [set](G& s, QString v) { (s.*set)(v); }});
}

SkinMember image(const char* name, const QString& (G::*get)() const,
                 void (G::*set)(const QString&)) {
    SkinMember m = text(name, get, set);
    m.kind = Kind::ImageName;
    m.valueForm = kFileForm;
    return m;
}

SkinMember number(const char* name, std::int16_t (G::*get)() const, void (G::*set)(std::int16_t)) {
    return member(QLatin1String(name), Kind::Number, kNumberForm,
                  SkinMember::Value<std::int16_t>{[get](const G& s) { return (s.*get)(); },
                                                  [set](G& s, std::int16_t v) { (s.*set)(v); }});
}

template <class F> SkinMember rect(const char* name, F f) {
    return member(QLatin1String(name), Kind::Rectangle, kRectForm, ref<CRect>(f));
}

// ColorHigh and the like: what the file's single colour lines held when read.
template <class F> SkinMember plainColour(const char* name, F f, const char* storedAs) {
    return member(QLatin1String(name), Kind::Colour, kColourForm, ref<CColor>(f), QString(),
                  QLatin1String(storedAs));
}

// ColorExMail.Normal, .Header, .High, .Low and .HasBeenDefined.
template <class F> void addColourSet(std::vector<SkinMember>& to, const char* setName, F set) {
    const QString group = QLatin1String(setName);
    const std::pair<const char*, CColor CColorEx::*> colours[] = {{"Normal", &CColorEx::Normal},
                                                                  {"Header", &CColorEx::Header},
                                                                  {"High", &CColorEx::High},
                                                                  {"Low", &CColorEx::Low}};
    for (const auto& [field, colour] : colours) {
        to.push_back(member(
            group + QLatin1Char('.') + QLatin1String(field), Kind::Colour, kColourForm,
            ref<CColor>([ set, colour = colour ](auto& s) -> auto& { return set(s).*colour; }),
            group));
    }
    to.push_back(member(group + QStringLiteral(".HasBeenDefined"), Kind::Boolean, kBooleanForm,
                        SkinMember::Value<bool>{[set](const G& s) { return set(s).HasBeenDefined; },
                                                [set](G& s, bool v) { set(s).HasBeenDefined = v; }},
                        group));
}

// TextDate.Location, .Align, .FontName, .FontSize, .FontWeight and .Color.
template <class F>
void addCaption(std::vector<SkinMember>& to, const char* captionName, F caption) {
    const QString group = QLatin1String(captionName);
    const auto name = [&group](const char* field) {
        return group + QLatin1Char('.') + QLatin1String(field);
    };
    // Blanks, commas and "=" separate a caption's fields in the file.
    const auto word = [&](const char* field, const QString& form, QString CText::*value) {
        SkinMember m =
            member(name(field), Kind::Text, form,
                   SkinMember::Value<QString>{
                       [caption, value](const G& s) { return caption(s).*value; },
                       [caption, value](G& s, QString v) { caption(s).*value = std::move(v); }},
                   group);
        m.separators = QStringLiteral(" ,=");
        return m;
    };
    to.push_back(member(name("Location"), Kind::Rectangle, kRectForm,
                        ref<CRect>([caption](auto& s) -> auto& { return caption(s).Location; }),
                        group));
    to.push_back(word("Align", QStringLiteral("Left|Center|Right"), &CText::Align));
    to.push_back(word("FontName", kTextForm, &CText::FontName));
    to.push_back(member(name("FontSize"), Kind::Number, kNumberForm,
                        SkinMember::Value<std::int16_t>{
                            [caption](const G& s) { return caption(s).FontSize; },
                            [caption](G& s, std::int16_t v) { caption(s).FontSize = v; }},
                        group));
    to.push_back(word("FontWeight", QStringLiteral("B|N"), &CText::FontWeight));
    to.push_back(member(name("Color"), Kind::Colour, kColourForm,
                        ref<CColor>([caption](auto& s) -> auto& { return caption(s).Color; }),
                        group));
}

std::vector<SkinMember> buildMembers() {
    std::vector<SkinMember> m;
    m.push_back(text("SkinName", &G::SkinName, &G::SetSkinName));
    m.push_back(member(QStringLiteral("DividedToolbar"), Kind::Boolean, kBooleanForm,
                       SkinMember::Value<bool>{[](const G& s) { return s.DividedToolbar(); },
                                               [](G& s, bool v) { s.SetDividedToolbar(v); }}));

    m.push_back(image("BackgroundAgenda", &G::BackgroundAgenda, &G::SetBackgroundAgenda));
    m.push_back(image("BackgroundEmail", &G::BackgroundEmail, &G::SetBackgroundEmail));
    m.push_back(image("BackgroundTasks", &G::BackgroundTasks, &G::SetBackgroundTasks));
    m.push_back(image("BackgroundLaunch", &G::BackgroundLaunch, &G::SetBackgroundLaunch));
    m.push_back(image("BackgroundMyGlance", &G::BackgroundMyGlance, &G::SetBackgroundMyGlance));

    m.push_back(image("ImagesToolbar", &G::ImagesToolbar, &G::SetImagesToolbar));
    m.push_back(number("ImagesToolbarWidth", &G::ImagesToolbarWidth, &G::SetImagesToolbarWidth));
    m.push_back(number("ImagesToolbarHeight", &G::ImagesToolbarHeight, &G::SetImagesToolbarHeight));
    m.push_back(image("ImagesSecondBar", &G::ImagesSecondBar, &G::SetImagesSecondBar));
    m.push_back(
        number("ImagesSecondBarWidth", &G::ImagesSecondBarWidth, &G::SetImagesSecondBarWidth));
    m.push_back(
        number("ImagesSecondBarHeight", &G::ImagesSecondBarHeight, &G::SetImagesSecondBarHeight));
    m.push_back(image("ImagesPOOM", &G::ImagesPOOM, &G::SetImagesPOOM));
    m.push_back(number("ImagesPOOMWidth", &G::ImagesPOOMWidth, &G::SetImagesPOOMWidth));
    m.push_back(number("ImagesPOOMHeight", &G::ImagesPOOMHeight, &G::SetImagesPOOMHeight));
    m.push_back(image("ImagesPageSelect", &G::ImagesPageSelect, &G::SetImagesPageSelect));
    m.push_back(
        number("ImagesPageSelectWidth", &G::ImagesPageSelectWidth, &G::SetImagesPageSelectWidth));
    m.push_back(number("ImagesPageSelectHeight", &G::ImagesPageSelectHeight,
                       &G::SetImagesPageSelectHeight));

    m.push_back(rect(
        "RectToolbar1", [](auto& s) -> auto& { return s.RectToolbar1(); }));
    m.push_back(rect(
        "RectToolbar2", [](auto& s) -> auto& { return s.RectToolbar2(); }));
    m.push_back(rect(
        "RectPageSelect", [](auto& s) -> auto& { return s.RectPageSelect(); }));
    m.push_back(rect(
        "RectOptionButton", [](auto& s) -> auto& { return s.RectOptionButton(); }));
    m.push_back(rect(
        "RectMain", [](auto& s) -> auto& { return s.RectMain(); }));
    m.push_back(rect(
        "RectTool1Agenda", [](auto& s) -> auto& { return s.RectTool1Agenda(); }));
    m.push_back(rect(
        "RectTool1Mail", [](auto& s) -> auto& { return s.RectTool1Mail(); }));
    m.push_back(rect(
        "RectTool1Tasks", [](auto& s) -> auto& { return s.RectTool1Tasks(); }));
    m.push_back(rect(
        "RectTool1Launcher", [](auto& s) -> auto& { return s.RectTool1Launcher(); }));
    m.push_back(rect(
        "RectTool1MyGlance", [](auto& s) -> auto& { return s.RectTool1MyGlance(); }));

    addCaption(
        m, "TextDate", [](auto& s) -> auto& { return s.TextDate(); });
    addCaption(
        m, "TextToolbar", [](auto& s) -> auto& { return s.TextToolbar(); });

    m.push_back(plainColour(
        "ColorHeading", [](auto& s) -> auto& { return s.ColorHeading(); }, "ColorExNormal.Header"));
    m.push_back(plainColour(
        "ColorNormal", [](auto& s) -> auto& { return s.ColorNormal(); }, "ColorExNormal.Normal"));
    m.push_back(plainColour(
        "ColorHigh", [](auto& s) -> auto& { return s.ColorHigh(); }, "ColorExNormal.High"));
    m.push_back(plainColour(
        "ColorLow", [](auto& s) -> auto& { return s.ColorLow(); }, "ColorExNormal.Low"));

    addColourSet(
        m, "ColorExNormal", [](auto& s) -> auto& { return s.ColorExNormal(); });
    addColourSet(
        m, "ColorExAgenda", [](auto& s) -> auto& { return s.ColorExAgenda(); });
    addColourSet(
        m, "ColorExMail", [](auto& s) -> auto& { return s.ColorExMail(); });
    addColourSet(
        m, "ColorExTasks", [](auto& s) -> auto& { return s.ColorExTasks(); });
    addColourSet(
        m, "ColorExLauncher", [](auto& s) -> auto& { return s.ColorExLauncher(); });
    addColourSet(
        m, "ColorExMyGlance", [](auto& s) -> auto& { return s.ColorExMyGlance(); });
    return m;
}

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

QString SkinMember::valueText(const CGlanceway& skin) const {
    switch (kind) {
    case Kind::Text:
    case Kind::ImageName:
        return text(skin);
    case Kind::Number:
        return QString::number(number(skin));
    case Kind::Boolean:
        return boolean(skin) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Rectangle:
        return rect(skin).StringVal();
    case Kind::Colour:
        return SkinEntries::colorValue(colour(skin));
    }
    return QString();
}

Outcome SkinMember::setFromText(CGlanceway& skin, const QString& v) const {
    switch (kind) {
    case Kind::Text:
    case Kind::ImageName:
        if (Outcome line = checkLineText(v); !line)
            return line;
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
        for (int i = 0; i < 3; ++i) {
            const auto n = SkinNumbers::parseInt16(parts[i]);
            if (!n)
                return notANumber(parts[i]);
            rgb[i] = *n;
        }
        setColour(skin, CColor(rgb[0], rgb[1], rgb[2]));
        return Outcome::success();
    }
    }
    return Outcome::success();
}

std::span<const SkinMember> skinMembers() {
    // Built once and never changed: the table is the program's constant data.
    static const std::vector<SkinMember> members = buildMembers();
    return members;
}

const SkinMember* findSkinMember(QStringView name) {
    for (const SkinMember& m : skinMembers()) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

// The file holds one entry a line, and its reader drops tabs from plain values.
Outcome checkLineText(QStringView value) {
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Outcome::failure(DocumentTexts::kValueHoldsControlCharacter);
    }
    return Outcome::success();
}
