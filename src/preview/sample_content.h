#pragma once

#include "preview/draw_preview.h"
#include "preview/paint_effects.h"

#include <QDate>

class CColorEx;
struct SampleSet;

// The sample appointments, mail, tasks and launcher entries of the main area,
// laid out inside the skin's RectMain in the skin's text colours, with icons
// from its POOM strip.  Steps of DrawPreview.
namespace SampleContent {

struct Context {
    const PreviewInputs& in;
    PreviewScene& scene;
    const PreviewTools& tools;
    const CColorEx& colors;
    // What the lists hold, and the day they are shown on.
    const SampleSet& set;
    QDate today;
};

// The launcher entries in up to two columns (Launcher view only).
void layOutLauncher(const Context& ctx);

// Headings, rows and POOM icons of the Agenda, Email and Tasks views.
void drawMainArea(const Context& ctx);

// Hides the element groups the view does not use; those it uses show as the
// layout left them.
void showGroupsForView(PreviewScene& scene, View view);

} // namespace SampleContent
