// Dragging areas on the preview: handles, pointer, threshold, clamp and drop.
#include "controls/drag_drop.h"
#include "controls/preview_widget.h"

#include "document/area_members.h"
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "preview/builtin_art.h"
#include "preview/draw_preview.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

namespace {

// Number of unscaled pixel rows in the widget above the drawing surface. Areas count from the
// surface, mouse positions from the widget, so it is added on the way to a widget position.
constexpr int kTop = SceneRenderer::kSurfaceTop;

// A New skin drawn with its borders on, shown in the widget.
struct DragFixture {
    // The order of the members matters. The renderer is built on art, and the widget is given
    // pointers to the scene and the renderer, so those come before it and are destroyed after it.
    // The spies come last because they watch the widget.
    CGlanceway skin;
    BuiltinArt art;
    PaintEffects painter;
    PictureCache strips;
    PreviewScene scene;
    SceneRenderer renderer{art};
    PreviewWidget widget;
    QSignalSpy status{&widget, &PreviewWidget::dragStatus};
    QSignalSpy dropped{&widget, &PreviewWidget::areaDropped};

    explicit DragFixture(bool borders = true, int scale = 1) {
        ApplyNewSkinValues(skin);
        // A known rectangle, 220 by 210 with its corner at (10, 40), from which the expected
        // corners below are worked out.
        skin.RectMain() = CRect(10, 40, 230, 250);
        redraw(borders);
        // The scale has to be set before the resize, since sizeHint grows with it.
        widget.setScale(scale);
        widget.setScene(&scene, &renderer);
        widget.resize(widget.sizeHint());
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    void redraw(bool borders) {
        // The date and the locale are fixed, so the drawing does not depend on the day or the
        // machine. The scene is filled from the skin only here: a test that changes the skin must
        // call redraw before the widget can show it.
        const PreviewInputs in{
            skin,      QString(),    QString(), QString(),         QString(),
            QString(), View::Agenda, borders,   QDate(2001, 7, 5), QLocale(QLocale::English)};
        DrawPreview(in, scene, PreviewTools{art, painter, strips});
        widget.refresh();
    }

    // A surface pixel as a widget position.
    QPoint at(int x, int y) const { return QPoint(x, y + kTop) * widget.scale(); }

    QPoint corner(Area area) const {
        return QPoint(scene.shpBorder[area].box.left, scene.shpBorder[area].box.top);
    }
    // Needs at least one signal, as last() must not be called on an empty list.
    QString lastStatus() const { return status.last().at(0).toString(); }
};

Area droppedArea(const DragFixture& f) {
    return f.dropped.last().at(0).value<Area>();
}

} // namespace

TEST(PreviewWidgetDrag, ThresholdThenFirstMoveStartsWithoutMovingThenCornerFollows) {
    DragFixture f;
    QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.at(100, 100));
    // Two pixels each way is a shaky click, not a drag.
    for (const QPoint d : {QPoint(2, 0), QPoint(-2, 2), QPoint(2, -2), QPoint(0, 0)})
        QTest::mouseMove(&f.widget, f.at(100 + d.x(), 100 + d.y()));
    EXPECT_EQ(f.status.count(), 0);
    EXPECT_EQ(f.corner(Area::Main), QPoint(10, 40));

    QTest::mouseMove(&f.widget, f.at(103, 100)); // starts the drag, moves nothing
    EXPECT_EQ(f.status.count(), 0);
    EXPECT_EQ(f.corner(Area::Main), QPoint(10, 40));

    // The pointer keeps its distance from the corner at the press, (90, 60), not at the move that
    // started the drag: (90, 90) less that is (0, 30).
    QTest::mouseMove(&f.widget, f.at(90, 90));
    ASSERT_EQ(f.status.count(), 1);
    EXPECT_EQ(f.lastStatus(), QStringLiteral("Left=0, Top=30"));
    EXPECT_EQ(f.corner(Area::Main), QPoint(0, 30));
    EXPECT_EQ(f.scene.shpBorder[Area::Main].box.width, 220);
    // The handle stays where the drag began until the next redraw.
    EXPECT_EQ(f.scene.lblDrag[Area::Main].box.left, 10);

    QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, f.at(90, 90));
    ASSERT_EQ(f.dropped.count(), 1);
    EXPECT_EQ(droppedArea(f), Area::Main);
    // The drop gives the new corner in surface pixels. The widget has moved only the border in the
    // scene; the skin is still unchanged.
    EXPECT_EQ(f.dropped.last().at(1).toPoint(), QPoint(0, 30));

    // The owner writes the drop into the area's rectangle, keeping its size.
    DragDrop::applyDrop(areaRect(f.skin, droppedArea(f)), f.dropped.last().at(1).toPoint());
    EXPECT_EQ(f.skin.RectMain(), CRect(0, 30, 220, 240));
}

TEST(PreviewWidgetDrag, ReleaseWithoutDragDropsNothing) {
    DragFixture f;
    // None of these moves exceeds two pixels on either axis, so press and release stay a click and
    // add nothing to the counts below.
    for (const QPoint d : {QPoint(0, 0), QPoint(2, 2), QPoint(-2, -1)}) {
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.at(100, 100));
        QTest::mouseMove(&f.widget, f.at(100 + d.x(), 100 + d.y()));
        QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, f.at(100 + d.x(), 100 + d.y()));
    }
    // A drag that started but never moved drops the corner where it was.
    QTest::mousePress(&f.widget, Qt::RightButton, {}, f.at(100, 100));
    // Four pixels down start a drag, with the right button as well. As this first move only starts
    // it, the release drops the old corner and no status is sent.
    QTest::mouseMove(&f.widget, f.at(100, 104));
    QTest::mouseRelease(&f.widget, Qt::RightButton, {}, f.at(100, 104));
    EXPECT_EQ(f.status.count(), 0);
    ASSERT_EQ(f.dropped.count(), 1);
    EXPECT_EQ(f.dropped.last().at(1).toPoint(), QPoint(10, 40));
}

TEST(PreviewWidgetDrag, CornerIsHeldToTheSurfaceOnly) {
    // Only the corner is limited, to 0 to 240 across and 0 to 269 down, so the area itself may
    // hang over the right edge and the foot. The pointer at (400, 500) asks for (310, 440) and
    // gets (240, 269); at (350, 70) it asks for (260, 10), and only x is cut.
    struct Case {
        QPoint to; // surface pixel the pointer goes to
        QPoint corner;
    };
    // Grabbed at (100, 100), 90 right of and 60 below the corner (10, 40).
    for (const Case c : {Case{{20, 30}, {0, 0}}, Case{{400, 500}, {240, 269}},
                         Case{{-50, 200}, {0, 140}}, Case{{350, 70}, {240, 10}}}) {
        SCOPED_TRACE(testing::Message() << c.to.x() << "," << c.to.y());
        // A new fixture for each case puts the corner back at (10, 40).
        DragFixture f;
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.at(100, 100));
        // Uses up the move that only starts the drag, so the next one sets the corner.
        QTest::mouseMove(&f.widget, f.at(110, 100));
        QTest::mouseMove(&f.widget, f.at(c.to.x(), c.to.y()));
        EXPECT_EQ(f.corner(Area::Main), c.corner);
        EXPECT_EQ(f.lastStatus(),
                  QStringLiteral("Left=%1, Top=%2").arg(c.corner.x()).arg(c.corner.y()));
        QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, f.at(c.to.x(), c.to.y()));
        ASSERT_EQ(f.dropped.count(), 1);
        EXPECT_EQ(f.dropped.last().at(1).toPoint(), c.corner);
    }
}

TEST(PreviewWidgetDrag, ScaledWidgetMapsPointerBackToSurfacePixels) {
    DragFixture f(true, 3);
    // The unscaled frame is 240 by 320 pixels.
    EXPECT_EQ(f.widget.sizeHint(), QSize(720, 960));
    // Dividing by the scale drops the remainder, 302 / 3 = 100, so all nine widget pixels of a 3
    // by 3 block mean the same surface pixel. The rows above the surface are taken off after the
    // division.
    EXPECT_EQ(f.widget.toSurface(QPoint(302, 302)), QPoint(100, 100 - kTop));
    QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.at(100, 100));
    QTest::mouseMove(&f.widget, f.at(110, 100));
    QTest::mouseMove(&f.widget, f.at(105, 97) + QPoint(2, 2)); // inside pixel (105, 97)
    EXPECT_EQ(f.corner(Area::Main), QPoint(15, 37));
    QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, f.at(105, 97));
    EXPECT_EQ(f.dropped.last().at(1).toPoint(), QPoint(15, 37));
}

TEST(PreviewWidgetHandles, PointerAndTooltipsOverVisibleHandles) {
    DragFixture f;
    // No button is held: hovering alone has to change the pointer.
    QTest::mouseMove(&f.widget, f.at(100, 100));
    EXPECT_EQ(f.widget.cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(f.widget.toolTipAt(f.at(100, 100)), QStringLiteral("Main Area"));
    EXPECT_EQ(f.widget.toolTipAt(f.at(5, 5)), QStringLiteral("Toolbar"));
    EXPECT_EQ(f.widget.toolTipAt(f.at(160, 30)), QStringLiteral("Second Toolbar"));
    EXPECT_EQ(f.widget.toolTipAt(f.at(210, 25)), QStringLiteral("Page Select"));
    QTest::mouseMove(&f.widget, f.at(2, 30)); // no area there
    EXPECT_NE(f.widget.cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(f.widget.toolTipAt(f.at(2, 30)), QString());
    EXPECT_EQ(f.widget.toolTipAt(QPoint(100, 5)), QString()) << "title bar";

    f.skin.SetDividedToolbar(true);
    f.skin.RectTool1Mail() = CRect(30, 1, 50, 17);
    // The handles come from the scene, so the changed skin has no effect on them until it is drawn
    // again.
    f.redraw(true);
    EXPECT_EQ(f.widget.toolTipAt(f.at(35, 5)), QString()) << "divided buttons carry none";
    QTest::mouseMove(&f.widget, f.at(35, 5));
    EXPECT_EQ(f.widget.cursor().shape(), Qt::SizeAllCursor);
}

TEST(PreviewWidgetHandles, AnAreaReachingPastTheSurfaceIsGrabbedOnlyOnTheSurface) {
    // The main area runs past the right edge and the foot of the surface; the
    // widget is wider than the frame, as a layout may make it.
    DragFixture f;
    f.skin.RectMain() = CRect(200, 200, 300, 300);
    f.redraw(true);
    // Makes position 240 a real place in the widget although the surface ends at column 239. The
    // area covers it on paper, and it still must not be grabbed.
    f.widget.resize(400, f.widget.height());
    struct Case {
        QPoint at; // surface pixel
        bool grabs;
    };
    for (const Case c : {Case{{239, 230}, true}, Case{{240, 230}, false}, Case{{220, 268}, true},
                         Case{{220, 269}, false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        const QPoint pos = f.at(c.at.x(), c.at.y());
        EXPECT_EQ(f.widget.toolTipAt(pos), c.grabs ? QStringLiteral("Main Area") : QString());
        QTest::mouseMove(&f.widget, pos);
        EXPECT_EQ(f.widget.cursor().shape() == Qt::SizeAllCursor, c.grabs);
        // All cases share one fixture and its spy, so only the drops added by this case are
        // counted.
        const qsizetype before = f.dropped.count();
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, pos);
        // Two moves are needed: the first starts the drag, the second moves the area.
        QTest::mouseMove(&f.widget, pos - QPoint(10, 10));
        QTest::mouseMove(&f.widget, pos - QPoint(20, 20));
        QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, pos - QPoint(20, 20));
        EXPECT_EQ(f.dropped.count() - before, c.grabs ? 1 : 0);
        // The drop was not written into the skin, so drawing again puts the border back at its old
        // place for the next case.
        f.redraw(true);
    }
}

TEST(PreviewWidgetHandles, TopmostOfOverlappingHandlesTakesThePress) {
    // The New skin puts the option button and the toolbar caption on the
    // same rectangle; the later border lies on top.
    DragFixture f;
    EXPECT_EQ(f.widget.toolTipAt(f.at(200, 10)), QStringLiteral("Toolbar Caption"));
    // Changing the order of the borders is enough; the widget finds the new topmost area without a
    // redraw.
    f.scene.bringBorderToFront(Area::OptionButton);
    EXPECT_EQ(f.widget.toolTipAt(f.at(200, 10)), QStringLiteral("Option Button"));
    QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.at(200, 10));
    QTest::mouseMove(&f.widget, f.at(190, 10));
    QTest::mouseMove(&f.widget, f.at(180, 12));
    QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, f.at(180, 12));
    ASSERT_EQ(f.dropped.count(), 1);
    EXPECT_EQ(droppedArea(f), Area::OptionButton);
    // The pointer went 20 left and 2 down from the press, so the option button's corner started at
    // (160, 1).
    EXPECT_EQ(f.dropped.last().at(1).toPoint(), QPoint(140, 3));
}

TEST(PreviewWidgetHandles, WithBordersOffNothingCanBeDragged) {
    DragFixture f(false);
    QTest::mouseMove(&f.widget, f.at(100, 100));
    EXPECT_NE(f.widget.cursor().shape(), Qt::SizeAllCursor);
    // The same kind of press and moves drags the main area when borders are on; here it must send
    // neither signal.
    QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.at(100, 100));
    QTest::mouseMove(&f.widget, f.at(120, 100));
    QTest::mouseMove(&f.widget, f.at(140, 100));
    QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, f.at(140, 100));
    EXPECT_EQ(f.status.count(), 0);
    EXPECT_EQ(f.dropped.count(), 0);
}

TEST(DragDrop, HandleZeroMovesTheAgendaButtonOfADividedToolbar) {
    CGlanceway skin;
    skin.RectToolbar1() = CRect(1, 1, 111, 17);
    skin.RectTool1Agenda() = CRect(5, 5, 25, 21);
    skin.SetDividedToolbar(true);
    // With a divided toolbar, areaRect gives the agenda button's rectangle for Area::Toolbar. The
    // drop keeps its size of 20 by 16 and does not cut it at the surface, so the right edge
    // becomes 260, while the undivided toolbar's rectangle stays as it was.
    DragDrop::applyDrop(areaRect(skin, Area::Toolbar), QPoint(240, 0));
    EXPECT_EQ(skin.RectTool1Agenda(), CRect(240, 0, 260, 16));
    EXPECT_EQ(skin.RectToolbar1(), CRect(1, 1, 111, 17));
}
