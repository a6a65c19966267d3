#include "cli/skin_assignment.h"

#include "cli/cli_texts.h"

#include "document/glanceway.h"
#include "document/skin_numbers.h"

#include <functional>
#include <map>
#include <QStringList>

namespace {

using Kind = AssignmentResult::Kind;
using Setter = std::function<AssignmentResult(CGlanceway&, const QString&)>;

AssignmentResult applied() {
    return {Kind::Applied, QString()};
}
AssignmentResult refused(const QString& why) {
    return {Kind::Refused, why};
}

std::optional<std::int16_t> shortNumber(const QString& v) {
    return SkinNumbers::parseInt16(v);
}

AssignmentResult badNumber(const QString& v) {
    return refused(CliTexts::kNotAShortNumber.arg(v));
}

AssignmentResult setColor(CColor& c, const QString& v) {
    const QStringList parts = v.split(QLatin1Char(','));
    if (parts.size() != 3)
        return refused(CliTexts::kNotAColour.arg(v));
    std::int16_t rgb[3];
    for (int i = 0; i < 3; ++i) {
        const auto n = shortNumber(parts[i]);
        if (!n)
            return badNumber(parts[i]);
        rgb[i] = *n;
    }
    c = CColor(rgb[0], rgb[1], rgb[2]);
    return applied();
}

AssignmentResult setRect(CRect& r, const QString& v) {
    if (Outcome set = r.SetStringVal(v); !set)
        return refused(set.reason());
    return applied();
}

AssignmentResult setBool(bool& target, const QString& v) {
    if (v == QLatin1String("true"))
        target = true;
    else if (v == QLatin1String("false"))
        target = false;
    else
        return refused(CliTexts::kNotABoolean.arg(v));
    return applied();
}

template <class Get> Setter rect(Get get) {
    return [get](CGlanceway& s, const QString& v) { return setRect((s.*get)(), v); };
}
template <class Get> Setter color(Get get) {
    return [get](CGlanceway& s, const QString& v) { return setColor((s.*get)(), v); };
}
Setter text(void (CGlanceway::*set)(const QString&)) {
    return [set](CGlanceway& s, const QString& v) {
        (s.*set)(v);
        return applied();
    };
}
Setter number(void (CGlanceway::*set)(std::int16_t)) {
    return [set](CGlanceway& s, const QString& v) {
        const auto n = shortNumber(v);
        if (!n)
            return badNumber(v);
        (s.*set)(*n);
        return applied();
    };
}

// ColorExY.Normal and the like.
void addColorSet(std::map<QString, Setter>& m, const QString& name,
                 CColorEx& (CGlanceway::*get)()) {
    const std::pair<const char*, CColor CColorEx::*> colours[] = {{"Normal", &CColorEx::Normal},
                                                                  {"Header", &CColorEx::Header},
                                                                  {"High", &CColorEx::High},
                                                                  {"Low", &CColorEx::Low}};
    for (const auto& [part, member] : colours) {
        m[name + QLatin1Char('.') + QLatin1String(part)] = [get, member](CGlanceway& s,
                                                                         const QString& v) {
            return setColor((s.*get)().*member, v);
        };
    }
    m[name + QStringLiteral(".HasBeenDefined")] = [get](CGlanceway& s, const QString& v) {
        return setBool((s.*get)().HasBeenDefined, v);
    };
}

// TextDate.Location and the like.
void addCaption(std::map<QString, Setter>& m, const QString& name, CText& (CGlanceway::*get)()) {
    m[name + QStringLiteral(".Location")] = [get](CGlanceway& s, const QString& v) {
        return setRect((s.*get)().Location, v);
    };
    m[name + QStringLiteral(".Color")] = [get](CGlanceway& s, const QString& v) {
        return setColor((s.*get)().Color, v);
    };
    m[name + QStringLiteral(".FontSize")] = [get](CGlanceway& s, const QString& v) {
        const auto n = shortNumber(v);
        if (!n)
            return badNumber(v);
        (s.*get)().FontSize = *n;
        return applied();
    };
    const std::pair<const char*, QString CText::*> texts[] = {{"Align", &CText::Align},
                                                              {"FontName", &CText::FontName},
                                                              {"FontWeight", &CText::FontWeight}};
    for (const auto& [part, member] : texts) {
        m[name + QLatin1Char('.') + QLatin1String(part)] = [get, member](CGlanceway& s,
                                                                         const QString& v) {
            (s.*get)().*member = v;
            return applied();
        };
    }
}

std::map<QString, Setter> buildSetters() {
    using G = CGlanceway;
    std::map<QString, Setter> m;
    m[QStringLiteral("SkinName")] = text(&G::SetSkinName);
    m[QStringLiteral("DividedToolbar")] = [](G& s, const QString& v) {
        bool b = false;
        AssignmentResult r = setBool(b, v);
        if (r.kind == Kind::Applied)
            s.SetDividedToolbar(b);
        return r;
    };
    m[QStringLiteral("BackgroundAgenda")] = text(&G::SetBackgroundAgenda);
    m[QStringLiteral("BackgroundEmail")] = text(&G::SetBackgroundEmail);
    m[QStringLiteral("BackgroundTasks")] = text(&G::SetBackgroundTasks);
    m[QStringLiteral("BackgroundLaunch")] = text(&G::SetBackgroundLaunch);
    m[QStringLiteral("BackgroundMyGlance")] = text(&G::SetBackgroundMyGlance);
    m[QStringLiteral("ImagesToolbar")] = text(&G::SetImagesToolbar);
    m[QStringLiteral("ImagesSecondBar")] = text(&G::SetImagesSecondBar);
    m[QStringLiteral("ImagesPOOM")] = text(&G::SetImagesPOOM);
    m[QStringLiteral("ImagesPageSelect")] = text(&G::SetImagesPageSelect);
    m[QStringLiteral("ImagesToolbarWidth")] = number(&G::SetImagesToolbarWidth);
    m[QStringLiteral("ImagesToolbarHeight")] = number(&G::SetImagesToolbarHeight);
    m[QStringLiteral("ImagesSecondBarWidth")] = number(&G::SetImagesSecondBarWidth);
    m[QStringLiteral("ImagesSecondBarHeight")] = number(&G::SetImagesSecondBarHeight);
    m[QStringLiteral("ImagesPOOMWidth")] = number(&G::SetImagesPOOMWidth);
    m[QStringLiteral("ImagesPOOMHeight")] = number(&G::SetImagesPOOMHeight);
    m[QStringLiteral("ImagesPageSelectWidth")] = number(&G::SetImagesPageSelectWidth);
    m[QStringLiteral("ImagesPageSelectHeight")] = number(&G::SetImagesPageSelectHeight);

    CRect& (G::*rects[])() = {&G::RectToolbar1,     &G::RectToolbar2,   &G::RectPageSelect,
                              &G::RectOptionButton, &G::RectMain,       &G::RectTool1Agenda,
                              &G::RectTool1Mail,    &G::RectTool1Tasks, &G::RectTool1Launcher,
                              &G::RectTool1MyGlance};
    const char* rectNames[] = {"RectToolbar1",     "RectToolbar2",   "RectPageSelect",
                               "RectOptionButton", "RectMain",       "RectTool1Agenda",
                               "RectTool1Mail",    "RectTool1Tasks", "RectTool1Launcher",
                               "RectTool1MyGlance"};
    for (int i = 0; i < 10; ++i)
        m[QLatin1String(rectNames[i])] = rect(rects[i]);

    m[QStringLiteral("ColorHeading")] = color(static_cast<CColor& (G::*)()>(&G::ColorHeading));
    m[QStringLiteral("ColorNormal")] = color(static_cast<CColor& (G::*)()>(&G::ColorNormal));
    m[QStringLiteral("ColorHigh")] = color(static_cast<CColor& (G::*)()>(&G::ColorHigh));
    m[QStringLiteral("ColorLow")] = color(static_cast<CColor& (G::*)()>(&G::ColorLow));

    using SetGetter = CColorEx& (G::*)();
    addColorSet(m, QStringLiteral("ColorExNormal"), static_cast<SetGetter>(&G::ColorExNormal));
    addColorSet(m, QStringLiteral("ColorExAgenda"), static_cast<SetGetter>(&G::ColorExAgenda));
    addColorSet(m, QStringLiteral("ColorExMail"), static_cast<SetGetter>(&G::ColorExMail));
    addColorSet(m, QStringLiteral("ColorExTasks"), static_cast<SetGetter>(&G::ColorExTasks));
    addColorSet(m, QStringLiteral("ColorExLauncher"), static_cast<SetGetter>(&G::ColorExLauncher));
    addColorSet(m, QStringLiteral("ColorExMyGlance"), static_cast<SetGetter>(&G::ColorExMyGlance));

    using TextGetter = CText& (G::*)();
    addCaption(m, QStringLiteral("TextDate"), static_cast<TextGetter>(&G::TextDate));
    addCaption(m, QStringLiteral("TextToolbar"), static_cast<TextGetter>(&G::TextToolbar));
    return m;
}

} // namespace

struct SkinAssignments::Table {
    std::map<QString, Setter> setters = buildSetters();
};

SkinAssignments::SkinAssignments() : table_(std::make_unique<Table>()) {}
SkinAssignments::~SkinAssignments() = default;

AssignmentResult SkinAssignments::apply(CGlanceway& skin, const QString& assignment) const {
    // The background list takes += and -= instead of =.
    for (const char* op : {"+=", "-="}) {
        const QString prefix = QStringLiteral("Backgrounds") + QLatin1String(op);
        if (assignment.startsWith(prefix)) {
            const QString name = assignment.mid(prefix.size());
            const Outcome changed =
                op[0] == '+' ? skin.AddBackground(name) : skin.RemoveBackground(name);
            if (!changed)
                return {Kind::Refused, changed.reason()};
            return applied();
        }
    }
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return {Kind::Malformed, CliTexts::kNotAnAssignment.arg(assignment)};
    const QString member = assignment.left(eq);
    const QString value = assignment.mid(eq + 1);
    const auto it = table_->setters.find(member);
    if (it == table_->setters.end())
        return {Kind::UnknownMember, CliTexts::kUnknownMember.arg(member)};
    return it->second(skin, value);
}
