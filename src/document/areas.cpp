#include "document/areas.h"

#include "document/glanceway.h"

#include <algorithm>
#include <string_view>

namespace {

using G = CGlanceway;

constexpr std::array<AreaEditor, 12> kEditors{{
    {"ucRectToolbar", "RectToolbar1", Area::Toolbar, true,
     [](G& s) -> CRect& { return s.RectToolbar1(); }},
    {"ucRectSecondBar", "RectToolbar2", Area::SecondBar, true,
     [](G& s) -> CRect& { return s.RectToolbar2(); }},
    {"ucRectPageSelect", "RectPageSelect", Area::PageSelect, true,
     [](G& s) -> CRect& { return s.RectPageSelect(); }},
    {"ucRectOptionBtn", "RectOptionButton", Area::OptionButton, true,
     [](G& s) -> CRect& { return s.RectOptionButton(); }},
    {"ucRectMain", "RectMain", Area::Main, true, [](G& s) -> CRect& { return s.RectMain(); }},
    {"ucRectAgenda", "RectTool1Agenda", Area::Toolbar, false,
     [](G& s) -> CRect& { return s.RectTool1Agenda(); }},
    {"ucRectMail", "RectTool1Mail", Area::MailButton, false,
     [](G& s) -> CRect& { return s.RectTool1Mail(); }},
    {"ucRectTasks", "RectTool1Tasks", Area::TasksButton, false,
     [](G& s) -> CRect& { return s.RectTool1Tasks(); }},
    {"ucRectLauncher", "RectTool1Launcher", Area::LauncherButton, false,
     [](G& s) -> CRect& { return s.RectTool1Launcher(); }},
    {"ucRectMyGlance", "RectTool1MyGlance", Area::MyGlanceButton, false,
     [](G& s) -> CRect& { return s.RectTool1MyGlance(); }},
    {"ucRectDateLoc", "TextDate.Location", Area::DateCaption, true,
     [](G& s) -> CRect& { return s.TextDate().Location; }},
    {"ucRectTbLoc", "TextToolbar.Location", Area::ToolbarCaption, true,
     [](G& s) -> CRect& { return s.TextToolbar().Location; }},
}};

// Where the two editors of the main toolbar's area stand in the table.
constexpr std::size_t kToolbarRow = 0;
constexpr std::size_t kAgendaRow = 5;
static_assert(std::string_view(kEditors[kToolbarRow].editor) == "ucRectToolbar");
static_assert(std::string_view(kEditors[kAgendaRow].editor) == "ucRectAgenda");

} // namespace

std::optional<Area> areaFromIndex(int index) {
    if (index < 0 || index >= kAreaCount)
        return std::nullopt;
    return static_cast<Area>(index);
}

Area toolbarButtonArea(View v) {
    switch (v) {
    case View::Agenda:
        return Area::Toolbar;
    case View::Email:
        return Area::MailButton;
    case View::Tasks:
        return Area::TasksButton;
    case View::Launcher:
        return Area::LauncherButton;
    case View::MyGlance:
        break;
    }
    return Area::MyGlanceButton;
}

std::span<const AreaEditor> areaEditors() {
    return kEditors;
}

const AreaEditor& areaEditor(Area a, bool dividedToolbar) {
    if (a == Area::Toolbar)
        return kEditors[dividedToolbar ? kAgendaRow : kToolbarRow];
    // Every other area has exactly one editor.
    return *std::find_if(kEditors.begin(), kEditors.end(),
                         [a](const AreaEditor& e) { return e.area == a; });
}

CRect& areaRect(CGlanceway& skin, Area a) {
    return areaEditor(a, skin.DividedToolbar()).rect(skin);
}

const CRect& areaRect(const CGlanceway& skin, Area a) {
    // The accessors only hand out a reference; nothing is changed here.
    return areaRect(const_cast<CGlanceway&>(skin), a);
}
