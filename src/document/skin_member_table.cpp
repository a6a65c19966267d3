// The member table: every member of the skin once, with where the file
// keeps it and where the window shows it.  A member is added here, and only
// here, beside its value in CGlanceway and its line in the file.
#include "document/skin_members.h"

#include "document/glanceway.h"

#include <vector>

namespace {

using G = CGlanceway;
using Kind = MemberKind;
using Key = SkinLineIndex::Key;

// These spell out how a value is written and end up in each member's valueForm.
// SkinMember::setFromText goes by kind and does not consult them, so a new kind of value needs its
// own parsing there as well as a form here.
const QString kRectForm = QStringLiteral("l,t,r,b");
const QString kColourForm = QStringLiteral("r,g,b");
const QString kBooleanForm = QStringLiteral("true|false");
const QString kNumberForm = QStringLiteral("N");
const QString kFileForm = QStringLiteral("FILE");
const QString kTextForm = QStringLiteral("TEXT");

// The colours' names in the window, alone and within a set: "High Priority
// Color", "High Priority Color (Mail)".
constexpr const char* kHeadingColour = "Heading Color";
constexpr const char* kNormalColour = "Normal Priority Color";
constexpr const char* kHighColour = "High Priority Color";
constexpr const char* kLowColour = "Low Priority Color";
constexpr const char* kColoursEnabled = "Enable colors in this view";
constexpr const char* kOfSet = "%1 (%2)";

// Where a member is kept and shown; see SkinMember.
struct Place {
    // Calls fill this struct with designated initialisers, which C++ requires in the order of
    // declaration, and fields they leave out keep the defaults given here. An empty key marks a
    // member that has none in SkinLineIndex, as with DividedToolbar and Backgrounds. A key need
    // not be unique: members stored on one line share it.
    std::optional<Key> key{};
    const char* label = "";
    const char* control = "";
    // -1 stands for no set; the table numbers the sets from 0, All Views, to 5, My Glance. The
    // controls' names repeat from one set to the next, so this number is what tells picColorHigh
    // for Mail (2) from picColorHigh for Tasks (3).
    int colourSet = -1;
    std::optional<Area> area{};
    bool toolbarButton = false;
};

// A rectangle or colour reached by a generic lambda, which serves the const
// and the non-const document alike.
template <class T, class F> SkinMember::Ref<T> ref(F f) {
    // One f fills both get, for a document to be changed, and read, for a const one: its auto&
    // parameter takes on the constness of the argument. The lambdas passed in spell out -> auto&
    // because a lambda would otherwise return a copy instead of a reference to the document's own
    // object.
    return {f, f};
}

// The builders below all come down to this one. A field of a caption or colour set passes its
// owner's name as group, and its own name must then be the group, one separating character and the
// field, because SkinMember::field() cuts off group.size() + 1 characters.
SkinMember member(const QString& name, Kind kind, const QString& form, SkinMember::Access access,
                  const Place& place, const QString& group = QString()) {
    SkinMember m{name, kind, group, QString(), form, QString(), std::move(access)};
    m.key = place.key;
    m.label = QString::fromUtf8(place.label);
    m.control = QLatin1String(place.control);
    m.colourSet = place.colourSet;
    m.area = place.area;
    m.toolbarButton = place.toolbarButton;
    return m;
}

// The member pointers are captured by value, so the entry still has them after this call returns.
// Reads and writes go through CGlanceway's getter and setter, not straight to the stored string.
SkinMember text(const char* name, const QString& (G::*get)() const, void (G::*set)(const QString&),
                const Place& place) {
    return member(QLatin1String(name), Kind::Text, kTextForm,
                  SkinMember::Value<QString>{[get](const G& s) { return (s.*get)(); },
                                             [set](G& s, QString v) { (s.*set)(v); }},
                  place);
}

SkinMember image(const char* name, const QString& (G::*get)() const, void (G::*set)(const QString&),
                 const Place& place) {
    // An image name is a text member under another kind: setFromText handles both in the same
    // branch, so the same checks apply to it.
    SkinMember m = text(name, get, set, place);
    m.kind = Kind::ImageName;
    m.valueForm = kFileForm;
    return m;
}

SkinMember number(const QString& name, std::int16_t (G::*get)() const, void (G::*set)(std::int16_t),
                  const Place& place) {
    return member(name, Kind::Number, kNumberForm,
                  SkinMember::Value<std::int16_t>{[get](const G& s) { return (s.*get)(); },
                                                  [set](G& s, std::int16_t v) { (s.*set)(v); }},
                  place);
}

template <class F> SkinMember rect(const char* name, F f, const Place& place) {
    return member(QLatin1String(name), Kind::Rectangle, kRectForm, ref<CRect>(f), place);
}

// ColorHigh and the like: what the file's single colour lines held when read.
template <class F>
SkinMember plainColour(const char* name, F f, const char* storedAs, const Place& place) {
    SkinMember m = member(QLatin1String(name), Kind::Colour, kColourForm, ref<CColor>(f), place);
    // The name must match a table entry exactly, since SkinMember::setColour follows it straight
    // to that member and writes the colour there too. A non-empty storedAs also makes buildMembers
    // copy this member's key to the entry it names.
    m.storedAs = QLatin1String(storedAs);
    return m;
}

// The shared background list and the count the file gives it.
void addBackgroundList(std::vector<SkinMember>& to) {
    // No setter is given, so setNumber must not be called on this member; setFromText turns
    // ListCount away before it gets that far. Reading still works, which is how valueText shows
    // the count.
    to.push_back(member(
        QStringLiteral("NbrBackgroundAll"), Kind::ListCount, kNumberForm,
        SkinMember::Value<std::int16_t>{[](const G& s) { return s.BackgroundCountMarker(); },
                                        nullptr},
        {.key = Key::NbrBackgroundAll, .label = "Background Count", .control = "lstBackgrounds"}));
    // There is no key because the list's lines stand under SkinLineIndex::kBackgroundListKey,
    // which is not one of the Key values. Like the count, the list has no setter and can only be
    // read through the table.
    to.push_back(
        member(QStringLiteral("Backgrounds"), Kind::List, kFileForm,
               SkinMember::Value<QStringList>{[](const G& s) { return s.Backgrounds(); }, nullptr},
               {.label = "Shared Backgrounds", .control = "lstBackgrounds"}));
}

// ImagesToolbar with its cell's Width and Height, all on the strip's line
// and shown by its box.
void addStrip(std::vector<SkinMember>& to, const char* stripName, const QString& (G::*get)() const,
              void (G::*set)(const QString&), std::int16_t (G::*width)() const,
              void (G::*setWidth)(std::int16_t), std::int16_t (G::*height)() const,
              void (G::*setHeight)(std::int16_t), const Place& place) {
    const QString name = QLatin1String(stripName);
    const QString label = QString::fromUtf8(place.label);
    to.push_back(image(stripName, get, set, place));
    // The three entries share the strip's key, since one line holds file name, cell width and cell
    // height, and they share its control. The label from place would be the same too, so it is
    // replaced after the push: for "ImagesPOOM" the width is named "ImagesPOOMWidth" and labelled
    // "POOM Toolbar Image Cell Width".
    to.push_back(number(name + QStringLiteral("Width"), width, setWidth, place));
    to.back().label = QStringLiteral("%1 Cell Width").arg(label);
    to.push_back(number(name + QStringLiteral("Height"), height, setHeight, place));
    to.back().label = QStringLiteral("%1 Cell Height").arg(label);
}

// ColorExMail.Normal, .Header, .High, .Low and .HasBeenDefined, shown by the
// Main Text panel's boxes on the set's tab.
template <class F>
void addColourSet(std::vector<SkinMember>& to, const char* setName, F set, const Place& place) {
    const QString group = QLatin1String(setName);
    const QString setLabel = QString::fromUtf8(place.label);
    const struct {
        const char* field;
        CColor CColorEx::*colour;
        const char* label;
        const char* control;
    } colours[] = {{"Normal", &CColorEx::Normal, kNormalColour, "picColorNormal"},
                   {"Header", &CColorEx::Header, kHeadingColour, "picColorHeading"},
                   {"High", &CColorEx::High, kHighColour, "picColorHigh"},
                   {"Low", &CColorEx::Low, kLowColour, "picColorLow"}};
    // A copy to change: each turn of the loop replaces only control, while the key, colourSet and
    // the rest of place go to all five members.
    Place field = place;
    for (const auto& c : colours) {
        field.control = c.control;
        // set and the pointer to member are captured by value because colours and c are gone once
        // this function returns, while the entries last as long as the table. The .* keeps the
        // constness of set(s), which lets ref() use this one lambda for both kinds of access.
        to.push_back(member(
            group + QLatin1Char('.') + QLatin1String(c.field), Kind::Colour, kColourForm,
            ref<CColor>([ set, colour = c.colour ](auto& s) -> auto& { return set(s).*colour; }),
            field, group));
        // member() copied the bare set label, "Launcher" for instance, so it is overwritten here
        // with the full "Heading Color (Launcher)".
        to.back().label = QLatin1String(kOfSet).arg(QLatin1String(c.label), setLabel);
    }
    field.control = "chkEnableColors";
    to.push_back(member(group + QStringLiteral(".HasBeenDefined"), Kind::Boolean, kBooleanForm,
                        SkinMember::Value<bool>{[set](const G& s) { return set(s).HasBeenDefined; },
                                                [set](G& s, bool v) { set(s).HasBeenDefined = v; }},
                        field, group));
    to.back().label = QLatin1String(kOfSet).arg(QLatin1String(kColoursEnabled), setLabel);
}

// The objectNames of a caption's controls on the Text panel.
struct CaptionControls {
    // The addCaption calls fill this by position, and all five are strings, so a swapped pair
    // would still compile and tie a member to the wrong control.
    const char* location;
    const char* align;
    const char* font; // the font size box, which stands for the font
    const char* weight;
    const char* colour;
};

// TextDate.Location, .Align, .FontName, .FontSize, .FontWeight and .Color,
// all on the caption's line; the location places the caption's area.
template <class F>
void addCaption(std::vector<SkinMember>& to, const char* captionName, F caption, const Place& place,
                const CaptionControls& controls) {
    const QString group = QLatin1String(captionName);
    const QString captionLabel = QString::fromUtf8(place.label);
    // Overrides the control and label that member() took from place: a caption's place names no
    // control, and its label is only the word put into %1, as "Date" in "Date Align".
    const auto add = [&](SkinMember m, const char* control, const char* label) {
        m.control = QLatin1String(control);
        m.label = QString::fromUtf8(label).arg(captionLabel);
        to.push_back(std::move(m));
    };
    const auto name = [&group](const char* field) {
        return group + QLatin1Char('.') + QLatin1String(field);
    };
    Place field = place;
    // field serves the members after Location. place keeps its area, which is why Location is
    // built from place and not from field.
    field.area.reset();
    // Blanks, commas and "=" separate a caption's fields in the file.
    const auto word = [&](const char* fieldName, const QString& form, QString CText::*value) {
        SkinMember m =
            member(name(fieldName), Kind::Text, form,
                   SkinMember::Value<QString>{
                       [caption, value](const G& s) { return caption(s).*value; },
                       [caption, value](G& s, QString v) { caption(s).*value = std::move(v); }},
                   field, group);
        // SkinMember::setFromText refuses a value holding any of these, since it would be taken
        // for more than one field when read back. "Times New Roman" is turned away for its blanks,
        // while an empty value passes this test.
        m.separators = QStringLiteral(" ,=");
        return m;
    };
    add(member(name("Location"), Kind::Rectangle, kRectForm,
               ref<CRect>([caption](auto& s) -> auto& { return caption(s).Location; }), place,
               group),
        controls.location, "%1 caption");
    add(word("Align", QStringLiteral("Left|Center|Right"), &CText::Align), controls.align,
        "%1 Align");
    add(word("FontName", kTextForm, &CText::FontName), controls.font, "%1 Font Name");
    // The size names the same control as FontName, so a search of the table by control finds two
    // members here.
    add(member(name("FontSize"), Kind::Number, kNumberForm,
               SkinMember::Value<std::int16_t>{
                   [caption](const G& s) { return caption(s).FontSize; },
                   [caption](G& s, std::int16_t v) { caption(s).FontSize = v; }},
               field, group),
        controls.font, "%1 Font Size");
    add(word("FontWeight", QStringLiteral("B|N"), &CText::FontWeight), controls.weight,
        "%1 Font Weight");
    add(member(name("Color"), Kind::Colour, kColourForm,
               ref<CColor>([caption](auto& s) -> auto& { return caption(s).Color; }), field, group),
        controls.colour, "%1 Color");
}

// The order of the pushes is the order skinMembers() gives out. Names have to be unique, since
// findSkinMember stops at the first match.
std::vector<SkinMember> buildMembers() {
    std::vector<SkinMember> m;
    m.push_back(text("SkinName", &G::SkinName, &G::SetSkinName,
                     {.key = Key::SkinName, .label = "Skin Name", .control = "txtSkinName"}));
    m.push_back(member(QStringLiteral("DividedToolbar"), Kind::Boolean, kBooleanForm,
                       SkinMember::Value<bool>{[](const G& s) { return s.DividedToolbar(); },
                                               [](G& s, bool v) { s.SetDividedToolbar(v); }},
                       {.label = "Individual Button Placement", .control = "chkDivideToolbar"}));
    addBackgroundList(m);

    m.push_back(image("BackgroundAgenda", &G::BackgroundAgenda, &G::SetBackgroundAgenda,
                      {.key = Key::BackgroundAgenda,
                       .label = "Agenda Background",
                       .control = "cboAgendaBackground"}));
    m.push_back(image("BackgroundEmail", &G::BackgroundEmail, &G::SetBackgroundEmail,
                      {.key = Key::BackgroundEmail,
                       .label = "Email Background",
                       .control = "cboEmailBackground"}));
    m.push_back(image("BackgroundTasks", &G::BackgroundTasks, &G::SetBackgroundTasks,
                      {.key = Key::BackgroundTasks,
                       .label = "Tasks Background",
                       .control = "cboTasksBackground"}));
    m.push_back(image("BackgroundLaunch", &G::BackgroundLaunch, &G::SetBackgroundLaunch,
                      {.key = Key::BackgroundLaunch,
                       .label = "Launcher Background",
                       .control = "cboLauncherBackground"}));
    m.push_back(image("BackgroundMyGlance", &G::BackgroundMyGlance, &G::SetBackgroundMyGlance,
                      {.key = Key::BackgroundMyGlance,
                       .label = "My Glance Background",
                       .control = "cboMyGlanceBackground"}));

    // addStrip takes its getter and setter pairs in the order file name, width, height. Width and
    // height have the same types, so exchanging them would still compile and swap the cell's
    // sides.
    addStrip(m, "ImagesToolbar", &G::ImagesToolbar, &G::SetImagesToolbar, &G::ImagesToolbarWidth,
             &G::SetImagesToolbarWidth, &G::ImagesToolbarHeight, &G::SetImagesToolbarHeight,
             {.key = Key::ImagesToolbar, .label = "Toolbar Image", .control = "cboImagesToolbar"});
    addStrip(m, "ImagesSecondBar", &G::ImagesSecondBar, &G::SetImagesSecondBar,
             &G::ImagesSecondBarWidth, &G::SetImagesSecondBarWidth, &G::ImagesSecondBarHeight,
             &G::SetImagesSecondBarHeight,
             {.key = Key::ImagesSecondBar,
              .label = "Second Toolbar Image",
              .control = "cboImagesSecondBar"});
    addStrip(m, "ImagesPOOM", &G::ImagesPOOM, &G::SetImagesPOOM, &G::ImagesPOOMWidth,
             &G::SetImagesPOOMWidth, &G::ImagesPOOMHeight, &G::SetImagesPOOMHeight,
             {.key = Key::ImagesPOOM, .label = "POOM Toolbar Image", .control = "cboImagesPOOM"});
    addStrip(m, "ImagesPageSelect", &G::ImagesPageSelect, &G::SetImagesPageSelect,
             &G::ImagesPageSelectWidth, &G::SetImagesPageSelectWidth, &G::ImagesPageSelectHeight,
             &G::SetImagesPageSelectHeight,
             {.key = Key::ImagesPageSelect,
              .label = "Page Select Image",
              .control = "cboImagesPageSelect"});

    // A lambda instead of a member pointer lets the same call resolve on a const and a non-const
    // document; a pointer would fix one of the two signatures.
    m.push_back(rect("RectToolbar1", [](auto& s) -> auto& { return s.RectToolbar1(); },
                     {.key = Key::Toolbar1,
                      .label = "Toolbar",
                      .control = "ucRectToolbar",
                      .area = Area::Toolbar}));
    m.push_back(rect("RectToolbar2", [](auto& s) -> auto& { return s.RectToolbar2(); },
                     {.key = Key::Toolbar2,
                      .label = "Second Toolbar",
                      .control = "ucRectSecondBar",
                      .area = Area::SecondBar}));
    m.push_back(rect("RectPageSelect", [](auto& s) -> auto& { return s.RectPageSelect(); },
                     {.key = Key::PageSelect,
                      .label = "Page Select",
                      .control = "ucRectPageSelect",
                      .area = Area::PageSelect}));
    m.push_back(rect("RectOptionButton", [](auto& s) -> auto& { return s.RectOptionButton(); },
                     {.key = Key::OptionBtn,
                      .label = "Option Button",
                      .control = "ucRectOptionBtn",
                      .area = Area::OptionButton}));
    m.push_back(
        rect("RectMain", [](auto& s) -> auto& { return s.RectMain(); },
             {.key = Key::Main, .label = "Main", .control = "ucRectMain", .area = Area::Main}));
    m.push_back(rect("RectTool1Agenda", [](auto& s) -> auto& { return s.RectTool1Agenda(); },
                     {.key = Key::Tool1Agenda,
                      .label = "Agenda button",
                      .control = "ucRectAgenda",
                      .area = Area::Toolbar,
                      .toolbarButton = true}));
    m.push_back(rect("RectTool1Mail", [](auto& s) -> auto& { return s.RectTool1Mail(); },
                     {.key = Key::Tool1Mail,
                      .label = "Mail button",
                      .control = "ucRectMail",
                      .area = Area::MailButton,
                      .toolbarButton = true}));
    m.push_back(rect("RectTool1Tasks", [](auto& s) -> auto& { return s.RectTool1Tasks(); },
                     {.key = Key::Tool1Tasks,
                      .label = "Tasks button",
                      .control = "ucRectTasks",
                      .area = Area::TasksButton,
                      .toolbarButton = true}));
    m.push_back(rect("RectTool1Launcher", [](auto& s) -> auto& { return s.RectTool1Launcher(); },
                     {.key = Key::Tool1Launcher,
                      .label = "Launcher button",
                      .control = "ucRectLauncher",
                      .area = Area::LauncherButton,
                      .toolbarButton = true}));
    m.push_back(rect("RectTool1MyGlance", [](auto& s) -> auto& { return s.RectTool1MyGlance(); },
                     {.key = Key::Tool1MyGlance,
                      .label = "My Glance button",
                      .control = "ucRectMyGlance",
                      .area = Area::MyGlanceButton,
                      .toolbarButton = true}));

    addCaption(
        m, "TextDate", [](auto& s) -> auto& { return s.TextDate(); },
        {.key = Key::Date, .label = "Date", .area = Area::DateCaption},
        {"ucRectDateLoc", "cboDateAlign", "cboDateFontSize", "cboDateFontWeight", "picDateColor"});
    addCaption(m, "TextToolbar", [](auto& s) -> auto& { return s.TextToolbar(); },
               {.key = Key::Toolbar, .label = "Toolbar", .area = Area::ToolbarCaption},
               {"ucRectTbLoc", "cboTbAlign", "cboTbFontSize", "cboTbFontWeight", "picTbColor"});

    // These four have colourSet 0 and name the same controls as the All Views set added below.
    // Their keys are those of the single colour lines, and the pass at the end hands them on to
    // the members named in storedAs.
    m.push_back(plainColour("ColorHeading", [](auto& s) -> auto& { return s.ColorHeading(); },
                            "ColorExNormal.Header",
                            {.key = Key::ColorHeadingText,
                             .label = kHeadingColour,
                             .control = "picColorHeading",
                             .colourSet = 0}));
    m.push_back(plainColour("ColorNormal", [](auto& s) -> auto& { return s.ColorNormal(); },
                            "ColorExNormal.Normal",
                            {.key = Key::ColorNormalText,
                             .label = kNormalColour,
                             .control = "picColorNormal",
                             .colourSet = 0}));
    m.push_back(plainColour("ColorHigh", [](auto& s) -> auto& { return s.ColorHigh(); },
                            "ColorExNormal.High",
                            {.key = Key::ColorHighPriorityText,
                             .label = kHighColour,
                             .control = "picColorHigh",
                             .colourSet = 0}));
    m.push_back(plainColour("ColorLow", [](auto& s) -> auto& { return s.ColorLow(); },
                            "ColorExNormal.Low",
                            {.key = Key::ColorLowPriorityText,
                             .label = kLowColour,
                             .control = "picColorLow",
                             .colourSet = 0}));

    // All five members start out with ColorNormalText. The pass below then moves Header, High and
    // Low to the lines of their own; Normal is given the same key again, and HasBeenDefined keeps
    // the one it has.
    addColourSet(m, "ColorExNormal", [](auto& s) -> auto& { return s.ColorExNormal(); },
                 {.key = Key::ColorNormalText, .label = "All Views", .colourSet = 0});
    addColourSet(m, "ColorExAgenda", [](auto& s) -> auto& { return s.ColorExAgenda(); },
                 {.key = Key::ColorAgendaText, .label = "Agenda", .colourSet = 1});
    addColourSet(m, "ColorExMail", [](auto& s) -> auto& { return s.ColorExMail(); },
                 {.key = Key::ColorMailText, .label = "Mail", .colourSet = 2});
    addColourSet(m, "ColorExTasks", [](auto& s) -> auto& { return s.ColorExTasks(); },
                 {.key = Key::ColorTasksText, .label = "Tasks", .colourSet = 3});
    addColourSet(m, "ColorExLauncher", [](auto& s) -> auto& { return s.ColorExLauncher(); },
                 {.key = Key::ColorLauncherText, .label = "Launcher", .colourSet = 4});
    addColourSet(m, "ColorExMyGlance", [](auto& s) -> auto& { return s.ColorExMyGlance(); },
                 {.key = Key::ColorMyGlanceText, .label = "My Glance", .colourSet = 5});

    // The all-views set's heading and priority colours are written on the
    // plain colours' own lines.
    for (const SkinMember& plain : m) {
        // This has to run after the last push, because it looks for both sides in the finished
        // table. ColorHigh names "ColorExNormal.High", so that entry's key changes from
        // ColorNormalText to ColorHighPriorityText.
        if (plain.storedAs.isEmpty())
            continue;
        // Only key is changed while both loops walk the vector; adding an entry here could
        // reallocate it and leave plain dangling.
        for (SkinMember& stored : m)
            if (stored.name == plain.storedAs)
                stored.key = plain.key;
    }
    return m;
}

} // namespace

// A function's static is initialised once, even if several threads make the first call together.
// Since the vector is const afterwards, the span and the pointers findSkinMember takes from it
// stay valid until the program's statics are destroyed, so callers may hold on to them.
std::span<const SkinMember> skinMembers() {
    // Built once and never changed: the table is the program's constant data.
    static const std::vector<SkinMember> members = buildMembers();
    return members;
}
