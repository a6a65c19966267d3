#pragma once

#include "document/views.h"
#include "preview/draw_preview.h"
#include "preview/skin_image_reader.h"
#include "preview/view_switch.h"

class PictureCache;

// The preview of a skin as the editor shows it right after opening the skin
// and choosing a view, for the commands that show a skin without a window.
// The inputs are those of the first redraw (SkinInputs::of, in the Agenda
// view).

// The background picture view `v` shows after opening the skin of `in` and
// choosing `v`.
BackgroundChange openedBackground(const PreviewInputs& in, View v);

// What drawOpenedView showed under the view, and why it is white when its
// picture could not be read.
struct OpenedBackground {
    BackgroundChange shown;
    SkinImageReader::Fault fault = SkinImageReader::Fault::None;
};

// Draws into a fresh `scene` the preview of view `v` after opening the skin of
// `in`: the first redraw, the view switch, the background it chooses (read
// through `pictures` when given).
OpenedBackground drawOpenedView(PreviewInputs in, View v, PreviewScene& scene,
                                const PreviewTools& tools, PictureCache* pictures = nullptr);
