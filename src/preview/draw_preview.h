#pragma once

#include "preview/preview_inputs.h"
#include "preview/preview_scene.h"

class BuiltinArt;
class PaintEffects;
class SampleDays;
class PictureCache;

// What a redraw paints with, owned by whoever owns the preview.
struct PreviewTools {
    const BuiltinArt& art;
    const PaintEffects& painter;
    PictureCache& strips; // the strips' pictures
    // Keeps the day the sample set shows; without it the day is found again
    // at each redraw.
    SampleDays* days = nullptr;
    // False for the layout alone, as the text check measures it: no strip is
    // read and nothing is painted into the layer.
    bool paints = true;
};

// The picture of a strip as StripResolver gives it, or none when the redraw
// paints nothing.
QImage stripFor(const PreviewTools& tools, const QString& boxText, const QString& workingDirectory,
                const QString& defaultFileName, const QImage& (BuiltinArt::*builtin)() const);

// Rebuilds the preview from the skin: clears the painted layer, paints the
// toolbars, page selector and item icons, and places, fills and shows the
// captions, sample rows, borders and handles for the chosen view.  The
// background picture is left as it is.
void DrawPreview(const PreviewInputs& in, PreviewScene& scene, const PreviewTools& tools);
