#include "check/area_slots.h"

#include "check/check_texts.h"
#include "document/glanceway.h"

std::vector<AreaSlot> areaSlots(const CGlanceway& s) {
    std::vector<AreaSlot> list;
    auto area = [&](const char* member, const char* name, const CRect& r, bool drawn = true) {
        list.push_back({QLatin1String(member), QLatin1String(name), r, drawn, false});
    };
    if (s.DividedToolbar()) {
        area("RectTool1Agenda", "Tool1_Agenda", s.RectTool1Agenda());
        area("RectTool1Mail", "Tool1_Mail", s.RectTool1Mail());
        area("RectTool1Tasks", "Tool1_Tasks", s.RectTool1Tasks());
        area("RectTool1Launcher", "Tool1_Launcher", s.RectTool1Launcher());
        area("RectTool1MyGlance", "Tool1_MyGlance", s.RectTool1MyGlance());
    } else {
        area("RectToolbar1", "Toolbar1", s.RectToolbar1());
    }
    area("RectToolbar2", "Toolbar2", s.RectToolbar2());
    area("RectPageSelect", "PageSelect", s.RectPageSelect());
    area("RectOptionButton", "OptionBtn", s.RectOptionButton(), false);
    area("RectMain", "Main", s.RectMain());
    list.push_back({QStringLiteral("TextDate.Location"), CheckTexts::kDateCaption,
                    s.TextDate().Location, true, true});
    list.push_back({QStringLiteral("TextToolbar.Location"), CheckTexts::kToolbarCaption,
                    s.TextToolbar().Location, true, true});
    return list;
}
