#pragma once

#include "preview/preview_inputs.h"
#include "preview/preview_scene.h"

class BuiltinArt;
class PaintEffects;
class PictureCache;

// What a redraw paints with, owned by whoever owns the preview.
struct PreviewTools {
    const BuiltinArt& art;
    const PaintEffects& painter;
    PictureCache& strips; // the strips' pictures
};

// Rebuilds the preview from the skin: clears the painted layer, paints the
// toolbars, page selector and item icons, and places, fills and shows the
// captions, sample rows, borders and handles for the chosen view.  The
// background picture is left as it is.
void DrawPreview(const PreviewInputs& in, PreviewScene& scene, const PreviewTools& tools);
