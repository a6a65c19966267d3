/*
 * Fills the scene's labels, lines and icons with sample rows and decides which of them show.
 * drawMainArea places the first heading and its line, then hands one Layout to agendaRows,
 * mailRows or taskRows; agendaRows ends by calling taskRows itself. Rows are laid top to bottom,
 * each placed from the box or line above it and put to the same Flow, which closes for good at the
 * first refusal. Email borrows the task labels for dates and subjects. layOutLauncher works
 * without a Flow, and showGroupsForView hides the groups a view has no use for.
 */
#include "preview/sample_content.h"

#include "document/builtin_strips.h"
#include "document/glanceway.h"
#include "document/skin_numbers.h"
#include "preview/builtin_art.h"
#include "preview/cell_painter.h"
#include "preview/date_formats.h"
#include "preview/preview_geometry.h"
#include "preview/preview_texts.h"
#include "preview/sample_sets.h"

#include <algorithm>

namespace SampleContent {

namespace {

using PreviewGeometry::toQColor;

// The device lays out its first rows whatever the main area's height: five
// appointments, the first task and three mails.  The rows after them show
// only while they fit above the area's foot, and a list ends at the first
// that does not.
constexpr std::size_t kAppointmentsAlwaysShown = 5;
constexpr std::size_t kTasksAlwaysShown = 1;
constexpr std::size_t kMailsAlwaysShown = 3;

// The Agenda shows today and one more day.
constexpr std::size_t kAgendaDays = 2;

// Every placement below goes through SceneBox, which refuses a negative size:
// that step is skipped and the element keeps what it had, while the rest of
// the layout goes on.
void place(SceneLabel& l, int left, int top, int width) {
    l.box.setLeft(left);
    l.box.setTop(top);
    l.box.setWidth(width);
}

void styleHeading(SceneLabel& heading, const Context& ctx) {
    heading.color = toQColor(ctx.colors.Header);
    heading.font.bold = true;
    heading.font.setSize(8);
    heading.font.name = ctx.in.skin.TextDate().FontName;
}

// Draws a heading's line across the main area, two pixels above the label's
// foot, in the label's colour.
void lineUnder(SceneLine& line, const SceneLabel& heading, int L, int R, int y) {
    line.x1 = L;
    line.x2 = R;
    line.y1 = y;
    line.y2 = y;
    // Copied from the label, so styleHeading has to run before this.
    line.color = heading.color;
    line.visible = true;
}

QColor toneColor(const CColorEx& c, SampleTone tone) {
    switch (tone) {
    case SampleTone::High:
        return toQColor(c.High);
    case SampleTone::Low:
        return toQColor(c.Low);
    default:
        return toQColor(c.Normal);
    }
}

// The count is that of the whole day, shown or not, padded with a zero: 3 becomes "03", 12 stays
// "12". One arg call fills both places, so nothing in the date can be taken for a place marker.
QString dayHeading(const SampleDay& day, const Context& ctx) {
    return PreviewTexts::kDayHeading.arg(
        QStringLiteral("%1").arg(day.appointments.size(), 2, 10, QLatin1Char('0')),
        DateFormats::longDate(ctx.today.addDays(day.daysFromToday), ctx.in.locale));
}

template <class Element> void hideFrom(std::vector<Element>& rows, std::size_t first) {
    for (std::size_t i = first; i < rows.size(); ++i)
        rows[i].visible = false;
}

// Which rows of a view show, top to bottom.
class Flow {
public:
    Flow(PreviewScene& scene, int bottom) : scene_(scene), bottom_(bottom) {}

    // Whether a row reaching down to `foot` shows.  One the device always
    // shows does, below the foot too; any other shows when it fits, and when
    // it does not, the list ends there.
    bool admit(int foot, bool alwaysShown, const QString& text) {
        // Once closed, the flow refuses even a row the device always shows, so no later row
        // appears after a gap.
        if (!open_)
            return false;
        // With the area's foot at 200, a row ending at 200 gives 0 and fits; one ending at 206
        // gives 6 and shows only if it is always shown and unpin() has not been called.
        const int past = foot - bottom_;
        if (past > 0 && !(alwaysShown && pinned_)) {
            open_ = false;
            return false;
        }
        if (past > 0)
            scene_.rowsPastFoot.push_back({text, past});
        return true;
    }
    // The rows from here on are none the device always shows.
    void unpin() { pinned_ = false; }

private:
    PreviewScene& scene_;
    int bottom_;
    bool open_ = true;
    bool pinned_ = true;
};

// What the row functions share during one drawMainArea call: its painter and flow, the edges of
// RectMain, and the width and height of a POOM cell. It owns nothing and must not outlive that
// call.
struct Layout {
    const Context& ctx;
    CellPainter& poom;
    Flow& flow;
    int L, T, R, B, w, h;
};

void taskRows(const Layout& a, int y0) {
    PreviewScene& s = a.ctx.scene;
    const std::vector<SampleTask>& tasks = a.ctx.set.tasks;
    // In the Agenda the appointment labels are already filled when this runs, so a count of zero
    // here must leave existing rows alone.
    s.makeRows(0, tasks.size(), 0);
    for (std::size_t r = 0; r < tasks.size(); ++r) {
        const SampleTask& task = tasks[r];
        SceneLabel& date = s.lblTask[r];
        SceneLabel& subject = s.lblTaskSubject[r];
        date.text = task.dueFromToday
                        ? DateFormats::monthDay(a.ctx.today.addDays(*task.dueFromToday))
                        : PreviewTexts::kNoDueDate;
        date.box.setLeft(a.L);
        date.box.setTop(r == 0 ? y0 : s.lblTask[r - 1].box.top + a.h + 2);
        date.color = toneColor(a.ctx.colors, task.tone);
        date.font.bold = false;
        // The subject keeps its width: only the Email view sets it.
        subject.text = task.subject;
        subject.box.setLeft(a.L + 70);
        subject.box.setTop(date.box.top);
        subject.color = date.color;
        subject.font.bold = false;
        // The first task shows below the foot too, unless a sixth appointment has unpinned the
        // flow before it.
        const bool shown = a.flow.admit(date.box.top + a.h, r < kTasksAlwaysShown, task.subject);
        // A painted icon has no flag to hide it by, so the verdict has to come first. Icons run
        // rightwards from L + 41: with 12-pixel cells the second starts at L + 53.
        if (shown)
            for (std::size_t i = 0; i < task.icons.size(); ++i)
                a.poom.paint(task.icons[i], a.L + 41 + static_cast<int>(i) * a.w, date.box.top);
        date.visible = shown;
        subject.visible = shown;
    }
    hideFrom(s.lblTask, tasks.size());
    hideFrom(s.lblTaskSubject, tasks.size());
}

// A later day's heading, or the tasks heading, four pixels below where the
// next row would have gone.
bool nextHeading(const Layout& a, SceneLabel& heading, SceneLine& line, int left, int next) {
    // place sets no height, so the line's position rests on the height the label already has. With
    // next at 100 and a height of 14, the heading starts at 104 and its line lies at 116.
    place(heading, left, next + 4, a.R - a.L);
    styleHeading(heading, a.ctx);
    lineUnder(line, heading, a.L, a.R, heading.box.top + heading.box.height - 2);
    // The caller must have set heading.text, because a heading past the foot is recorded with it.
    heading.visible = a.flow.admit(line.y1 + 1, true, heading.text);
    line.visible = heading.visible;
    return heading.visible;
}

void agendaRows(const Layout& a) {
    PreviewScene& s = a.ctx.scene;
    const std::vector<SampleDay>& days = a.ctx.set.days;
    const std::size_t shownDays = std::min(days.size(), kAgendaDays);
    std::size_t appointments = 0;
    for (std::size_t d = 0; d < shownDays; ++d)
        appointments += days[d].appointments.size();
    // Sized before the loop because firstSubject points into lblAgendaSubject; resizing that
    // vector midway would leave it dangling.
    s.makeRows(appointments, 0, 0);

    const std::array<SceneLabel*, kAgendaDays> headings{&s.lblAgendaHeading, &s.lblAgendaHeading2};
    const std::array<SceneLine*, kAgendaDays> lines{&s.lnAgendaHeading, &s.lnAgendaHeading2};
    const int w = a.w;
    const int h = a.h;
    std::size_t k = 0;
    // The Agenda's first row, whose width the rows after a day's first follow.
    const SceneLabel* firstSubject = nullptr;
    int next = 0; // where the next row goes
    for (std::size_t d = 0; d < kAgendaDays; ++d) {
        SceneLabel& heading = *headings[d];
        SceneLine& line = *lines[d];
        if (d >= shownDays) {
            heading.visible = false;
            line.visible = false;
            continue;
        }
        // drawMainArea has already placed and admitted the first day's heading. A later one that
        // is refused ends the loop with k at that day's first row, so hideFrom below hides the
        // rest.
        if (d > 0) {
            heading.text = dayHeading(days[d], a.ctx);
            if (!nextHeading(a, heading, line, a.L + w + 2, next))
                break;
        }
        // Goes into the cell's width and two pixels that both heading placements leave free on the
        // left.
        a.poom.paint(8, a.L, heading.box.top);
        next = line.y1 + 3;
        const std::vector<SampleAppointment>& day = days[d].appointments;
        for (std::size_t r = 0; r < day.size(); ++r, ++k) {
            const SampleAppointment& appointment = day[r];
            SceneLabel& time = s.lblAgenda[k];
            SceneLabel& subject = s.lblAgendaSubject[k];
            time.text =
                DateFormats::timeRange(appointment.start, appointment.end, a.ctx.in.sample.clock);
            time.box.setLeft(line.x1);
            time.box.setTop(next);
            time.color = toneColor(a.ctx.colors, appointment.tone);
            subject.text = appointment.subject;
            subject.box.setLeft(time.box.left + 90);
            subject.box.setTop(time.box.top);
            // A day's first row leaves room for its icons; the others are
            // two cells narrower than the Agenda's first row.
            if (r == 0 || firstSubject == nullptr)
                subject.box.setWidth((a.R - a.L) - subject.box.left -
                                     static_cast<int>(appointment.icons.size()) * w - 2);
            else
                subject.box.setWidth(firstSubject->box.width - 2 * w);
            // The rows that follow read this label's width, so it is kept only once that is set;
            // it stays the same label through the second day.
            if (firstSubject == nullptr)
                firstSubject = &subject;
            subject.color = time.color;
            // The sixth appointment, counted over both days, and everything after it has to fit,
            // the tasks heading included. Unpinning comes before admit so that the sixth row
            // itself is held to this. Typical has 3 + 2 = 5 appointments and never gets here.
            if (k >= kAppointmentsAlwaysShown)
                a.flow.unpin();
            const bool shown = a.flow.admit(time.box.top + h, true, appointment.subject);
            // Icons run leftwards from the right edge, one pixel apart: with 12-pixel cells the
            // first starts at R - 12 and the second at R - 25.
            if (shown)
                for (std::size_t i = 0; i < appointment.icons.size(); ++i)
                    a.poom.paint(appointment.icons[i],
                                 a.R - static_cast<int>(i + 1) * w - static_cast<int>(i),
                                 time.box.top);
            time.visible = shown;
            subject.visible = shown;
            next = time.box.top + h + 2;
        }
    }
    hideFrom(s.lblAgenda, k);
    hideFrom(s.lblAgendaSubject, k);

    SceneLabel& tasks = s.lblAgendaHeading3;
    tasks.text = PreviewTexts::kTasksHeading;
    // The result needs no check: if the heading is refused, the same closed flow refuses each
    // task.
    nextHeading(a, tasks, s.lnAgendaHeading3, a.L, next);
    taskRows(a, s.lnAgendaHeading3.y1 + 3);
}

void mailRows(const Layout& a) {
    PreviewScene& s = a.ctx.scene;
    const std::vector<SampleMail>& mails = a.ctx.set.mails;
    s.makeRows(0, mails.size(), 0);
    int top = s.lnAgendaHeading.y1 + 3;
    for (std::size_t r = 0; r < mails.size(); ++r) {
        const SampleMail& mail = mails[r];
        SceneLabel& date = s.lblTask[r];
        SceneLabel& subject = s.lblTaskSubject[r];
        SceneLabel& body = s.lblEmail[r];
        SceneIcon& icon = s.imgEmail[r];
        // The next mail follows three pixels below the last one's body. With 14-pixel cells the
        // body starts 16 below the date and is 32 high, so mails lie 51 apart.
        if (r > 0)
            top = s.lblEmail[r - 1].box.top + s.lblEmail[r - 1].box.height + 3;
        date.text = DateFormats::monthDay(a.ctx.today.addDays(mail.daysFromToday));
        date.box.setLeft(a.L + 17);
        date.box.setTop(top);
        date.color = toQColor(a.ctx.colors.Normal);

        subject.text = mail.subject;
        place(subject, a.L + 65, date.box.top, a.R - (a.L + 65));
        subject.color = date.color;

        body.text = mail.body;
        place(body, a.L + 17, date.box.top + a.h + 2, a.R - (a.L + 17));
        body.box.setHeight(2 * a.h + 4);
        body.color = toQColor(a.ctx.colors.High);

        icon.box.setLeft(a.L);
        icon.box.setTop(date.box.top + 1);

        // Unread mail is bold.
        for (SceneLabel* l : {&date, &subject, &body})
            l->font.bold = mail.unread;
        // Date, subject, body and icon stand or fall together, measured at the body's foot.
        const bool shown =
            a.flow.admit(body.box.top + body.box.height, r < kMailsAlwaysShown, mail.subject);
        for (bool* visible : {&date.visible, &subject.visible, &body.visible, &icon.visible})
            *visible = shown;
    }
    hideFrom(s.lblTask, mails.size());
    hideFrom(s.lblTaskSubject, mails.size());
    hideFrom(s.lblEmail, mails.size());
    hideFrom(s.imgEmail, mails.size());
}

} // namespace

void layOutLauncher(const Context& ctx) {
    PreviewScene& s = ctx.scene;
    const std::vector<SampleLauncherEntry>& entries = ctx.set.launcher;
    s.makeRows(0, 0, entries.size());
    const auto [L, T, R, B] = PreviewGeometry::edges(ctx.in.skin.RectMain());
    int x = L;
    int y = T;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SceneIcon& icon = s.imgLauncher[i];
        icon.box.setLeft(x);
        icon.box.setTop(y);
        icon.picture = entries[i].icon;
        icon.visible = true;
        SceneLabel& name = s.lblLauncher[i];
        name.text = entries[i].name;
        name.box.setLeft(x + 18);
        name.box.setTop(y);
        name.color = toQColor(ctx.colors.Normal);
        name.visible = true;
        y += 20;
        // A column ends when a 16-pixel icon would no longer fit. From T = 20 to B = 100, entries
        // go at 20, 40, 60 and 80; 100 is past 84, so the fifth opens the second column.
        if (y > B - 16) {
            if (x > L)
                break; // the second column is full
            y = T;
            // The second column starts half the width from the right edge; a width of 105 gives
            // 52.5, which rounds to the even 52.
            x = R - static_cast<int>(SkinNumbers::roundHalfEven((R - L) / 2.0));
        }
    }
}

void drawMainArea(const Context& ctx) {
    PreviewScene& s = ctx.scene;
    // Cleared before the view is checked, so a view without rows keeps none recorded from an
    // earlier draw.
    s.rowsPastFoot.clear();
    const View view = ctx.in.view;
    if (view != View::Agenda && view != View::Email && view != View::Tasks)
        return;
    const CGlanceway& skin = ctx.in.skin;
    const auto [L, T, R, B] = PreviewGeometry::edges(skin.RectMain());

    SceneLabel& heading = s.lblAgendaHeading;
    if (view == View::Agenda) {
        heading.text = ctx.set.days.empty() ? dayHeading(SampleDay{0, {}}, ctx)
                                            : dayHeading(ctx.set.days.front(), ctx);
        place(heading, L + skin.ImagesPOOMWidth() + 2, T, R - L);
    } else {
        heading.text = view == View::Email ? PreviewTexts::kInboxHeading.arg(ctx.set.mails.size())
                                           : PreviewTexts::kTasksHeading;
        place(heading, L, T, R - L);
    }
    heading.visible = true;
    styleHeading(heading, ctx);
    // This is the same two pixels above the label's foot that nextHeading uses; the rows start
    // three pixels below the line.
    lineUnder(s.lnAgendaHeading, heading, L, R, heading.box.height + T - 2);

    const QImage strip = stripFor(ctx.tools, ctx.in.poomBox, ctx.in.workingDirectory,
                                  BuiltinStrips::kPoomFile, &BuiltinArt::POOMStrip);
    CellPainter poom(ctx.tools.painter, s.layer, strip, skin.ImagesPOOMWidth(),
                     skin.ImagesPOOMHeight());
    Flow flow(s, B);
    // The flow is still open and pinned, so the heading is admitted in any case; the call records
    // one that overruns a very low main area.
    flow.admit(s.lnAgendaHeading.y1 + 1, true, heading.text);
    const Layout layout{
        ctx, poom, flow, L, T, R, B, skin.ImagesPOOMWidth(), skin.ImagesPOOMHeight()};
    if (view == View::Agenda)
        agendaRows(layout);
    else if (view == View::Email)
        mailRows(layout);
    else
        taskRows(layout, s.lnAgendaHeading.y1 + 3);
}

void showGroupsForView(PreviewScene& s, View view) {
    const bool agenda = view == View::Agenda;
    const bool email = view == View::Email;
    const bool listView = agenda || email || view == View::Tasks;

    // The first heading and its line are the only elements switched on here; everything else is
    // only ever hidden.
    s.lblAgendaHeading.visible = listView;
    s.lnAgendaHeading.visible = listView;
    if (!agenda) {
        hideFrom(s.lblAgenda, 0);
        hideFrom(s.lblAgendaSubject, 0);
        for (bool* visible : {&s.lblAgendaHeading2.visible, &s.lnAgendaHeading2.visible,
                              &s.lblAgendaHeading3.visible, &s.lnAgendaHeading3.visible})
            *visible = false;
    }
    // Agenda, Email and Tasks all use the task labels, so these go only in the remaining views.
    if (!listView) {
        hideFrom(s.lblTask, 0);
        hideFrom(s.lblTaskSubject, 0);
    }
    if (!email) {
        hideFrom(s.lblEmail, 0);
        hideFrom(s.imgEmail, 0);
    }
    if (view != View::Launcher) {
        hideFrom(s.imgLauncher, 0);
        hideFrom(s.lblLauncher, 0);
    }
}

} // namespace SampleContent
