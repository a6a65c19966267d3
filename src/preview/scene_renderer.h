#pragma once

#include "preview/label_layouts.h"

#include <QImage>

class BuiltinArt;
class PreviewScene;

// Turns a preview scene into the picture of the device: the 240 x 320 frame
// with the 240 x 269 surface at (0, 26) showing, from the bottom up, the white
// screen or the background picture, the painted layer, the icons, the labels,
// the heading lines and the area borders.
class SceneRenderer {
public:
    static constexpr int kFrameWidth = 240;
    static constexpr int kFrameHeight = 320;
    static constexpr int kSurfaceTop = 26;

    // Makes the Tahoma-metric fonts known once, so that labels asking for
    // Tahoma get it.
    explicit SceneRenderer(const BuiltinArt& art);

    // The frame as an opaque RGB32 image.
    QImage render(const PreviewScene& scene) const;

private:
    // The scene's background as the frame takes it: a picture with no pixel
    // to see through is copied in rather than blended.
    const QImage& backgroundOf(const PreviewScene& scene) const;

    const BuiltinArt& art_;
    // Kept between frames; none of them changes the picture.
    mutable LabelLayouts labels_;
    mutable QImage device_; // the device's picture as the frame starts
    mutable QImage frame_;  // the last frame, painted over when no one holds it
    mutable qint64 backgroundKey_ = 0;
    mutable QImage background_; // the scene's background, as backgroundOf() gives it
};

// Draws every label of the scene, in the order they stack.
void drawLabels(QPainter& p, const PreviewScene& scene, LabelLayouts& layouts);

// One picture of a scene, for callers that render once.
QImage renderScene(const PreviewScene& scene, const BuiltinArt& art);
