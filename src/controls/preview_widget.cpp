#include "controls/preview_widget.h"

#include "controls/controls_texts.h"
#include "preview/preview_scene.h"
#include "preview/scene_renderer.h"

#include <cmath>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keyboard can move the area last taken.
    setFocusPolicy(Qt::StrongFocus);
}

void PreviewWidget::setScene(PreviewScene* scene, const SceneRenderer* renderer) {
    scene_ = scene;
    renderer_ = renderer;
    drag_.release();
    refresh();
}

void PreviewWidget::refresh() {
    stale_ = true;
    update();
}

const QImage& PreviewWidget::frame() const {
    if (stale_) {
        stale_ = false;
        frame_ = scene_ != nullptr && renderer_ != nullptr ? renderer_->render(*scene_) : QImage();
    }
    return frame_;
}

void PreviewWidget::setScale(int scale) {
    scale_ = std::max(1, scale);
    updateGeometry();
    update();
}

double PreviewWidget::widgetPixelsPerFramePixel() const {
    // Each pixel of the frame becomes a whole number of the screen's own
    // pixels, also on a screen of 1.5 or 2 device pixels to a point, so the
    // pixels stay sharp.
    const double ratio = devicePixelRatioF();
    const int devicePixels = std::max(1, int(std::lround(scale_ * ratio)));
    return devicePixels / ratio;
}

QSize PreviewWidget::sizeHint() const {
    const double step = widgetPixelsPerFramePixel();
    return QSize(int(std::ceil(SceneRenderer::kFrameWidth * step)),
                 int(std::ceil(SceneRenderer::kFrameHeight * step)));
}

QPoint PreviewWidget::toSurface(QPointF widgetPos) const {
    // Whole pixels of the frame, also left of or above the widget.
    const double step = widgetPixelsPerFramePixel();
    return QPoint(int(std::floor(widgetPos.x() / step)),
                  int(std::floor(widgetPos.y() / step)) - SceneRenderer::kSurfaceTop);
}

QRect PreviewWidget::fromSurface(const QRect& surface) const {
    const double step = widgetPixelsPerFramePixel();
    const QRectF frame = QRectF(surface.translated(0, SceneRenderer::kSurfaceTop));
    return QRectF(frame.topLeft() * step, frame.size() * step).toAlignedRect();
}

std::optional<Area> PreviewWidget::handleAt(QPoint widgetPos) const {
    if (scene_ == nullptr)
        return std::nullopt;
    const QPoint p = toSurface(widgetPos);
    if (p.x() < 0 || p.y() < 0 || p.x() >= PreviewScene::kWidth || p.y() >= PreviewScene::kHeight)
        return std::nullopt;
    return scene_->handleAt(p);
}

QString PreviewWidget::toolTipAt(QPoint widgetPos) const {
    const std::optional<Area> area = handleAt(widgetPos);
    return area ? scene_->lblDrag[*area].tooltip : QString();
}

void PreviewWidget::updateCursor(QPoint widgetPos) {
    if (handleAt(widgetPos))
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QImage& picture = frame();
    if (!picture.isNull()) {
        const double step = widgetPixelsPerFramePixel();
        p.drawImage(QRectF(0, 0, picture.width() * step, picture.height() * step), picture);
    }
}

void PreviewWidget::mousePressEvent(QMouseEvent* event) {
    const std::optional<Area> area = handleAt(event->position().toPoint());
    if (!area) {
        event->ignore();
        return;
    }
    const SceneBox& handle = scene_->lblDrag[*area].box;
    const QPoint topLeft(handle.left, handle.top);
    drag_.press(*area, topLeft, toSurface(event->position()) - topLeft);
    setFocus(Qt::MouseFocusReason);
    emit areaPressed(*area);
    event->accept();
}

void PreviewWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (!drag_.mouseDown() || scene_ == nullptr) {
        updateCursor(pos);
        return;
    }
    // The pressed handle keeps the pointer while the button is held, also
    // outside it; positions stay relative to where the handle was.
    const std::optional<QPoint> corner =
        drag_.move(toSurface(event->position()) - drag_.handleTopLeft());
    if (!corner)
        return;
    SceneBox& box = scene_->shpBorder[drag_.area()].box;
    box.setLeft(corner->x());
    box.setTop(corner->y());
    refresh();
    emit dragStatus(ControlsTexts::kDragStatus.arg(corner->x()).arg(corner->y()));
}

void PreviewWidget::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<DragController::Drop> drop = drag_.release();
    updateCursor(event->position().toPoint());
    if (drop)
        emit areaDropped(drop->area, drop->corner);
}

bool PreviewWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}
