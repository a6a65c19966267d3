// The sample sets on the preview: what each shows in the main area's lists,
// the day and clock it is written with, and where the device stops a list.
#include "preview_fixture.h"

#include "preview/date_formats.h"
#include "preview/preview_fonts.h"
#include "preview/sample_locales.h"
#include "preview/sample_sets.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QTextLayout>

using namespace previewtest;

namespace {

constexpr int kTop = SceneRenderer::kSurfaceTop;

// A main area shorter than the surface, so that what lies below its foot
// shows; no captions, no borders, a white screen.
struct SetPreview : Preview {
    SetPreview() {
        skin.RectMain() = CRect(0, 30, 240, 200);
        skin.RectToolbar2() = CRect(112, 1, 160, 17);
        skin.RectPageSelect() = CRect(160, 1, 193, 12);
        skin.TextToolbar().Location = CRect(0, 0, 0, 0);
    }
    QImage frame(SampleSetId set, View view) {
        in.sample.set = set;
        draw(view);
        return renderScene(scene, art);
    }
};

// Pixels of the surface's rows [top, bottom) that are not the white screen.
int inkBetween(const QImage& frame, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < PreviewScene::kWidth; ++x)
            n += frame.pixel(x, y + kTop) != qRgb(255, 255, 255);
    return n;
}

int shown(const std::vector<SceneLabel>& rows) {
    return int(
        std::count_if(rows.begin(), rows.end(), [](const SceneLabel& l) { return l.visible; }));
}

} // namespace

TEST(SampleSets, EmptyShowsTheHeadingsAndNoRows) {
    struct Case {
        View view;
        const char* heading;
        int inkUnder; // the first pixel row under which nothing is drawn
    };
    // Agenda: today's heading (no appointments) and the tasks heading under
    // it; Email and Tasks their heading alone; the Launcher nothing.
    for (const Case c : {Case{View::Agenda, "00 - Thursday July, 05 2001", 30 + 22 + 17},
                         Case{View::Email, "Inbox: 0 items", 30 + 17},
                         Case{View::Tasks, "Tasks - All", 30 + 17}, Case{View::Launcher, "", 30}}) {
        SCOPED_TRACE(viewIndex(c.view));
        SetPreview p;
        const QImage typical = p.frame(SampleSetId::Typical, c.view);
        EXPECT_GT(inkBetween(typical, c.inkUnder, 200), 200) << "the typical day has rows there";
        const QImage empty = p.frame(SampleSetId::Empty, c.view);
        EXPECT_EQ(inkBetween(empty, c.inkUnder, PreviewScene::kHeight), 0);
        if (c.view != View::Launcher) {
            EXPECT_EQ(p.scene.lblAgendaHeading.text, QString::fromUtf8(c.heading));
            EXPECT_GT(inkBetween(empty, 30, 30 + 17), 100) << "the heading shows";
        }
        EXPECT_EQ(shown(p.scene.lblAgenda) + shown(p.scene.lblTask) + shown(p.scene.lblEmail) +
                      shown(p.scene.lblLauncher),
                  0);
    }
    // The tasks heading stands four pixels below where a row would go.
    SetPreview p;
    p.frame(SampleSetId::Empty, View::Agenda);
    EXPECT_TRUE(p.scene.lblAgendaHeading3.visible);
    EXPECT_EQ(p.scene.lblAgendaHeading3.box.top, 30 + 15 + 3 + 4);
    EXPECT_FALSE(p.scene.lblAgendaHeading2.visible) << "no second day";
}

TEST(SampleSets, BusyFillsEachListAndStopsAtTheAreasFoot) {
    for (const View view : {View::Agenda, View::Email, View::Tasks, View::Launcher}) {
        SCOPED_TRACE(viewIndex(view));
        SetPreview p;
        const QImage busy = p.frame(SampleSetId::Busy, view);
        EXPECT_EQ(inkBetween(busy, 200, PreviewScene::kHeight), 0) << "nothing below the foot";
        // Rows down to near the foot: less than a mail row (three lines and
        // a gap, 42 pixels) is left empty.
        EXPECT_GT(inkBetween(busy, 200 - 42, 200), 100);
        EXPECT_TRUE(p.scene.rowsPastFoot.empty());
    }
    SetPreview p;
    p.frame(SampleSetId::Busy, View::Agenda);
    const PreviewScene& s = p.scene;
    // Twelve appointments today, 13 pixels apart from 48: the eleventh, at
    // 178, fits above 200 with its 11-pixel icons; the twelfth, at 191, does
    // not, and the list ends there.
    EXPECT_EQ(s.lblAgendaHeading.text, QStringLiteral("12 - Thursday July, 05 2001"));
    EXPECT_EQ(shown(s.lblAgenda), 11);
    EXPECT_EQ(s.lblAgenda[10].box.top, 178);
    EXPECT_FALSE(s.lblAgenda[11].visible);
    EXPECT_FALSE(s.lblAgendaHeading2.visible);
    EXPECT_FALSE(s.lblAgendaHeading3.visible);
    EXPECT_EQ(shown(s.lblTask), 0);

    // Back to the typical day: the rows added for the busy one are gone.
    p.frame(SampleSetId::Typical, View::Agenda);
    EXPECT_EQ(shown(p.scene.lblAgenda), 5);
    EXPECT_TRUE(p.scene.lblAgendaHeading3.visible);
}

TEST(SampleSets, TheRowsTheDeviceAlwaysShowsReachBelowAShortArea) {
    // Five appointments and the first task, three mails: below the foot too,
    // each told with how far it reaches.
    SetPreview p;
    p.skin.RectMain() = CRect(0, 30, 240, 90);
    p.frame(SampleSetId::Busy, View::Agenda);
    EXPECT_EQ(shown(p.scene.lblAgenda), 5);
    EXPECT_EQ(shown(p.scene.lblTask), 0) << "a busy day's sixth row ends the list";
    ASSERT_FALSE(p.scene.rowsPastFoot.empty());
    // Row 5 at 48 + 4 * 13 = 100, down to 111.
    EXPECT_EQ(p.scene.rowsPastFoot.back().text, QStringLiteral("Call the printers"));
    EXPECT_EQ(p.scene.rowsPastFoot.back().pixels, 111 - 90);

    p.frame(SampleSetId::Typical, View::Email);
    EXPECT_EQ(shown(p.scene.lblEmail), 3);
    ASSERT_EQ(p.scene.rowsPastFoot.size(), 2u);
    EXPECT_EQ(p.scene.rowsPastFoot[1].pixels, 48 + 2 * 42 + 13 + 26 - 90);
}

TEST(SampleSets, LongTextsShowTheDayWithTheLongestNames) {
    struct Case {
        QLocale::Language language;
        QDate day;
    };
    // From 5 July 2001 on: the first Wednesday in September; a Thursday in
    // German; in French a Sunday ("dimanche" is wider than "mercredi").
    for (const Case c :
         {Case{QLocale::English, QDate(2001, 9, 5)}, Case{QLocale::German, QDate(2001, 9, 6)},
          Case{QLocale::French, QDate(2001, 9, 2)}}) {
        SCOPED_TRACE(c.language);
        SetPreview p;
        p.in.locale = QLocale(c.language);
        p.skin.TextDate().Location = CRect(2, 24, 238, 41);
        p.frame(SampleSetId::LongTexts, View::Agenda);
        EXPECT_EQ(p.scene.lblDate.text, DateFormats::longDate(c.day, p.in.locale));
        EXPECT_EQ(p.scene.lblAgendaHeading2.text,
                  QStringLiteral("02 - ") + DateFormats::longDate(c.day.addDays(1), p.in.locale));
    }
}

TEST(SampleSets, TimesOnATwelveAndATwentyFourHourClock) {
    struct Case {
        QTime start, end;
        SampleClock clock;
        const char* text;
    };
    for (const Case c : {
             Case{QTime(10, 30), QTime(11, 0), SampleClock::TwelveHour, "10:30A-11:00A"},
             Case{QTime(0, 5), QTime(12, 0), SampleClock::TwelveHour, "12:05A-12:00P"},
             Case{QTime(13, 30), QTime(23, 59), SampleClock::TwelveHour, "01:30P-11:59P"},
             Case{QTime(0, 5), QTime(13, 30), SampleClock::TwentyFourHour, "00:05-13:30"},
         })
        EXPECT_EQ(DateFormats::timeRange(c.start, c.end, c.clock), QString::fromLatin1(c.text));
    SetPreview p;
    p.in.sample.clock = SampleClock::TwentyFourHour;
    p.draw(View::Agenda);
    EXPECT_EQ(p.scene.lblAgenda[2].text, QStringLiteral("14:00-15:00"));
}

TEST(SampleSets, NamesOfTheCommandLineAndTheSettings) {
    EXPECT_EQ(sampleSetFromName(QStringLiteral("Long-Texts")), SampleSetId::LongTexts);
    EXPECT_EQ(sampleSetName(SampleSetId::Busy), QStringLiteral("busy"));
    EXPECT_FALSE(sampleSetFromName(QStringLiteral("long")));
    EXPECT_FALSE(sampleSetFromName(QString()));
    EXPECT_EQ(sampleClockFromName(QStringLiteral("24")), SampleClock::TwentyFourHour);
    EXPECT_EQ(sampleLocaleFromName(QStringLiteral("DE")), SampleLocaleId::German);
    EXPECT_EQ(sampleLocale(SampleLocaleId::French).language(), QLocale::French);
    for (SampleSetId id :
         {SampleSetId::Typical, SampleSetId::Empty, SampleSetId::Busy, SampleSetId::LongTexts})
        EXPECT_EQ(sampleSet(id).id, id);
}

TEST(SampleSets, TypicalTextsFitTheirLabels) {
    RegisterPreviewFonts();
    const SampleSet& typical = sampleSet(SampleSetId::Typical);
    QSet<QString> names;
    for (const SampleLauncherEntry& e : typical.launcher)
        names.insert(e.name);
    EXPECT_EQ(names.size(), BuiltinArt::kLauncherCount) << "one name for each picture";

    // With the default main area (5,45)-(235,265) a subject has 165 pixels and
    // a body 213 pixels in two lines.
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    const QFontMetrics fm(font);
    for (const SampleMail& mail : typical.mails) {
        EXPECT_LE(fm.horizontalAdvance(mail.subject), 165) << mail.subject.toStdString();
        QTextLayout layout(mail.body, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(213);
            ++lines;
        }
        layout.endLayout();
        EXPECT_EQ(lines, 2) << mail.body.toStdString();
    }
}
