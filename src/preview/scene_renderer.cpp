#include "preview/scene_renderer.h"

#include "preview/builtin_art.h"
#include "preview/preview_fonts.h"
#include "preview/preview_scene.h"

#include <algorithm>
#include <QFont>
#include <QPainter>
#include <QTextLayout>

namespace {

// Point sizes are the device's, at 96 pixels to the inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Beyond this a caption is all clipped anyway, and rasterising giant glyphs
// would only slow the redraw.
constexpr int kMaxPixelSize = 300;

QFont fontOf(const SceneFont& f) {
    QFont font(f.name);
    font.setPixelSize(
        std::clamp(static_cast<int>(f.size * kPixelsPerPoint + 0.5), 1, kMaxPixelSize));
    font.setBold(f.bold);
    return font;
}

// The text wrapped at blanks inside the label's width.  A wrapped line that
// does not fit whole into the label's height is left out (the first always
// shows, cut at the foot): fonts that stand in for the device's run their
// lines closer, and a peeking half line would look like a fault.
void drawLabel(QPainter& p, const SceneLabel& l) {
    if (!l.visible || l.text.isEmpty() || l.box.width <= 0 || l.box.height <= 0)
        return;
    const QRect box = l.box.rect();
    QTextLayout layout(l.text, fontOf(l.font));
    QTextOption option(l.align | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    int shown = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        if (shown > 0 && y + line.height() > box.height())
            break;
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++shown;
    }
    layout.endLayout();
    p.save();
    // A label shows only what fits inside it.
    p.setClipRect(box, Qt::IntersectClip);
    p.setPen(l.color);
    for (int i = 0; i < shown; ++i)
        layout.lineAt(i).draw(&p, box.topLeft());
    p.restore();
}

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

void drawIcon(QPainter& p, const SceneIcon& icon, const QImage& picture) {
    if (icon.visible)
        p.drawImage(QPoint(icon.box.left, icon.box.top), picture);
}

// A broken-line outline, two pixels on and two off, written straight into the
// frame; a border of no width or height still shows as a line.
void drawOutline(QImage& frame, const SceneBorder& b, int surfaceTop) {
    if (!b.visible)
        return;
    const QRgb colour = b.color.rgb();
    const int left = b.box.left;
    const int top = b.box.top;
    const int right = left + std::max(b.box.width, 1) - 1;
    const int bottom = top + std::max(b.box.height, 1) - 1;
    const auto plot = [&](int x, int y) {
        if (((x + y) & 2) != 0 || x < 0 || x >= PreviewScene::kWidth || y < 0 ||
            y >= PreviewScene::kHeight)
            return;
        reinterpret_cast<QRgb*>(frame.scanLine(y + surfaceTop))[x] = colour;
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

QImage SceneRenderer::render(const PreviewScene& scene) const {
    QImage frame = art_.DeviceFrame().convertToFormat(QImage::Format_RGB32);
    if (frame.size() != QSize(kFrameWidth, kFrameHeight))
        frame = frame.scaled(kFrameWidth, kFrameHeight);
    {
        QPainter p(&frame);
        p.translate(0, kSurfaceTop);
        p.setClipRect(QRect(0, 0, PreviewScene::kWidth, PreviewScene::kHeight));
        p.fillRect(QRect(0, 0, PreviewScene::kWidth, PreviewScene::kHeight), Qt::white);
        if (!scene.background.isNull())
            p.drawImage(QPoint(0, 0), scene.background);
        p.drawImage(QPoint(0, 0), scene.layer);

        for (std::size_t i = 0; i < scene.imgEmail.size(); ++i)
            drawIcon(p, scene.imgEmail[i], art_.MailIcon());
        for (int i = 0; i < PreviewScene::kLauncherCount; ++i)
            drawIcon(p, scene.imgLauncher[i], art_.LauncherIcon(i));

        for (const SceneLabel* l : {&scene.lblToolbar, &scene.lblDate, &scene.lblAgendaHeading,
                                    &scene.lblAgendaHeading2, &scene.lblAgendaHeading3})
            drawLabel(p, *l);
        for (const auto* group : {&scene.lblAgenda, &scene.lblAgendaSubject})
            for (const SceneLabel& l : *group)
                drawLabel(p, l);
        for (const auto* group : {&scene.lblTask, &scene.lblTaskSubject, &scene.lblEmail})
            for (const SceneLabel& l : *group)
                drawLabel(p, l);
        for (const SceneLabel& l : scene.lblLauncher)
            drawLabel(p, l);

        for (const SceneLine* l :
             {&scene.lnAgendaHeading, &scene.lnAgendaHeading2, &scene.lnAgendaHeading3})
            drawLine(p, *l);
    }
    for (Area a : scene.borderOrder())
        drawOutline(frame, scene.shpBorder[a], kSurfaceTop);
    return frame;
}

QImage renderScene(const PreviewScene& scene, const BuiltinArt& art) {
    return SceneRenderer(art).render(scene);
}
