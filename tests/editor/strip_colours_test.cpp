// The transparent colour of the toolbar strips as the window shows them.
#include "editor_harness.h"

#include "controls/preview_widget.h"
#include "preview/scene_renderer.h"

#include <gtest/gtest.h>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb kPurple = qRgb(128, 0, 128);
constexpr QRgb kSecondPurple = qRgb(136, 0, 136);

// The pixels of an area of the surface that show `colour`.
int pixelsOf(const QImage& frame, const CRect& r, QRgb colour) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < std::min(r.Right, 240); ++x)
            n += frame.pixel(x, y + SceneRenderer::kSurfaceTop) == colour;
    return n;
}

} // namespace

TEST(StripColours, AToolbarDrawnOnTheSecondColourLeavesTheOtherStripsTheirOwn) {
    EditorHarness h;
    const QString folder = h.copyExample();
    // The example's toolbar strip, drawn on RGB(136,0,136) instead.
    QImage toolbar(folder + u"aurora_toolbar.bmp"_s);
    ASSERT_FALSE(toolbar.isNull());
    toolbar = toolbar.convertToFormat(QImage::Format_RGB32);
    int background = 0;
    for (int y = 0; y < toolbar.height(); ++y)
        for (int x = 0; x < toolbar.width(); ++x)
            if (toolbar.pixel(x, y) == kPurple) {
                toolbar.setPixel(x, y, kSecondPurple);
                ++background;
            }
    ASSERT_GT(background, 0);
    ASSERT_TRUE(toolbar.save(folder + u"aurora_toolbar.bmp"_s, "BMP"));

    frmMain& w = h.start(h.skinOf(folder));
    const CGlanceway& skin = w.state().skin();
    ASSERT_EQ(skin.ImagesSecondBar(), u"[Default]"_s);
    const QImage frame = h.find<PreviewWidget>(u"picSkin"_s)->frame();
    EXPECT_EQ(pixelsOf(frame, skin.RectToolbar1(), kSecondPurple), 0)
        << "the toolbar's is left out";
    // The built-in second toolbar and page selector leave out their own.
    EXPECT_EQ(pixelsOf(frame, skin.RectToolbar2(), kPurple), 0);
    EXPECT_EQ(pixelsOf(frame, skin.RectPageSelect(), kPurple), 0);
}
