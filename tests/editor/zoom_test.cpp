// The preview zoomed: its size, the window around it, the setting, and a
// drag at three times the size.
#include "editor_harness.h"

#include "controls/preview_widget.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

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
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    auto* preview = h.find<PreviewWidget>(u"picSkin"_s);
    EXPECT_EQ(preview->size(), QSize(240, 320));
    EXPECT_FALSE(w.tools().isEnabled(Id::kZoomOut));
    for (int i = 0; i < 5; ++i)
        w.toolClicked(Id::kZoomIn);
    EXPECT_EQ(preview->scale(), 4);
    EXPECT_EQ(preview->size(), QSize(960, 1280));
    EXPECT_FALSE(w.tools().isEnabled(Id::kZoomIn));
    EXPECT_GE(w.width(), 960);
    EXPECT_EQ(h.settings.get(u"Hueloom"_s, u"Options"_s, u"Zoom"_s, QString()), u"4"_s);
    w.toolClicked(Id::kZoomReset);
    EXPECT_EQ(preview->size(), QSize(240, 320));

    // The next start shows the preview as it was left.
    w.toolClicked(Id::kZoomIn);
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
        return (surface + QPoint(0, SceneRenderer::kSurfaceTop)) * 3 + QPoint(1, 1);
    };
    EXPECT_EQ(preview->toolTipAt(at(QPoint(6, 46))), u"Main Area"_s);
    mouse(preview, QEvent::MouseButtonPress, at(QPoint(6, 46)));
    mouse(preview, QEvent::MouseMove, at(QPoint(9, 46)));
    mouse(preview, QEvent::MouseMove, at(QPoint(21, 61)));
    mouse(preview, QEvent::MouseButtonRelease, at(QPoint(21, 61)));
    EXPECT_EQ(w.state().skin().RectMain(), CRect(20, 60, 250, 280));
}
