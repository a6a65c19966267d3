// The named views and areas: numbering, the rectangle each area stands on and
// the editor its handle drives.
#include "document/area_members.h"
#include "document/areas.h"
#include "document/glanceway.h"
#include "document/skin_members.h"
#include "document/views.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(Views, NumbersOutsideZeroToFourNameNoView) {
    for (int i = 0; i < kViewCount; ++i)
        EXPECT_EQ(viewFromIndex(i), kViews[static_cast<std::size_t>(i)]) << i;
    // Both neighbours of the valid range are tried, -1 and 5, along with a number far outside it.
    for (int i : {-1, 5, 100})
        EXPECT_FALSE(viewFromIndex(i)) << i;
    EXPECT_EQ(viewFromIndex(4), View::MyGlance);
}

// The addresses are compared, not the colours: new sets may well hold equal values, so only
// identity shows that a view reaches its own set inside this skin.
TEST(Views, EachViewHasItsOwnColourSet) {
    CGlanceway skin;
    const std::pair<View, CColorEx*> cases[] = {
        {View::Agenda, &skin.ColorExAgenda()},     {View::Email, &skin.ColorExMail()},
        {View::Tasks, &skin.ColorExTasks()},       {View::Launcher, &skin.ColorExLauncher()},
        {View::MyGlance, &skin.ColorExMyGlance()},
    };
    for (const auto& [view, set] : cases) {
        EXPECT_EQ(&viewColorSet(skin, view), set) << viewIndex(view);
        // The const overload must hand out the same object, or readers and writers of the skin
        // would see different colours.
        EXPECT_EQ(&viewColorSet(static_cast<const CGlanceway&>(skin), view), set);
    }
}

TEST(Areas, NumbersOutsideZeroToTenNameNoArea) {
    EXPECT_EQ(areaFromIndex(0), Area::Toolbar);
    EXPECT_EQ(areaFromIndex(10), Area::MyGlanceButton);
    for (int i : {-1, 11})
        EXPECT_FALSE(areaFromIndex(i)) << i;
}

// What each handle drives, with the toolbar whole and divided.
TEST(Areas, EachHandleMovesItsRectangleThroughItsEditor) {
    // One row per area: the editor and member names expected for it, and a function that fetches
    // the expected rectangle straight from the skin.
    struct Case {
        Area area;
        const char* editor;
        const char* member;
        CRect& (*rect)(CGlanceway&);
    };
    // The lambdas passed in capture nothing, so they convert to the plain function pointer that
    // Case stores.
    const auto row = [](Area a, const char* e, const char* m, CRect& (*r)(CGlanceway&)) {
        return Case{a, e, m, r};
    };
    using G = CGlanceway;
    // The rows describe an undivided toolbar; the loop below swaps the one row that differs when
    // it is divided.
    const Case whole[] = {
        row(Area::Toolbar, "ucRectToolbar", "RectToolbar1",
            [](G& s) -> CRect& { return s.RectToolbar1(); }),
        row(Area::SecondBar, "ucRectSecondBar", "RectToolbar2",
            [](G& s) -> CRect& { return s.RectToolbar2(); }),
        row(Area::PageSelect, "ucRectPageSelect", "RectPageSelect",
            [](G& s) -> CRect& { return s.RectPageSelect(); }),
        row(Area::OptionButton, "ucRectOptionBtn", "RectOptionButton",
            [](G& s) -> CRect& { return s.RectOptionButton(); }),
        row(Area::DateCaption, "ucRectDateLoc", "TextDate.Location",
            [](G& s) -> CRect& { return s.TextDate().Location; }),
        row(Area::Main, "ucRectMain", "RectMain", [](G& s) -> CRect& { return s.RectMain(); }),
        row(Area::ToolbarCaption, "ucRectTbLoc", "TextToolbar.Location",
            [](G& s) -> CRect& { return s.TextToolbar().Location; }),
        row(Area::MailButton, "ucRectMail", "RectTool1Mail",
            [](G& s) -> CRect& { return s.RectTool1Mail(); }),
        row(Area::TasksButton, "ucRectTasks", "RectTool1Tasks",
            [](G& s) -> CRect& { return s.RectTool1Tasks(); }),
        row(Area::LauncherButton, "ucRectLauncher", "RectTool1Launcher",
            [](G& s) -> CRect& { return s.RectTool1Launcher(); }),
        row(Area::MyGlanceButton, "ucRectMyGlance", "RectTool1MyGlance",
            [](G& s) -> CRect& { return s.RectTool1MyGlance(); }),
    };
    for (bool divided : {false, true}) {
        CGlanceway skin;
        skin.SetDividedToolbar(divided);
        // Taken by value because the Toolbar row may be replaced; a change to the table itself
        // would leak into the other rows' pass.
        for (Case c : whole) {
            // Area::Toolbar stands for two members: the whole bar while undivided, and the Agenda
            // button once divided. The other ten areas keep the same member in both states.
            if (divided && c.area == Area::Toolbar)
                c = row(Area::Toolbar, "ucRectAgenda", "RectTool1Agenda",
                        [](G& s) -> CRect& { return s.RectTool1Agenda(); });
            SCOPED_TRACE(testing::Message()
                         << "area " << areaIndex(c.area) << " divided " << divided);
            const SkinMember& m = areaMember(c.area, divided);
            EXPECT_EQ(m.control, QLatin1String(c.editor));
            EXPECT_EQ(m.name, QLatin1String(c.member));
            EXPECT_EQ(m.area, c.area);
            // Again identity, not equality: dragging a handle has to write into the skin's own
            // rectangle, and two different areas could hold the same numbers.
            EXPECT_EQ(&m.rect(skin), &c.rect(skin));
            // The buttons of a divided toolbar still have a member when it is whole, but that
            // member does not count as in use. For example, MailButton is in use only in the
            // second pass.
            EXPECT_EQ(areaInUse(m, divided), divided || !isDividedToolbarButton(c.area));
            EXPECT_EQ(&areaRect(skin, c.area), &c.rect(skin));
            EXPECT_EQ(&areaRect(static_cast<const CGlanceway&>(skin), c.area), &c.rect(skin));
        }
    }
}

// Twelve members cover eleven areas, because RectToolbar1 and RectTool1Agenda share Area::Toolbar.
// The sets drop duplicates, so their sizes show that editors and rectangles are distinct while the
// areas overlap once.
TEST(Areas, TwelveMembersPlaceAreasFiveOfThemOnlyOnADividedToolbar) {
    const std::span<const SkinMember* const> members = areaMembers();
    ASSERT_EQ(members.size(), 12u);
    std::set<QString> controls;
    std::set<int> areas;
    CGlanceway skin;
    std::set<const CRect*> rects;
    for (const SkinMember* m : members) {
        controls.insert(m->control);
        areas.insert(areaIndex(*m->area));
        rects.insert(&m->rect(skin));
        // The digit matters in this prefix: RectToolbar1 and RectToolbar2 do not start with
        // RectTool1, so the two bars are not taken for buttons.
        const bool button = m->name.startsWith(QLatin1String("RectTool1"));
        EXPECT_EQ(m->toolbarButton, button) << m->name.toStdString();
        // Dividing retires only the whole first bar; the second bar stays in use either way.
        EXPECT_EQ(areaInUse(*m, true), m->name != QLatin1String("RectToolbar1"));
        EXPECT_EQ(areaInUse(*m, false), !button);
    }
    EXPECT_EQ(controls.size(), 12u);
    EXPECT_EQ(rects.size(), 12u);
    EXPECT_EQ(areas.size(), static_cast<std::size_t>(kAreaCount));
    // The Agenda button has no area number of its own and borrows the toolbar's, which is why the
    // first view maps to Area::Toolbar.
    EXPECT_EQ(toolbarButtonArea(View::Agenda), Area::Toolbar);
    EXPECT_EQ(toolbarButtonArea(View::MyGlance), Area::MyGlanceButton);
}

} // namespace
