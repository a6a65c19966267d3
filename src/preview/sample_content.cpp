#include "preview/sample_content.h"

#include "document/builtin_strips.h"
#include "document/glanceway.h"
#include "document/skin_numbers.h"
#include "preview/builtin_art.h"
#include "preview/cell_painter.h"
#include "preview/date_formats.h"
#include "preview/preview_geometry.h"
#include "preview/preview_texts.h"
#include "preview/strip_resolver.h"

namespace SampleContent {

namespace {

using PreviewGeometry::toQColor;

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
    line.color = heading.color;
    line.visible = true;
}

struct Layout {
    const Context& ctx;
    CellPainter& poom;
    int L, T, R, B, w, h;
};

void taskRows(const Layout& a, int y0) {
    PreviewScene& s = a.ctx.scene;
    const QDate today = a.ctx.in.today;

    SceneLabel& d1 = s.lblTask[0];
    SceneLabel& s1 = s.lblTaskSubject[0];
    d1.text = DateFormats::monthDay(today.addDays(-1));
    d1.box.setLeft(a.L);
    d1.box.setTop(y0);
    d1.color = toQColor(a.ctx.colors.High);
    s1.text = PreviewTexts::kTaskSubjects[0];
    s1.box.setLeft(a.L + 70);
    s1.box.setTop(d1.box.top);
    s1.color = d1.color;
    a.poom.paint(3, a.L + 41, d1.box.top);
    a.poom.paint(1, a.L + a.w + 41, d1.box.top);

    // Rows 2 and 3 show only while they fit above the main area's foot.
    const std::array<QString, 2> dates{DateFormats::monthDay(today), PreviewTexts::kNoDueDate};
    for (int r = 1; r < 3; ++r) {
        SceneLabel& d = s.lblTask[r];
        SceneLabel& sub = s.lblTaskSubject[r];
        d.text = dates[r - 1];
        d.box.setLeft(a.L);
        d.box.setTop(s.lblTask[r - 1].box.top + a.h + 2);
        d.color = toQColor(a.ctx.colors.Normal);
        sub.text = PreviewTexts::kTaskSubjects[r];
        sub.box.setLeft(a.L + 70);
        sub.box.setTop(d.box.top);
        sub.color = d.color;
        const bool fits = d.box.top + a.h <= a.B;
        if (fits) {
            a.poom.paint(4, a.L + 41, d.box.top);
            if (r == 2)
                a.poom.paint(2, a.L + a.w + 41, d.box.top);
        }
        d.visible = fits;
        sub.visible = fits;
    }
}

void agendaRows(const Layout& a) {
    PreviewScene& s = a.ctx.scene;
    const CColorEx& c = a.ctx.colors;
    const int L = a.L, R = a.R, w = a.w, h = a.h;

    a.poom.paint(8, L, a.T);

    SceneLabel& t1 = s.lblAgenda[0];
    SceneLabel& s1 = s.lblAgendaSubject[0];
    t1.box.setLeft(s.lnAgendaHeading.x1);
    t1.box.setTop(s.lnAgendaHeading.y1 + 3);
    t1.color = toQColor(c.Normal);
    s1.box.setLeft(t1.box.left + 90);
    s1.box.setTop(t1.box.top);
    s1.box.setWidth((R - L) - s1.box.left - w - 2);
    s1.color = t1.color;
    a.poom.paint(6, R - w, t1.box.top);

    // Rows 2 and 3: one row lower each, subjects two icons narrower.
    const std::array<CColor, 2> rowColors{c.Normal, c.Low};
    const std::array<int, 2> secondIcon{5, 7};
    for (int r = 1; r < 3; ++r) {
        SceneLabel& t = s.lblAgenda[r];
        SceneLabel& sub = s.lblAgendaSubject[r];
        t.box.setLeft(t1.box.left);
        t.box.setTop(s.lblAgenda[r - 1].box.top + h + 2);
        t.color = toQColor(rowColors[r - 1]);
        sub.box.setLeft(s1.box.left);
        sub.box.setTop(t.box.top);
        sub.box.setWidth(s1.box.width - 2 * w);
        sub.color = t.color;
        a.poom.paint(6, R - w, t.box.top);
        a.poom.paint(secondIcon[r - 1], R - 2 * w - 1, t.box.top);
    }

    SceneLabel& h2 = s.lblAgendaHeading2;
    h2.text = PreviewTexts::kAgendaHeading2Prefix +
              DateFormats::longDate(a.ctx.in.today.addDays(1), a.ctx.in.locale);
    place(h2, L + w + 2, s.lblAgenda[2].box.top + h + 6, R - L);
    h2.visible = true;
    styleHeading(h2, a.ctx);
    lineUnder(s.lnAgendaHeading2, h2, L, R, h2.box.top + h2.box.height - 2);
    a.poom.paint(8, L, h2.box.top);

    SceneLabel& t4 = s.lblAgenda[3];
    SceneLabel& s4 = s.lblAgendaSubject[3];
    t4.box.setLeft(s.lnAgendaHeading2.x1);
    t4.box.setTop(s.lnAgendaHeading2.y1 + 3);
    t4.color = toQColor(c.Normal);
    s4.box.setLeft(t1.box.left + 90);
    s4.box.setTop(t4.box.top);
    s4.box.setWidth((R - L) - s4.box.left - 2 * w - 2);
    s4.color = t4.color;
    a.poom.paint(6, R - w, t4.box.top);
    a.poom.paint(5, R - 2 * w - 1, t4.box.top);

    SceneLabel& t5 = s.lblAgenda[4];
    SceneLabel& s5 = s.lblAgendaSubject[4];
    t5.box.setLeft(t1.box.left);
    t5.box.setTop(t4.box.top + h + 2);
    t5.color = toQColor(c.High);
    s5.box.setLeft(s1.box.left);
    s5.box.setTop(t5.box.top);
    s5.box.setWidth(s1.box.width - 2 * w);
    s5.color = t5.color;
    a.poom.paint(6, R - w, t5.box.top);
    a.poom.paint(7, R - 2 * w - 1, t5.box.top);

    SceneLabel& h3 = s.lblAgendaHeading3;
    h3.text = PreviewTexts::kTasksHeading;
    place(h3, L, t5.box.top + h + 6, R - L);
    h3.visible = true;
    styleHeading(h3, a.ctx);
    lineUnder(s.lnAgendaHeading3, h3, L, R, h3.box.top + h3.box.height - 2);

    taskRows(a, s.lnAgendaHeading3.y1 + 3);
}

void mailRows(const Layout& a) {
    PreviewScene& s = a.ctx.scene;
    const BuiltinArt& art = a.ctx.tools.art;
    const QString yesterday = DateFormats::monthDay(a.ctx.in.today.addDays(-1));
    int top = s.lnAgendaHeading.y1 + 3;
    for (int r = 0; r < 3; ++r) {
        SceneLabel& date = s.lblTask[r];
        SceneLabel& subject = s.lblTaskSubject[r];
        SceneLabel& body = s.lblEmail[r];
        if (r > 0)
            top = s.lblEmail[r - 1].box.top + s.lblEmail[r - 1].box.height + 3;
        date.text = yesterday;
        date.box.setLeft(a.L + 17);
        date.box.setTop(top);
        date.color = toQColor(a.ctx.colors.Normal);

        subject.text = art.Mail(r).subject;
        place(subject, a.L + 65, date.box.top, a.R - (a.L + 65));
        subject.color = date.color;

        body.text = art.Mail(r).body;
        place(body, a.L + 17, date.box.top + a.h + 2, a.R - (a.L + 17));
        body.box.setHeight(2 * a.h + 4);
        body.color = toQColor(a.ctx.colors.High);

        s.imgEmail[r].box.setLeft(a.L);
        s.imgEmail[r].box.setTop(date.box.top + 1);

        date.visible = true;
        subject.visible = true;
    }
}

} // namespace

void layOutLauncher(const Context& ctx) {
    PreviewScene& s = ctx.scene;
    const auto [L, T, R, B] = PreviewGeometry::edges(ctx.in.skin.RectMain());
    int x = L;
    int y = T;
    for (int i = 0; i < PreviewScene::kLauncherCount; ++i) {
        s.imgLauncher[i].box.setLeft(x);
        s.imgLauncher[i].box.setTop(y);
        s.imgLauncher[i].visible = true;
        SceneLabel& name = s.lblLauncher[i];
        name.text = ctx.tools.art.LauncherName(i);
        name.box.setLeft(x + 18);
        name.box.setTop(y);
        name.color = toQColor(ctx.colors.Normal);
        name.visible = true;
        y += 20;
        if (y > B - 16) {
            if (x > L)
                break; // the second column is full
            y = T;
            x = R - static_cast<int>(SkinNumbers::roundHalfEven((R - L) / 2.0));
        }
    }
}

void drawMainArea(const Context& ctx) {
    const View view = ctx.in.view;
    if (view != View::Agenda && view != View::Email && view != View::Tasks)
        return;
    PreviewScene& s = ctx.scene;
    const CGlanceway& skin = ctx.in.skin;
    const auto [L, T, R, B] = PreviewGeometry::edges(skin.RectMain());

    SceneLabel& heading = s.lblAgendaHeading;
    if (view == View::Agenda) {
        heading.text =
            PreviewTexts::kAgendaHeadingPrefix + DateFormats::longDate(ctx.in.today, ctx.in.locale);
        place(heading, L + skin.ImagesPOOMWidth() + 2, T, R - L);
    } else {
        heading.text =
            view == View::Email ? PreviewTexts::kInboxHeading : PreviewTexts::kTasksHeading;
        place(heading, L, T, R - L);
    }
    heading.visible = true;
    styleHeading(heading, ctx);
    lineUnder(s.lnAgendaHeading, heading, L, R, heading.box.height + T - 2);

    const QImage strip =
        StripResolver::resolve(ctx.in.poomBox, ctx.in.workingDirectory, BuiltinStrips::kPoomFile,
                               ctx.tools.art, &BuiltinArt::POOMStrip, ctx.tools.strips);
    CellPainter poom(ctx.tools.painter, s.layer, strip, skin.ImagesPOOMWidth(),
                     skin.ImagesPOOMHeight());
    const Layout layout{ctx, poom, L, T, R, B, skin.ImagesPOOMWidth(), skin.ImagesPOOMHeight()};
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

    s.lblAgendaHeading.visible = listView;
    s.lnAgendaHeading.visible = listView;

    for (std::size_t i = 0; i < s.lblAgenda.size(); ++i) {
        s.lblAgenda[i].visible = agenda;
        s.lblAgendaSubject[i].visible = agenda;
    }
    s.lblAgendaHeading2.visible = agenda;
    s.lnAgendaHeading2.visible = agenda;
    s.lblAgendaHeading3.visible = agenda;
    s.lnAgendaHeading3.visible = agenda;

    // The first row is bold only as the newest mail.
    s.lblTask[0].visible = listView;
    s.lblTaskSubject[0].visible = listView;
    s.lblTask[0].font.bold = email;
    s.lblTaskSubject[0].font.bold = email;
    // Rows 2 and 3 of the tasks were shown or hidden by their fit test.
    for (int r = 1; r < 3; ++r) {
        if (email || !listView) {
            s.lblTask[r].visible = email;
            s.lblTaskSubject[r].visible = email;
        }
    }

    for (std::size_t r = 0; r < s.lblEmail.size(); ++r) {
        s.lblEmail[r].visible = email;
        s.imgEmail[r].visible = email;
    }
    s.lblEmail[0].font.bold = email;

    if (view != View::Launcher) {
        for (int i = 0; i < PreviewScene::kLauncherCount; ++i) {
            s.imgLauncher[i].visible = false;
            s.lblLauncher[i].visible = false;
        }
    }
}

} // namespace SampleContent
