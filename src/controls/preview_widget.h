#pragma once

#include "controls/drag_controller.h"
#include "document/areas.h"

#include <optional>
#include <QImage>
#include <QWidget>

class PreviewScene;
class SceneRenderer;

// Shows the rendered device frame at a whole-number scale (every pixel an
// N x N block) and lets the user drag areas by their handles.  The handles
// are hit areas over the visible borders; where borders overlap, the topmost
// one (drawn last, or brought to the front) takes the press.
//
// While a drag runs the border moves in the scene and dragStatus reports its
// corner; the release reports the area and its corner through areaDropped.
// Writing that into the document and redrawing is the owner's part.
class PreviewWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int scale READ scale WRITE setScale)

public:
    explicit PreviewWidget(QWidget* parent = nullptr);

    // The scene shown and the renderer that draws it; both outlive the widget
    // or are cleared with setScene(nullptr, nullptr).
    void setScene(PreviewScene* scene, const SceneRenderer* renderer);
    // The scene changed (after every redraw): it is drawn again when next
    // shown or asked for, so several changes in a row cost one drawing.
    void refresh();

    int scale() const { return scale_; }
    void setScale(int scale);

    // The frame of the scene as it is now.
    const QImage& frame() const;
    // A widget position as a pixel of the preview surface.
    QPoint toSurface(QPointF widgetPos) const;
    // Where a rectangle of the surface lies on the widget.
    QRect fromSurface(const QRect& surface) const;

    // The tooltip of the handle under a widget position; empty for none.
    QString toolTipAt(QPoint widgetPos) const;

    QSize sizeHint() const override;

signals:
    // A button went down on an area's handle: the area is taken.
    void areaPressed(Area area);
    void dragStatus(const QString& text);
    void areaDropped(Area area, QPoint corner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // How many of the widget's pixels show one pixel of the frame.
    double widgetPixelsPerFramePixel() const;
    // The area whose handle is under a widget position; only the surface
    // shows handles.
    std::optional<Area> handleAt(QPoint widgetPos) const;
    void updateCursor(QPoint widgetPos);

    PreviewScene* scene_ = nullptr;
    const SceneRenderer* renderer_ = nullptr;
    mutable QImage frame_;
    mutable bool stale_ = false;
    int scale_ = 1;
    DragController drag_;
};
