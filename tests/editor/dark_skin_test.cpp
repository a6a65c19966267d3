// The small dark skin of the fixtures in the window: the area borders show
// over its picture.
#include "editor_harness.h"

#include "controls/preview_widget.h"
#include "editor/tool_ids.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

TEST(DarkSkin, TheBordersShowInTwoTonesOverItsPicture) {
    EditorHarness h;
    const QString folder = h.folder.file(u"nightfall/"_s);
    copyFolder(QStringLiteral(HUELOOM_FIXTURES "/skins/nightfall/"), folder);
    frmMain& w = h.start(folder + u"nightfall.gwy"_s);
    w.toolClicked(ToolIds::kBorders);
    const QImage frame = h.find<PreviewWidget>(u"picSkin"_s)->frame();
    // The main area's bottom edge, (5..234, 264), over the dark picture.
    QSet<QRgb> tones;
    for (int x = 6; x < 234; ++x)
        tones.insert(frame.pixel(x, 264 + SceneRenderer::kSurfaceTop));
    const QRgb normal = qRgb(170, 190, 255); // the skin's normal text colour
    EXPECT_EQ(tones, QSet<QRgb>({normal, qRgb(0, 0, 0)}));
}
