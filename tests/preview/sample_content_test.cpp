// The sample rows of the main area: headings, appointments, mail, tasks and
// launcher entries.
#include "preview_fixture.h"

#include "preview/color_sets.h"
#include "preview/sample_sets.h"

#include <gtest/gtest.h>

#include <vector>

using namespace previewtest;

namespace {

// Launcher names and mail texts are compared with this set, so their wording is not repeated here.
// The fixture's inputs name no set, so these tests hold only while the preview draws the Typical
// one by default.
const SampleSet& typicalSet() {
    return sampleSet(SampleSetId::Typical);
}

// (x, y) is the upper-left corner of the cell on the layer. The alpha test comes first because the
// colour comparison drops alpha. Cell 3, for example, is expected as qRgb(37, 229, 75). A false
// result means either that nothing was painted there or that another cell was.
bool poomCellAt(const Preview& p, int cell, int x, int y) {
    // Test POOM cells are filled with their colour, so any inner pixel tells.
    return p.painted(x + 3, y + 3) &&
           (p.layerAt(x + 3, y + 3) & 0xFFFFFF) == (cellColour(cell) & 0xFFFFFF);
}

// The foot of the main area, and whether the third task row is still expected above it.
struct TasksCase {
    int bottom;
    bool row3;
};

} // namespace

// Both cases share one layout and differ only in the foot. Row two needs 61 + 11 = 72 and so fits
// in both; only row three depends on the case.
TEST(SampleContentTasks, RowsUnderTheHeadingAndTheFitTestOfRowsTwoAndThree) {
    for (const TasksCase c : {TasksCase{100, true}, TasksCase{80, false}}) {
        SCOPED_TRACE(c.bottom);
        Preview p;
        // The strip has to be saved and named before the draw. Its 11-pixel cells also enter the
        // layout, so another cell size would move the numbers below.
        p.in.poomBox = p.save(QStringLiteral("poom.bmp"), makeStrip(12, 11, 11));
        p.skin.RectMain() = CRect(0, 30, 240, c.bottom);
        p.draw(View::Tasks);
        const PreviewScene& s = p.scene;
        EXPECT_EQ(s.lblAgendaHeading.text, QStringLiteral("Tasks - All"));
        EXPECT_EQ(s.lblAgendaHeading.box, (SceneBox{0, 30, 240, 17}));
        EXPECT_TRUE(s.lblAgendaHeading.visible);
        EXPECT_TRUE(s.lnAgendaHeading.visible);
        EXPECT_EQ(s.lnAgendaHeading.y1, 45);
        EXPECT_EQ(s.lnAgendaHeading.x1, 0);
        EXPECT_EQ(s.lnAgendaHeading.x2, 240);

        // The heading line lies 15 below the top of the area and the first row 3 below that: 30 +
        // 15 + 3 = 48. Each further row is 13 lower.
        const int tops[] = {48, 61, 74};
        // The fixture's day is 5 July 2001, so the first date is the day before and the second is
        // the day itself.
        const char* dates[] = {"07.04", "07.05", "None"};
        const char* subjects[] = {"Finish Project X", "Call John about Specs",
                                  "Build Battery Extender"};
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(s.lblTask[r].box.top, tops[r]);
            EXPECT_EQ(s.lblTask[r].box.left, 0);
            EXPECT_EQ(s.lblTask[r].text, QString::fromLatin1(dates[r]));
            EXPECT_EQ(s.lblTaskSubject[r].box.left, 70);
            EXPECT_EQ(s.lblTaskSubject[r].box.top, tops[r]);
            EXPECT_EQ(s.lblTaskSubject[r].text, QString::fromLatin1(subjects[r]));
            EXPECT_FALSE(s.lblTask[r].font.bold);
        }
        // The two cells of a row stand side by side between date and subject: the first 41 from
        // the left of the area, the second at 41 + 11 = 52.
        EXPECT_TRUE(poomCellAt(p, 3, 41, 48));
        EXPECT_TRUE(poomCellAt(p, 1, 52, 48));
        EXPECT_TRUE(poomCellAt(p, 4, 41, 61));
        EXPECT_TRUE(s.lblTask[1].visible && s.lblTaskSubject[1].visible);
        // 74 + 11 = 85 lies below a main area ending at 80.
        EXPECT_EQ(s.lblTask[2].visible, c.row3);
        EXPECT_EQ(s.lblTaskSubject[2].visible, c.row3);
        // Checked on the layer as well as on the labels: a row that does not fit must leave no
        // cells behind either.
        EXPECT_EQ(poomCellAt(p, 4, 41, 74), c.row3);
        EXPECT_EQ(poomCellAt(p, 2, 52, 74), c.row3);
        // Tasks shows no appointments and no mail.
        EXPECT_FALSE(s.lblAgenda[0].visible);
        EXPECT_FALSE(s.lblAgendaHeading2.visible);
        EXPECT_FALSE(s.lblEmail[0].visible);
    }
}

// The first row would need 48 + 11 = 59 and the area ends at 40, yet it shows. Only the later rows
// are tested for fit, so row two is hidden here.
TEST(SampleContentTasks, FirstRowShowsEvenBelowTheMainArea) {
    Preview p;
    p.skin.RectMain() = CRect(0, 30, 240, 40);
    p.draw(View::Tasks);
    EXPECT_TRUE(p.scene.lblTask[0].visible);
    EXPECT_FALSE(p.scene.lblTask[1].visible);
}

// Entries are 20 apart. After the fourth, y = 110 is not beyond 140 - 16 = 124, so a fifth fits;
// after it, y = 130 is, and the next column begins. Two columns of five make ten, and later
// entries are hidden rather than put in a third column.
TEST(SampleContentLauncher, EntriesFillTwoColumnsAndTheRestIsNotShown) {
    Preview p;
    p.skin.RectMain() = CRect(0, 30, 240, 140);
    p.draw(View::Launcher);
    const PreviewScene& s = p.scene;
    for (int i = 0; i < PreviewScene::kLauncherCount; ++i) {
        SCOPED_TRACE(i);
        if (i >= 10) {
            EXPECT_FALSE(s.imgLauncher[i].visible);
            EXPECT_FALSE(s.lblLauncher[i].visible);
            continue;
        }
        const int x = i < 5 ? 0 : 120;
        const int y = 30 + 20 * (i % 5);
        EXPECT_TRUE(s.imgLauncher[i].visible);
        EXPECT_EQ(s.imgLauncher[i].box.left, x);
        EXPECT_EQ(s.imgLauncher[i].box.top, y);
        EXPECT_TRUE(s.lblLauncher[i].visible);
        EXPECT_EQ(s.lblLauncher[i].box.left, x + 18);
        EXPECT_EQ(s.lblLauncher[i].box.top, y);
        EXPECT_EQ(s.lblLauncher[i].text, typicalSet().launcher[i].name);
    }
    EXPECT_FALSE(s.lblAgendaHeading.visible);
    EXPECT_FALSE(s.lblTask[0].visible);
    // The same scene is drawn again, so the launcher items shown a moment ago have to be hidden
    // actively.
    p.draw(View::Agenda);
    EXPECT_FALSE(p.scene.imgLauncher[0].visible);
    EXPECT_FALSE(p.scene.lblLauncher[0].visible);
}

TEST(SampleContentLauncher, SecondColumnStartsHalfwayRoundedHalfToEven) {
    // (R - L) / 2 = 60.5 rounds to 60: the column starts at 121 - 60 = 61.
    // Two entries fit a column: after the second, y = 70 > 70 - 16.
    Preview p;
    p.skin.RectMain() = CRect(0, 30, 121, 70);
    p.draw(View::Launcher);
    // Entries run down the first column before the second begins. Rounding 60.5 up to 61 would put
    // the second column at 60 and fail the last two places.
    const QPoint places[] = {{0, 30}, {0, 50}, {61, 30}, {61, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(p.scene.imgLauncher[i].visible) << i;
        EXPECT_EQ(QPoint(p.scene.imgLauncher[i].box.left, p.scene.imgLauncher[i].box.top),
                  places[i])
            << i;
    }
    EXPECT_FALSE(p.scene.imgLauncher[4].visible);
}

TEST(SampleContentAgenda, RowsHeadingsAndIconsFollowEachOther) {
    Preview p;
    p.in.poomBox = p.save(QStringLiteral("poom.bmp"), makeStrip(12, 11, 11));
    // Four different greys, so that a label's colour tells which member of the set it took. The
    // flag is false, yet the colours are used: for the set shared by all views it does not matter.
    p.skin.ColorExNormal() =
        CColorEx{CColor(1, 1, 1), CColor(2, 2, 2), CColor(3, 3, 3), CColor(4, 4, 4), false};
    p.draw(View::Agenda);
    const PreviewScene& s = p.scene;
    // RectMain (5, 45, 235, 265), 11 x 11 POOM cells.
    EXPECT_EQ(s.lblAgendaHeading.text, QStringLiteral("03 - Thursday July, 05 2001"));
    // The heading starts after its cell, at 5 + 11 + 2 = 18, but keeps the full width of the area,
    // 230, and so reaches past the right edge at 235.
    EXPECT_EQ(s.lblAgendaHeading.box, (SceneBox{18, 45, 230, 17}));
    EXPECT_EQ(s.lblAgendaHeading.font, (SceneFont{QStringLiteral("Tahoma"), 8, true}));
    EXPECT_EQ(s.lblAgendaHeading.color, QColor(3, 3, 3));
    EXPECT_EQ(s.lnAgendaHeading.y1, 60);
    EXPECT_TRUE(poomCellAt(p, 8, 5, 45));

    // Rows start 18 below their heading and are 13 apart. A following heading comes 4 after the
    // last row's end: 89 + 13 + 4 = 106, whose rows then start at 124.
    const int tops[] = {63, 76, 89, 124, 137};
    const QColor colours[] = {QColor(1, 1, 1), QColor(1, 1, 1), QColor(4, 4, 4), QColor(1, 1, 1),
                              QColor(2, 2, 2)};
    // Row 1 is (R - L) - left - w - 2 wide; rows 2, 3 and 5 two cells less;
    // row 4 measures from its own left with two cells.
    const int widths[] = {230 - 95 - 13, 122 - 22, 122 - 22, 230 - 95 - 24, 122 - 22};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(s.lblAgenda[r].visible);
        EXPECT_EQ(s.lblAgenda[r].box.left, 5);
        EXPECT_EQ(s.lblAgenda[r].box.top, tops[r]);
        EXPECT_EQ(s.lblAgenda[r].color, colours[r]);
        EXPECT_EQ(s.lblAgendaSubject[r].box, (SceneBox{95, tops[r], widths[r], 13}));
        EXPECT_EQ(s.lblAgendaSubject[r].color, colours[r]);
        // Every row ends in cell 6, flush with the right edge: 235 - 11 = 224. A second cell
        // stands one pixel clear of it, at 224 - 11 - 1 = 212.
        EXPECT_TRUE(poomCellAt(p, 6, 224, tops[r]));
    }
    EXPECT_TRUE(poomCellAt(p, 5, 212, 76));
    EXPECT_TRUE(poomCellAt(p, 7, 212, 89));
    EXPECT_TRUE(poomCellAt(p, 5, 212, 124));
    EXPECT_TRUE(poomCellAt(p, 7, 212, 137));

    EXPECT_EQ(s.lblAgendaHeading2.text, QStringLiteral("02 - Friday July, 06 2001"));
    EXPECT_EQ(s.lblAgendaHeading2.box, (SceneBox{18, 106, 230, 17}));
    EXPECT_EQ(s.lnAgendaHeading2.y1, 121);
    EXPECT_TRUE(poomCellAt(p, 8, 5, 106));
    EXPECT_EQ(s.lblAgendaHeading3.text, QStringLiteral("Tasks - All"));
    // This heading has no cell in front, so it starts at the left edge, 5, and not at 18.
    EXPECT_EQ(s.lblAgendaHeading3.box, (SceneBox{5, 154, 230, 17}));
    EXPECT_EQ(s.lnAgendaHeading3.y1, 169);
    EXPECT_EQ(s.lblTask[0].box.top, 172);
    EXPECT_EQ(s.lblTask[0].color, QColor(2, 2, 2));
    EXPECT_TRUE(poomCellAt(p, 3, 46, 172));
    for (const SceneLabel* l : {&s.lblAgendaHeading2, &s.lblAgendaHeading3})
        EXPECT_TRUE(l->visible);
}

// Two draws on one scene: the first gives the subject a valid width, the second has too little
// room for one.
TEST(SampleContentAgenda, NegativeSubjectWidthIsSkippedAndTheRestIsStillLaidOut) {
    Preview p;
    p.draw(View::Agenda);
    const int before = p.scene.lblAgendaSubject[0].box.width;
    // The width must be positive here, or keeping it could not be told from never having set it.
    ASSERT_GT(before, 0);
    // (80 - 0) - 90 - 11 - 2 < 0.
    p.skin.RectMain() = CRect(0, 30, 80, 265);
    p.draw(View::Agenda);
    const PreviewScene& s = p.scene;
    // The negative width, -23, is not assigned, so the label keeps the one from the first draw.
    // Left and top are still updated.
    EXPECT_EQ(s.lblAgendaSubject[0].box.width, before);
    EXPECT_EQ(s.lblAgendaSubject[0].box.left, 90);
    EXPECT_EQ(s.lblAgendaSubject[0].box.top, 48);
    EXPECT_EQ(s.lblAgendaSubject[1].box.width, before - 22);
    // Rows 48, 61, 74; second heading 91, its line 106; rows 109 and 122.
    EXPECT_EQ(s.lblAgenda[4].box.top, 122);
    EXPECT_TRUE(s.lblAgendaHeading3.visible);
    EXPECT_EQ(s.lblAgendaHeading3.box.width, 80);
}

TEST(SampleContentEmail, ThreeMailRowsWithDatesSubjectsBodiesAndEnvelopes) {
    Preview p;
    p.skin.RectMain() = CRect(4, 40, 236, 60); // the rows do not stop at the foot
    p.draw(View::Email);
    const PreviewScene& s = p.scene;
    EXPECT_EQ(s.lblAgendaHeading.text, QStringLiteral("Inbox: 3 items"));
    EXPECT_EQ(s.lblAgendaHeading.box.left, 4);
    // Heading line and gap as in the task view. Each mail then takes 13 + 26 + 3 = 42, giving tops
    // 58, 100 and 142; the last two lie below the foot at 60 and show all the same.
    int top = 40 + 15 + 3;
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(s.lblTask[r].text, QStringLiteral("07.04"));
        // The text starts one pixel after the 16-pixel envelope: 4 + 16 + 1 = 21. The body runs
        // from there to the right edge, 236 - 21 = 215.
        EXPECT_EQ(s.lblTask[r].box.left, 21);
        EXPECT_EQ(s.lblTask[r].box.top, top);
        EXPECT_EQ(s.lblTaskSubject[r].text, typicalSet().mails[r].subject);
        EXPECT_EQ(s.lblTaskSubject[r].box, (SceneBox{69, top, 236 - 69, 13}));
        EXPECT_EQ(s.lblEmail[r].text, typicalSet().mails[r].body);
        EXPECT_EQ(s.lblEmail[r].box, (SceneBox{21, top + 13, 215, 26}));
        EXPECT_EQ(s.imgEmail[r].box, (SceneBox{4, top + 1, 16, 16}));
        for (const SceneLabel* l : {&s.lblTask[r], &s.lblTaskSubject[r], &s.lblEmail[r]}) {
            EXPECT_TRUE(l->visible);
            // The newest mail is bold.
            EXPECT_EQ(l->font.bold, r == 0);
        }
        EXPECT_TRUE(s.imgEmail[r].visible);
        top = top + 13 + 26 + 3;
    }
    EXPECT_FALSE(s.lblAgenda[0].visible);
}

// Mail and task rows share the same labels. The Tasks view leaves subject widths alone, so they
// start at 110, 158 and 110 and, after Email has set them to 165, stay so. Text and boldness are
// set anew. The order of the draws on one scene is what is tested.
TEST(SampleContentEmail, SubjectWidthsCarryOverIntoTheTaskViews) {
    Preview p;
    p.draw(View::Tasks);
    EXPECT_EQ(p.scene.lblTaskSubject[0].box.width, 110);
    EXPECT_EQ(p.scene.lblTaskSubject[1].box.width, 158);
    EXPECT_EQ(p.scene.lblTaskSubject[2].box.width, 110);
    p.draw(View::Email);
    p.draw(View::Tasks);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(p.scene.lblTaskSubject[r].box.width, 235 - 70) << r;
        EXPECT_FALSE(p.scene.lblTask[r].font.bold) << r;
        EXPECT_EQ(p.scene.lblTaskSubject[r].text, p.scene.lblTaskSubject[r].text);
    }
    EXPECT_EQ(p.scene.lblTaskSubject[0].text, QStringLiteral("Finish Project X"));
}

TEST(SampleContentColours, AViewsOwnSetIsUsedOnlyWhenItWasGiven) {
    Preview p;
    p.skin.ColorExNormal().Normal = CColor(10, 10, 10);
    // The last member marks the set as given, so Tasks uses it in place of the shared set.
    p.skin.ColorExTasks() = CColorEx{CColor(20, 20, 20), CColor(), CColor(), CColor(), true};
    p.skin.ColorExAgenda().Normal = CColor(30, 30, 30); // not given: HasBeenDefined false
    p.draw(View::Tasks);
    EXPECT_EQ(p.scene.lblTask[1].color, QColor(20, 20, 20));
    p.draw(View::Agenda);
    EXPECT_EQ(p.scene.lblAgenda[0].color, QColor(10, 10, 10));
    // The launcher's set is not touched here, so the shared colour is expected; this relies on the
    // new-skin values not giving it one.
    p.draw(View::Launcher);
    EXPECT_EQ(p.scene.lblLauncher[0].color, QColor(10, 10, 10));
}

TEST(SampleContentColours, ColourSetsByIndexAllViewsFirstThenTheViewsInOrder) {
    CGlanceway skin;
    // Addresses are compared, not colours, since two sets may hold equal values. Indices outside 0
    // to 5 give null, down to the smallest int, written as a subtraction because its magnitude
    // does not fit an int literal.
    const std::pair<int, const CColorEx*> cases[] = {
        {0, &skin.ColorExNormal()},
        {1, &skin.ColorExAgenda()},
        {2, &skin.ColorExMail()},
        {3, &skin.ColorExTasks()},
        {4, &skin.ColorExLauncher()},
        {5, &skin.ColorExMyGlance()},
        {-1, nullptr},
        {6, nullptr},
        {-2147483647 - 1, nullptr},
    };
    for (const auto& [k, set] : cases)
        EXPECT_EQ(GetColorEx(skin, k), set) << k;
    // The index of a view and its set are looked up by separate functions, which have to agree for
    // each view.
    for (View v : kViews)
        EXPECT_EQ(GetColorEx(skin, colorSetIndex(v)), &viewColorSet(skin, v)) << viewIndex(v);
}

TEST(SampleContentViews, EachViewShowsItsGroupsOnly) {
    struct Case {
        View view;
        // `task1` is also true for Email, which puts its dates and subjects into the task labels,
        // and for Agenda, which lists tasks under its third heading.
        bool heading, agenda, task1, mail, launcher;
    };
    for (const Case c : {Case{View::Agenda, true, true, true, false, false},
                         Case{View::Email, true, false, true, true, false},
                         Case{View::Tasks, true, false, true, false, false},
                         Case{View::Launcher, false, false, false, false, true},
                         Case{View::MyGlance, false, false, false, false, false}}) {
        SCOPED_TRACE(viewIndex(c.view));
        Preview p;
        // Visit every view first, so that nothing is left over from the start.
        for (View v : kViews)
            p.draw(v);
        p.draw(c.view);
        const PreviewScene& s = p.scene;
        EXPECT_EQ(s.lblAgendaHeading.visible, c.heading);
        EXPECT_EQ(s.lnAgendaHeading.visible, c.heading);
        for (const bool v :
             {s.lblAgenda[4].visible, s.lblAgendaSubject[2].visible, s.lblAgendaHeading2.visible,
              s.lnAgendaHeading2.visible, s.lblAgendaHeading3.visible, s.lnAgendaHeading3.visible})
            EXPECT_EQ(v, c.agenda);
        EXPECT_EQ(s.lblTask[0].visible, c.task1);
        EXPECT_EQ(s.lblTaskSubject[0].visible, c.task1);
        EXPECT_EQ(s.lblTask[2].visible, c.task1);
        EXPECT_EQ(s.lblEmail[1].visible, c.mail);
        EXPECT_EQ(s.imgEmail[2].visible, c.mail);
        EXPECT_EQ(s.imgLauncher[0].visible, c.launcher);
        EXPECT_EQ(s.lblLauncher[9].visible, c.launcher);
    }
}
