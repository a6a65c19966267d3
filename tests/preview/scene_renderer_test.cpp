// Turning a scene into the device picture.
#include "preview/scene_renderer.h"

#include "preview/builtin_art.h"
#include "preview/preview_scene.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kTop = SceneRenderer::kSurfaceTop;

// Pixels of the surface that differ between two frames.
int differences(const QImage& a, const QImage& b, const QRect& inside) {
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
    // QRect(30, 40, 60, 13) covers columns 30 to 89 and rows 40 to 52. The rectangle must lie on
    // the surface, since pixel() needs valid coordinates.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += a.pixel(x, y + kTop) != b.pixel(x, y + kTop);
    return n;
}

// A scene with the renderer that draws it. art has to be declared before renderer, because members
// are initialised in declaration order and renderer is built from art. A new instance has drawn
// nothing yet, so the tests below copy a scene into one to get a reference frame.
struct Renderer {
    BuiltinArt art;
    SceneRenderer renderer{art};
    PreviewScene scene;
    QImage render() const { return renderer.render(scene); }
};

} // namespace

TEST(SceneRenderer, FrameAroundAWhiteSurfaceThenBackgroundThenLayer) {
    Renderer r;
    QImage frame = r.render();
    ASSERT_EQ(frame.size(), QSize(240, 320));
    EXPECT_EQ(frame.pixel(120, kTop), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(120, kTop + 268), qRgb(255, 255, 255));
    // The device's bars lie outside the surface.
    EXPECT_EQ(frame.pixel(120, 5), r.art.DeviceFrame().pixel(120, 5));
    EXPECT_EQ(frame.pixel(120, 319), r.art.DeviceFrame().pixel(120, 319));

    // The picture is smaller than the surface on purpose: its last pixel is (99, 49), so a white
    // pixel at column 100 shows that it is drawn at its own size from the top left corner.
    r.scene.background = QImage(100, 50, QImage::Format_ARGB32_Premultiplied);
    r.scene.background.fill(qRgb(0, 0, 200));
    // One opaque pixel in the layer: it must cover the background at (10, 10), while its neighbour
    // at column 11 still lets the background through.
    r.scene.layer.setPixel(10, 10, qRgb(200, 0, 0));
    frame = r.render();
    EXPECT_EQ(frame.pixel(10, kTop + 10), qRgb(200, 0, 0));
    EXPECT_EQ(frame.pixel(11, kTop + 10), qRgb(0, 0, 200));
    EXPECT_EQ(frame.pixel(99, kTop + 49), qRgb(0, 0, 200));
    EXPECT_EQ(frame.pixel(100, kTop + 49), qRgb(255, 255, 255)) << "background is not stretched";
    EXPECT_EQ(frame.pixel(120, 5), r.art.DeviceFrame().pixel(120, 5));
}

TEST(SceneRenderer, BorderIsABrokenOutlineWithoutFill) {
    Renderer r;
    SceneBorder& b = r.scene.shpBorder[Area::Main];
    b.box = SceneBox{20, 30, 40, 20};
    b.color = QColor(0, 128, 0);
    b.visible = true;
    const QImage frame = r.render();
    int on = 0;
    int off = 0;
    for (int x = 20; x < 60; ++x) {
        // Rows 30 and 49 are the first and last of the box (30 + 20 - 1 = 49). Together they have
        // 80 outline pixels; over 30 in the border's colour and over 30 not means dashes rather
        // than a solid or nearly empty line.
        for (int y : {30, 49}) {
            const bool drawn = frame.pixel(x, kTop + y) == qRgb(0, 128, 0);
            on += drawn;
            off += !drawn;
        }
    }
    EXPECT_GT(on, 30);
    EXPECT_GT(off, 30);
    EXPECT_EQ(frame.pixel(40, kTop + 40), qRgb(255, 255, 255)) << "inside stays unfilled";
    // Row 50 is the first below the box. An outline one pixel too tall, as QPainter::drawRect
    // gives with a one-pixel pen, would show up here.
    EXPECT_EQ(frame.pixel(40, kTop + 50), qRgb(255, 255, 255)) << "nothing below the box";

    b.visible = false;
    EXPECT_EQ(differences(r.render(), Renderer().render(), QRect(0, 0, 240, 269)), 0);
}

TEST(SceneRenderer, BorderShowsOnDarkAndLightPicturesAlike) {
    struct Case {
        QRgb picture;
        QColor border;
        // The tone expected in the gaps between dashes: white for the two dark pairs, black for
        // the two light ones. Where border and picture have the same colour, only this tone makes
        // the outline visible.
        QRgb between;
    };
    for (const Case c : {Case{qRgb(0, 0, 0), QColor(0, 0, 0), qRgb(255, 255, 255)},
                         Case{qRgb(20, 20, 60), QColor(255, 0, 0), qRgb(255, 255, 255)},
                         Case{qRgb(255, 255, 255), QColor(255, 255, 255), qRgb(0, 0, 0)},
                         Case{qRgb(250, 240, 200), QColor(255, 255, 0), qRgb(0, 0, 0)}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.picture << " " << c.border.rgb());
        Renderer r;
        r.scene.background = QImage(240, 269, QImage::Format_ARGB32_Premultiplied);
        r.scene.background.fill(c.picture);
        SceneBorder& b = r.scene.shpBorder[Area::Main];
        b.box = SceneBox{20, 30, 40, 20};
        b.color = c.border;
        b.visible = true;
        const QImage frame = r.render();
        // Every pixel of the outline is one of the two tones, and each
        // tone comes every four pixels.
        for (int x = 20; x < 60; ++x) {
            const QRgb at = frame.pixel(x, kTop + 30);
            EXPECT_TRUE(at == c.border.rgb() || at == c.between) << x;
        }
        // Columns 20 and 22 fall on different tones and 24 is back on the first, so a solid line
        // fails the first check and a pattern with another rhythm can fail the second.
        EXPECT_NE(frame.pixel(20, kTop + 30), frame.pixel(22, kTop + 30));
        EXPECT_EQ(frame.pixel(20, kTop + 30), frame.pixel(24, kTop + 30));
        EXPECT_EQ(frame.pixel(40, kTop + 40), c.picture) << "inside stays unfilled";
    }
}

TEST(SceneRenderer, LabelTextStaysInsideItsBox) {
    Renderer r;
    SceneLabel& l = r.scene.lblAgendaHeading;
    l.text = QStringLiteral("A long heading that does not fit into its label at all WWWW");
    l.box = SceneBox{30, 40, 60, 13};
    l.color = Qt::black;
    // Taken before the label is made visible, so the two frames differ in nothing but the text.
    const QImage without = r.render();
    l.visible = true;
    const QImage with = r.render();
    // The first check makes sure that text is drawn at all; without it the second would also hold
    // for an empty label. Equal counts for the surface and the box then mean that no pixel outside
    // the box changed.
    EXPECT_GT(differences(with, without, QRect(30, 40, 60, 13)), 20);
    EXPECT_EQ(differences(with, without, QRect(0, 0, 240, 269)),
              differences(with, without, QRect(30, 40, 60, 13)));
}

TEST(SceneRenderer, WrappedLineThatDoesNotFitWholeIsLeftOut) {
    Renderer r;
    SceneLabel& l = r.scene.lblAgendaSubject[0];
    l.text = QStringLiteral("Meeting Conference Room");
    l.visible = true;
    const QImage without = r.render();
    // At height 13 the comparison covers the single row 62, at height 40 the 28 rows 62 to 89. The
    // same text is laid out both times, so only the room for the second line differs.
    for (const int height : {13, 40}) {
        SCOPED_TRACE(height);
        l.box = SceneBox{20, 50, 60, height}; // the text wraps after "Meeting"
        const QImage with = r.render();
        // Rows 12 and below of the label hold the second line or nothing.
        const int below = differences(with, without, QRect(20, 50 + 12, 60, height - 12));
        if (height == 13)
            EXPECT_EQ(below, 0);
        else
            EXPECT_GT(below, 20);
    }
}

TEST(SceneRenderer, AlignmentMovesTheText) {
    Renderer r;
    SceneLabel& l = r.scene.lblToolbar;
    l.text = QStringLiteral("Tasks");
    l.box = SceneBox{0, 0, 200, 17};
    l.visible = true;
    l.align = Qt::AlignLeft;
    const QImage left = r.render();
    l.align = Qt::AlignRight;
    const QImage right = r.render();
    // The word is short against the 200-pixel label, so switching sides changes both ends: the
    // first 40 columns lose it and the last 40, from 160 to 199, gain it.
    EXPECT_GT(differences(left, right, QRect(0, 0, 40, 17)), 10);
    EXPECT_GT(differences(left, right, QRect(160, 0, 40, 17)), 10);
}

TEST(SceneRenderer, IconsAndLinesShowOnlyWhenVisible) {
    Renderer r;
    const QImage blank = r.render();
    // Icon and line get their full geometry while still hidden, so the unchanged frame below is
    // owed to the visible flag and not to an empty box.
    r.scene.imgLauncher[3].box = SceneBox{100, 100, 16, 16};
    r.scene.lnAgendaHeading = SceneLine{10, 60, 50, 60, QColor(0, 0, 255), false};
    EXPECT_EQ(differences(r.render(), blank, QRect(0, 0, 240, 269)), 0);
    r.scene.imgLauncher[3].visible = true;
    r.scene.lnAgendaHeading.visible = true;
    const QImage shown = r.render();
    EXPECT_GT(differences(shown, blank, QRect(100, 100, 16, 16)), 10);
    EXPECT_EQ(shown.pixel(10, kTop + 60), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(49, kTop + 60), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(30, kTop + 61), qRgb(255, 255, 255));
}

// The renderer keeps each label's laid-out text between frames; whatever a
// label's text, font, box or alignment becomes, its picture is the one a
// renderer that never drew it before makes.
TEST(SceneRenderer, AChangedLabelLooksAsIfDrawnTheFirstTime) {
    // None of these lambdas captures anything, so each converts to a plain function pointer.
    struct Change {
        const char* name;
        void (*apply)(SceneLabel&);
    };
    const Change changes[] = {
        {"text", [](SceneLabel& l) { l.text = QStringLiteral("Conference Room Meeting"); }},
        {"font", [](SceneLabel& l) { l.font.name = QStringLiteral("DejaVu Sans"); }},
        {"size", [](SceneLabel& l) { l.font.size = 12; }},
        {"bold", [](SceneLabel& l) { l.font.bold = true; }},
        {"narrower", [](SceneLabel& l) { l.box.width = 30; }},
        {"wider", [](SceneLabel& l) { l.box.width = 200; }},
        {"taller", [](SceneLabel& l) { l.box.height = 40; }},
        {"moved", [](SceneLabel& l) { l.box.left += 7; }},
        {"right aligned", [](SceneLabel& l) { l.align = Qt::AlignRight; }},
        {"centred", [](SceneLabel& l) { l.align = Qt::AlignHCenter; }},
        {"colour", [](SceneLabel& l) { l.color = QColor(200, 0, 0); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // A new renderer for each change, so that every change is tried against a layout kept from
        // the same starting label and not on top of the earlier changes.
        Renderer kept;
        SceneLabel& l = kept.scene.lblAgendaSubject[0];
        l.text = QStringLiteral("Meeting Conference Room");
        l.box = SceneBox{20, 50, 90, 13};
        l.visible = true;
        const QImage first = kept.render();
        c.apply(l);
        const QImage changed = kept.render();
        Renderer fresh;
        // Only the scene is copied; what the kept renderer remembers from its first frame stays
        // behind, so fresh has to lay the text out anew.
        fresh.scene = kept.scene;
        EXPECT_EQ(changed, fresh.render());
        // Guards the check above: a change without visible effect would pass it even if the
        // renderer wrongly reused the old layout.
        EXPECT_NE(changed, first);
    }
}

// A label's pixels are kept between frames and taken again only where what
// lies under its text is as it was: every frame of a session in which the
// picture, the strips, the other labels and the label's place change is the
// frame a renderer drawing it for the first time makes.
TEST(SceneRenderer, ALabelOverOtherPixelsLooksAsIfDrawnTheFirstTime) {
    // A picture white on the left and dark blue on the right.
    QImage halves(240, 269, QImage::Format_ARGB32_Premultiplied);
    halves.fill(Qt::white);
    // Columns 120 to 239 become dark. The colour is opaque, so its premultiplied value is the same
    // and can be written directly.
    for (int y = 0; y < 269; ++y)
        for (int x = 120; x < 240; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 120));
    struct Step {
        const char* name;
        std::function<void(PreviewScene&)> apply;
    };
    // The steps build on one another, so their order matters. The label is 90 wide: at left -40
    // only columns 0 to 49 remain on the surface, and at left 130 it lies wholly on the dark half.
    // At top 260 only rows 260 to 268 of its 17 are left.
    const Step steps[] = {
        {"first drawn", [](PreviewScene&) {}},
        {"drawn again", [](PreviewScene&) {}},
        {"half past the surface's left edge", [](PreviewScene& s) { s.lblToolbar.box.left = -40; }},
        {"back", [](PreviewScene& s) { s.lblToolbar.box.left = 20; }},
        {"a picture behind", [&](PreviewScene& s) { s.background = halves; }},
        {"moved onto the dark half", [](PreviewScene& s) { s.lblToolbar.box.left = 130; }},
        {"moved back", [](PreviewScene& s) { s.lblToolbar.box.left = 20; }},
        {"a strip cell under the text",
         [](PreviewScene& s) {
             // The cell covers columns 22 to 43 inside the label's box, so the ground under the
             // text changes while the label itself does not.
             for (int y = 0; y < 16; ++y)
                 for (int x = 22; x < 44; ++x)
                     s.layer.setPixel(x, 40 + y, qRgb(0, 160, 0));
         }},
        {"the strip gone", [](PreviewScene& s) { s.clearLayer(); }},
        {"a label beneath changes",
         [](PreviewScene& s) { s.lblDate.text = QStringLiteral("Thursday July, 05 2001"); }},
        {"half past the edge again", [](PreviewScene& s) { s.lblToolbar.box.left = -40; }},
        {"past the foot", [](PreviewScene& s) { s.lblToolbar.box.top = 260; }},
        {"whole again",
         [](PreviewScene& s) {
             // Sets the whole box, because the two steps before left it at left -40 and top 260.
             s.lblToolbar.box = SceneBox{20, 40, 90, 17};
         }},
        {"the picture taken away", [](PreviewScene& s) { s.background = QImage(); }},
    };
    // Declared outside the loop, unlike fresh, so that pixels kept from one step are there to be
    // wrongly reused in the next.
    Renderer kept;
    SceneLabel& date = kept.scene.lblDate;
    date.text = QStringLiteral("Wednesday");
    // Overlaps the box of lblToolbar, columns 20 to 109 and rows 40 to 54, so a new date text
    // changes what lies under the other label.
    date.box = SceneBox{10, 38, 200, 17};
    date.visible = true;
    SceneLabel& l = kept.scene.lblToolbar;
    l.text = QStringLiteral("Agenda Tasks");
    l.box = SceneBox{20, 40, 90, 17};
    l.color = QColor(200, 40, 0);
    l.visible = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.apply(kept.scene);
        const QImage frame = kept.render();
        Renderer fresh;
        fresh.scene = kept.scene;
        EXPECT_EQ(frame, fresh.render());
    }
}

// Many labels come and go in an editing session: the renderer forgets the
// oldest layouts, and what it draws afterwards is still right.
TEST(SceneRenderer, ManyLabelsOverManyFramesStayRight) {
    Renderer kept;
    SceneLabel& l = kept.scene.lblToolbar;
    l.box = SceneBox{0, 0, 200, 17};
    l.visible = true;
    // Each number gives a different text, so every frame needs a layout not seen before and the
    // older ones pile up.
    for (int i = 0; i < 700; ++i) {
        l.text = QStringLiteral("Caption %1").arg(i);
        kept.render();
    }
    // The first text drawn, and so the oldest layout of the session.
    l.text = QStringLiteral("Caption 0");
    Renderer fresh;
    fresh.scene = kept.scene;
    EXPECT_EQ(kept.render(), fresh.render());
}

// The renderer paints into the memory of its last frame only when no one
// holds that frame any more.
TEST(SceneRenderer, AFrameHeldStaysAsItWasDrawn) {
    Renderer r;
    SceneLabel& l = r.scene.lblToolbar;
    l.box = SceneBox{0, 0, 200, 17};
    l.text = QStringLiteral("Agenda");
    l.visible = true;
    const QImage agenda = r.render();
    // copy() duplicates the pixels. A plain assignment would share them with agenda, and the
    // comparison below would hold even if the next render painted over both.
    const QImage agendaCopy = agenda.copy();
    l.text = QStringLiteral("Tasks");
    const QImage tasks = r.render();
    EXPECT_EQ(agenda, agendaCopy);
    // Shows that the second render did draw something else, so an untouched agenda is not just the
    // result of two equal pictures.
    EXPECT_NE(tasks, agenda);
}
