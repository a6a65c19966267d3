// The View menu's Sample Content: the set, the language of the dates and the
// clock the preview shows, remembered between runs.
#include "editor_harness.h"

#include "editor/sample_menu.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts the visible labels only, since a label can stay in lblAgenda while hidden. The size of
// the list would therefore not tell how many appointments are shown.
int shownAppointments(const PreviewScene& s) {
    return int(std::count_if(s.lblAgenda.begin(), s.lblAgenda.end(),
                             [](const SceneLabel& l) { return l.visible; }));
}

// The tools of the submenu that show as checked.
QStringList checkedTools(frmMain& w) {
    // The names come in the order of the menu's actions, and the tests compare whole lists, so
    // moving a group in the menu changes what they must expect. The submenu must exist before this
    // is called.
    QStringList ids;
    auto* menu = w.findChild<QMenu*>(ToolIds::kSampleContentMenu);
    for (QAction* a : menu->actions())
        if (a->isChecked())
            ids << a->objectName();
    return ids;
}

} // namespace

TEST(SampleMenu, ChoosingRedrawsThePreviewAndTheChoiceIsRemembered) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    auto* view = w.findChild<QMenu*>(ToolIds::kViewMenu);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(
        view->actions().contains(w.findChild<QMenu*>(ToolIds::kSampleContentMenu)->menuAction()))
        << "Sample Content is a submenu of View";
    EXPECT_EQ(checkedTools(w),
              (QStringList{u"miSampleTypical"_s, u"miDatesSystemLanguage"_s, u"miClock12"_s}));
    // Held by reference, so the checks after the choices below read the redrawn scene and not the
    // one from the start.
    const PreviewScene& s = w.preview().scene();
    EXPECT_EQ(shownAppointments(s), 5);
    EXPECT_EQ(s.lblAgenda[0].text, u"10:30A-11:00A"_s);

    w.tools().tool(SampleMenu::setTool(SampleSetId::Busy))->trigger();
    w.tools().tool(SampleMenu::localeTool(SampleLocaleId::German))->trigger();
    w.tools().tool(SampleMenu::clockTool(SampleClock::TwentyFourHour))->trigger();
    EXPECT_EQ(checkedTools(w), (QStringList{u"miSampleBusy"_s, u"miDatesGerman"_s, u"miClock24"_s}))
        << "one of each group";
    // The busy day fills the main area down to its foot.
    EXPECT_GT(shownAppointments(s), 5);
    EXPECT_EQ(s.lblAgenda[0].text, u"07:30-08:00"_s);
    // 14 March 2026 is a Saturday. Weekday and month both appear in German, while the order of the
    // parts stays that of the format.
    EXPECT_EQ(s.lblDate.text, u"Samstag März, 14 2026"_s);
    EXPECT_FALSE(w.state().DataChanged()) << "the skin is not changed";

    // The next window starts with the same choice.
    EditorHarness next;
    // Handed over before start, because the checks below expect the new window to come up with the
    // stored choice.
    next.settings = h.settings;
    frmMain& again = next.start(next.skinOf(next.copyExample()));
    EXPECT_EQ(checkedTools(again),
              (QStringList{u"miSampleBusy"_s, u"miDatesGerman"_s, u"miClock24"_s}));
    EXPECT_EQ(again.preview().sampleChoice(),
              (SampleChoice{SampleSetId::Busy, SampleClock::TwentyFourHour}));
    EXPECT_EQ(again.preview().scene().lblDate.text, u"Samstag März, 14 2026"_s);
}

TEST(SampleMenu, StoredNamesItDoesNotKnowGiveTheDefaults) {
    EditorHarness h;
    // None of the three values is a known name, so each group has to fall back by itself. One tool
    // per group must still be checked.
    h.settings.set(u"Hueloom"_s, u"Options"_s, u"SampleSet"_s, u"crowded"_s);
    h.settings.set(u"Hueloom"_s, u"Options"_s, u"SampleLocale"_s, u"xx"_s);
    h.settings.set(u"Hueloom"_s, u"Options"_s, u"SampleClock"_s, u"13"_s);
    frmMain& w = h.start(h.skinOf(h.copyExample()));
    EXPECT_EQ(checkedTools(w),
              (QStringList{u"miSampleTypical"_s, u"miDatesSystemLanguage"_s, u"miClock12"_s}));
    // The choice is built from a set and a clock only. The language is covered by the checked tool
    // above.
    EXPECT_EQ(w.preview().sampleChoice(), SampleChoice{});
}
