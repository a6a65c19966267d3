// Moving and sizing areas from the keyboard, on the preview and in the
// rectangle editors.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "controls/uc_rect.h"
#include "editor/nudge_keys.h"
#include "editor/tool_ids.h"
#include "editor/undo_history.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

// The third and fourth cases size rather than move: `r` keeps its left and top while Alt with Left
// takes its right edge from 230 to 229, and Ctrl with Shift and Down takes its bottom from 250 to
// 260. Shift makes the step ten instead of one.
TEST(Nudge, KeysAndWhatTheyDo) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        CRect expected;
    };
    const CRect r(10, 40, 230, 250);
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, CRect(11, 40, 231, 250)},
        {Qt::Key_Up, Qt::ShiftModifier, CRect(10, 30, 230, 240)},
        {Qt::Key_Left, Qt::AltModifier, CRect(10, 40, 229, 250)},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, CRect(10, 40, 230, 260)},
    };
    for (const Case& c : cases) {
        const QKeyEvent key(QEvent::KeyPress, c.key, c.mods);
        const std::optional<Nudge> n = previewNudge(key);
        // Must stop here on an empty result, since `n` is dereferenced on the next line.
        ASSERT_TRUE(n);
        EXPECT_EQ(nudged(r, *n), c.expected) << c.key;
    }
    EXPECT_FALSE(previewNudge(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier)));
    // In an editor's box the plain arrows stay the box's.
    EXPECT_FALSE(editorNudge(QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier)));
    // Alt with an arrow moves here, while the same keys on the preview size the area, as the third
    // case above shows.
    EXPECT_FALSE(editorNudge(QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier))->resize);
    EXPECT_TRUE(
        editorNudge(QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier))->resize);
}

// The third field of a nudge is its resize flag: false moves the rectangle, true moves its right
// and bottom edges.
TEST(Nudge, HeldToTheSurfaceLikeADragAndNeverInverted) {
    // The corner stops at the surface's edges; the size stays.
    EXPECT_EQ(nudged(CRect(3, 5, 50, 60), {-10, -10, false}), CRect(0, 0, 47, 55));
    // The limit is on the left top corner, at 240 and 269, so the move is cut to 5 and 4. The
    // right edge may lie beyond the surface.
    EXPECT_EQ(nudged(CRect(235, 265, 300, 280), {10, 10, false}), CRect(240, 269, 305, 284));
    // An edge stops at its partner.
    EXPECT_EQ(nudged(CRect(10, 10, 15, 12), {-10, -10, true}), CRect(10, 10, 10, 10));
}

TEST(Nudge, OnThePreviewTheTakenAreaMovesAndARunIsOneStep) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    w.toolClicked(Id::kBorders);
    auto* preview = h.find<PreviewWidget>(u"picSkin"_s);
    // The handle's box is measured from the surface, which begins kSurfaceTop below the top of the
    // widget, so the click point adds that offset.
    const SceneBox& handle = w.preview().scene().lblDrag[Area::Main].box;
    const QPoint at(handle.left + 3, SceneRenderer::kSurfaceTop + handle.top + 3);
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(w.preview().highlightedArea(), Area::Main);
    ASSERT_TRUE(preview->hasFocus());

    QTest::keyClick(preview, Qt::Key_Right);
    QTest::keyClick(preview, Qt::Key_Right);
    QTest::keyClick(preview, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(w.state().skin().RectMain(), CRect(7, 55, 237, 275));
    EXPECT_EQ(w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Left)->text(), u"7"_s);
    EXPECT_TRUE(w.state().DataChanged());
    EXPECT_EQ(w.undoHistory().stack().count(), 1) << "one step for the run of keys";
    // A single undo takes back all three keys, 2 to the right and 10 down.
    w.undoHistory().stack().undo();
    EXPECT_EQ(w.state().skin().RectMain(), CRect(5, 45, 235, 265));
}

TEST(Nudge, InAnEditorAltMovesAndCtrlSizes) {
    EditorHarness h;
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(2);
    QLineEdit* box = w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Top);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(w.state().skin().RectMain(), CRect(5, 45, 235, 265)) << "plain arrows move the caret";
    QTest::keyClick(box, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(w.state().skin().RectMain(), CRect(5, 44, 235, 264));
    // The key's direction picks the edge, not the box that has the focus: the caret is in Top, yet
    // Right goes from 235 to 245.
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.state().skin().RectMain(), CRect(5, 44, 245, 264));
    EXPECT_EQ(w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Right)->text(), u"245"_s);
}
