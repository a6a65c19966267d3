#pragma once

#include "preview/draw_preview.h"
#include "preview/paint_effects.h"

class CColorEx;

// The sample appointments, mail, tasks and launcher entries of the main area,
// laid out inside the skin's RectMain in the skin's text colours, with icons
// from its POOM strip.  Steps of DrawPreview.
namespace SampleContent {

struct Context {
    const PreviewInputs& in;
    PreviewScene& scene;
    const PreviewTools& tools;
    const CColorEx& colors;
};

// The thirteen launcher entries in up to two columns (Launcher view only).
void layOutLauncher(const Context& ctx);

// Headings, rows and POOM icons of the Agenda, Email and Tasks views.
void drawMainArea(const Context& ctx);

// Shows the element groups the view uses and hides the others.
void showGroupsForView(PreviewScene& scene, View view);

} // namespace SampleContent
