#include "preview/scene_renderer.h"

#include "preview/builtin_art.h"
#include "preview/preview_fonts.h"
#include "preview/preview_scene.h"

#include <algorithm>
#include <cstring>
#include <QPainter>

namespace {

void drawLine(QPainter& p, const SceneLine& l) {
    if (!l.visible)
        return;
    if (l.y1 == l.y2) {
        // The last point of a line is not drawn.
        const int x = std::min(l.x1, l.x2);
        p.fillRect(QRect(x, l.y1, std::abs(l.x2 - l.x1), 1), l.color);
        return;
    }
    p.setPen(QPen(l.color, 0));
    p.drawLine(l.x1, l.y1, l.x2, l.y2);
}

// The picture is asked for only when the icon shows: most views show none.
template <class Picture> void drawIcon(QPainter& p, const SceneIcon& icon, Picture&& picture) {
    if (icon.visible)
        p.drawImage(QPoint(icon.box.left, icon.box.top), picture());
}

// The tone drawn between a border's dashes: white beside a dark colour,
// black beside a light one, so that the outline shows on any picture.
QRgb contrastOf(const QColor& c) {
    const int luma = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    return luma < 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

// A dashed outline in two tones, two pixels of the border's colour and two
// of its contrast, written straight into the frame; a border of no width or
// height still shows as a line.
void drawOutline(QImage& frame, const SceneBorder& b, int surfaceTop) {
    if (!b.visible)
        return;
    const QRgb colour = b.color.rgb();
    const QRgb between = contrastOf(b.color);
    const int left = b.box.left;
    const int top = b.box.top;
    const int right = left + std::max(b.box.width, 1) - 1;
    const int bottom = top + std::max(b.box.height, 1) - 1;
    uchar* bits = frame.bits();
    const qsizetype bytesPerLine = frame.bytesPerLine();
    const auto plot = [&](int x, int y) {
        if (x < 0 || x >= PreviewScene::kWidth || y < 0 || y >= PreviewScene::kHeight)
            return;
        reinterpret_cast<QRgb*>(bits + (y + surfaceTop) * bytesPerLine)[x] =
            ((x + y) & 2) != 0 ? between : colour;
    };
    const int x0 = std::max(left, -1);
    const int x1 = std::min(right, PreviewScene::kWidth);
    for (int x = x0; x <= x1; ++x) {
        plot(x, top);
        plot(x, bottom);
    }
    const int y0 = std::max(top, -1);
    const int y1 = std::min(bottom, PreviewScene::kHeight);
    for (int y = y0; y <= y1; ++y) {
        plot(left, y);
        plot(right, y);
    }
}

} // namespace

SceneRenderer::SceneRenderer(const BuiltinArt& art) : art_(art) {
    RegisterPreviewFonts();
}

namespace {

bool opaque(const QImage& picture) {
    if (!picture.hasAlphaChannel())
        return true;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

const QImage& SceneRenderer::backgroundOf(const PreviewScene& scene) const {
    if (scene.background.cacheKey() != backgroundKey_) {
        backgroundKey_ = scene.background.cacheKey();
        background_ = !scene.background.isNull() && opaque(scene.background)
                          ? scene.background.convertToFormat(QImage::Format_RGB32)
                          : scene.background;
    }
    return background_;
}

QImage SceneRenderer::render(const PreviewScene& scene) const {
    if (device_.isNull()) {
        device_ = art_.DeviceFrame().convertToFormat(QImage::Format_RGB32);
        if (device_.size() != QSize(kFrameWidth, kFrameHeight))
            device_ = device_.scaled(kFrameWidth, kFrameHeight);
    }
    // The last frame's memory is painted over again once its caller has let
    // it go: a new picture of this size costs more to map in than to paint.
    if (!frame_.isDetached())
        frame_ = QImage(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    // The device's bars; the surface between them is painted over whole.
    // Row by row: one long copy between two large pictures can run many
    // times slower, depending on where in their memory pages they start.
    const auto copyRows = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            std::memcpy(frame_.scanLine(y), device_.constScanLine(y),
                        static_cast<std::size_t>(device_.bytesPerLine()));
    };
    copyRows(0, kSurfaceTop);
    copyRows(kSurfaceTop + PreviewScene::kHeight, kFrameHeight);
    QImage& frame = frame_;
    {
        QPainter p(&frame);
        p.translate(0, kSurfaceTop);
        p.setClipRect(QRect(0, 0, PreviewScene::kWidth, PreviewScene::kHeight));
        const QImage& background = backgroundOf(scene);
        // An opaque picture covering the surface hides the white screen.
        if (background.hasAlphaChannel() || background.width() < PreviewScene::kWidth ||
            background.height() < PreviewScene::kHeight)
            p.fillRect(QRect(0, 0, PreviewScene::kWidth, PreviewScene::kHeight), Qt::white);
        if (!background.isNull())
            p.drawImage(QPoint(0, 0), background);
        p.drawImage(QPoint(0, 0), scene.layer);

        for (const SceneIcon& icon : scene.imgEmail)
            drawIcon(p, icon, [this]() -> const QImage& { return art_.MailIcon(); });
        for (const SceneIcon& icon : scene.imgLauncher)
            drawIcon(p, icon, [this, &icon]() -> const QImage& {
                return art_.LauncherIcon(
                    std::clamp(icon.picture, 0, BuiltinArt::kLauncherCount - 1));
            });

        drawLabels(p, scene, labels_);
        labels_.endFrame();

        for (const SceneLine* l :
             {&scene.lnAgendaHeading, &scene.lnAgendaHeading2, &scene.lnAgendaHeading3})
            drawLine(p, *l);
    }
    for (Area a : scene.borderOrder())
        drawOutline(frame, scene.shpBorder[a], kSurfaceTop);
    return frame_;
}

void drawLabels(QPainter& p, const PreviewScene& scene, LabelLayouts& layouts) {
    for (const SceneLabel* l : scene.labels())
        layouts.draw(p, *l);
}

QImage renderScene(const PreviewScene& scene, const BuiltinArt& art) {
    return SceneRenderer(art).render(scene);
}
