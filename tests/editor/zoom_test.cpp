// The preview zoomed: its size, the window around it, the setting, and a
// drag at three times the size.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDockWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// Delivers one mouse event straight to the widget; sendEvent returns after the handlers have run,
// so the result can be checked on the next line. A move names no button but reports the left one
// as held; a release reports none held, since Qt gives the state after the event.
void mouse(QWidget* w, QEvent::Type type, QPoint pos) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(Zoom, StepsFromOneToFourAndTheWindowGrows) {
    EditorHarness h;
    // A screen with room for the whole preview at four times its size.
    h.services.availableGeometry = [] { return QRect(0, 0, 2560, 1600); };
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    auto* preview = h.find<PreviewWidget>(u"picSkin"_s);
    EXPECT_EQ(preview->size(), QSize(240, 320));
    EXPECT_FALSE(w.tools().isEnabled(Id::kZoomOut));
    // Five clicks for three steps: the scale goes 1, 2, 3, 4, and the two clicks beyond must leave
    // it at 4.
    for (int i = 0; i < 5; ++i)
        w.toolClicked(Id::kZoomIn);
    EXPECT_EQ(preview->scale(), 4);
    EXPECT_EQ(preview->size(), QSize(960, 1280));
    EXPECT_FALSE(w.tools().isEnabled(Id::kZoomIn));
    EXPECT_GE(w.width(), 960);
    EXPECT_GE(w.height(), 1280);
    // The empty default cannot equal "4", so a setting that was never written fails here.
    EXPECT_EQ(h.settings.get(u"Hueloom"_s, u"Options"_s, u"Zoom"_s, QString()), u"4"_s);
    w.toolClicked(Id::kZoomReset);
    EXPECT_EQ(preview->size(), QSize(240, 320));

    // The next start shows the preview as it was left.
    w.toolClicked(Id::kZoomIn);
    // The same harness carries the settings over: the reset went back to 1 and one click made it
    // 2. The preview is looked up in the new window, as the earlier pointer came from the first.
    frmMain& again = h.start(h.skinOf(folder));
    EXPECT_EQ(again.findChild<PreviewWidget*>(u"picSkin"_s)->scale(), 2);
}

TEST(Zoom, ADragAtThreeTimesTheSizeLandsOnTheDevicesPixels) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    w.toolClicked(Id::kBorders);
    w.toolClicked(Id::kZoomIn);
    w.toolClicked(Id::kZoomIn);
    auto* preview = h.find<PreviewWidget>(u"picSkin"_s);
    ASSERT_EQ(preview->scale(), 3);
    // The main area's handle starts at (5, 45) of the surface.
    const auto at = [](QPoint surface) {
        // Each device pixel is a block of 3 by 3 widget pixels, and the added (1, 1) aims at its
        // middle. Surface (6, 46) gives x = 6 * 3 + 1 = 19 and y = (46 + kSurfaceTop) * 3 + 1.
        return (surface + QPoint(0, SceneRenderer::kSurfaceTop)) * 3 + QPoint(1, 1);
    };
    EXPECT_EQ(preview->toolTipAt(at(QPoint(6, 46))), u"Main Area"_s);
    mouse(preview, QEvent::MouseButtonPress, at(QPoint(6, 46)));
    mouse(preview, QEvent::MouseMove, at(QPoint(9, 46)));
    mouse(preview, QEvent::MouseMove, at(QPoint(21, 61)));
    mouse(preview, QEvent::MouseButtonRelease, at(QPoint(21, 61)));
    // From (6, 46) to (21, 61) is (15, 15) in device pixels, though the pointer went 45 widget
    // pixels each way. All four edges move alike, so the size stays 230 by 220.
    EXPECT_EQ(w.state().skin().RectMain(), CRect(20, 60, 250, 280));
}

TEST(Zoom, TheWindowStaysOnTheScreenAndGivesTheRoomBack) {
    for (const QRect room : {QRect(0, 0, 1280, 800), QRect(0, 0, 1366, 768)}) {
        SCOPED_TRACE(testing::Message() << room.width() << "x" << room.height());
        EditorHarness h;
        h.services.availableGeometry = [room] { return room; };
        const QString folder = h.copyExample();
        frmMain& w = h.start(h.skinOf(folder));
        w.buildPanels();
        w.toolClicked(Id::kCheckSkin);
        QApplication::processEvents();
        // Measured once the panels and the report are there and pending events are done, so that
        // the comparison at the end differs by the zoom alone.
        const QSize atOne = w.size();
        auto* scroll = h.find<QScrollArea>(u"scrPreview"_s);
        auto* tabs = h.find<LightTab>(u"LightTab1"_s);
        for (int zoom = 1; zoom <= 4; ++zoom) {
            SCOPED_TRACE(zoom);
            if (zoom > 1)
                w.toolClicked(Id::kZoomIn);
            QApplication::processEvents();
            EXPECT_TRUE(room.contains(w.frameGeometry())) << "on the screen";
            // Every panel, the report and the status line within the window,
            // at the size their controls need.
            for (int panel = 0; panel < frmMain::kPanelCount; ++panel) {
                tabs->SetActiveTab(panel);
                QApplication::processEvents();
                EXPECT_GE(tabs->width(), tabs->minimumSizeHint().width()) << panel;
                EXPECT_GE(tabs->height(), tabs->minimumSizeHint().height()) << panel;
                // geometry() is relative to the parent widget; taking off pos() and adding the
                // mapped origin gives the same rectangle in the coordinates of w.rect().
                EXPECT_TRUE(w.rect().contains(
                    tabs->geometry().translated(tabs->mapTo(&w, QPoint(0, 0)) - tabs->pos())))
                    << panel;
            }
            for (QWidget* part :
                 {h.find<QWidget>(u"dockCheck"_s), static_cast<QWidget*>(w.statusBar())}) {
                EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
                EXPECT_TRUE(w.rect().contains(QRect(part->mapTo(&w, QPoint(0, 0)), part->size())))
                    << part->objectName().toStdString();
            }
            // The preview shows whole at its own size and scrolls at four times it.
            const bool scrolls = scroll->horizontalScrollBar()->isVisible() ||
                                 scroll->verticalScrollBar()->isVisible();
            // At four times its size the preview is 1280 high, more than the 800 or 768 of these
            // screens, so a bar must show. Two and three are left unchecked.
            if (zoom == 1 || zoom == 4) {
                EXPECT_EQ(scrolls, zoom == 4);
            }
        }
        w.toolClicked(Id::kZoomReset);
        QApplication::processEvents();
        EXPECT_EQ(w.size(), atOne) << "the room is given back";
    }
}

TEST(Zoom, DraggingAndNudgingWorkInAScrolledPreview) {
    EditorHarness h;
    h.services.availableGeometry = [] { return QRect(0, 0, 1280, 800); };
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    w.toolClicked(Id::kBorders);
    for (int i = 0; i < 3; ++i)
        w.toolClicked(Id::kZoomIn);
    // The layout has to settle first: setValue clamps to the bar's range, so 300 could be cut
    // short while the range is still that of a smaller preview.
    QApplication::processEvents();
    auto* scroll = h.find<QScrollArea>(u"scrPreview"_s);
    auto* preview = h.find<PreviewWidget>(u"picSkin"_s);
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());
    // Scrolled down a way: the main area (5, 45, 235, 265) is taken at
    // (100, 150) of the surface and moved by (10, 5).
    scroll->verticalScrollBar()->setValue(300);
    const auto at = [](QPoint surface) {
        return (surface + QPoint(0, SceneRenderer::kSurfaceTop)) * 4 + QPoint(1, 1);
    };
    mouse(preview, QEvent::MouseButtonPress, at(QPoint(100, 150)));
    mouse(preview, QEvent::MouseMove, at(QPoint(103, 150)));
    mouse(preview, QEvent::MouseMove, at(QPoint(110, 155)));
    mouse(preview, QEvent::MouseButtonRelease, at(QPoint(110, 155)));
    // The shift is counted from the press, not added up move by move: (3, 0) and then (10, 5) give
    // (10, 5), not (13, 5).
    EXPECT_EQ(w.state().skin().RectMain(), CRect(15, 50, 245, 270));
    // The area taken moves with the keys, and stays in sight.
    QTest::keyClick(preview, Qt::Key_Left);
    EXPECT_EQ(w.state().skin().RectMain(), CRect(14, 50, 244, 270));
    // Scrolling gives the preview a negative position in its parent, so the negated position is
    // the top left corner of the part in view, in the preview's own pixels.
    const QRect shown(-preview->pos(), scroll->viewport()->size());
    EXPECT_TRUE(shown.intersects(preview->fromSurface(QRect(14, 50, 230, 220))));
    // A drag past the bottom of the view scrolls after the pointer.
    scroll->verticalScrollBar()->setValue(0);
    mouse(preview, QEvent::MouseButtonPress, at(QPoint(100, 60)));
    mouse(preview, QEvent::MouseMove, at(QPoint(100, 63)));
    // Row 260 is 1040 widget pixels down even before kSurfaceTop is added, below a view on a
    // screen 800 high.
    mouse(preview, QEvent::MouseMove, at(QPoint(100, 260)));
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    mouse(preview, QEvent::MouseButtonRelease, at(QPoint(100, 260)));
    // The top was at 50 and the pointer went from row 60 to row 260: 50 + 200 = 250. The scrolling
    // in between must add nothing.
    EXPECT_EQ(w.state().skin().RectMain().Top, 250);
}
