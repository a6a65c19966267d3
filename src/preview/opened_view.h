#pragma once

#include "document/views.h"
#include "preview/draw_preview.h"
#include "preview/view_switch.h"

#include <QDate>
#include <QLocale>
#include <QString>

class CGlanceway;

// The preview of a skin as the editor shows it right after opening the skin
// and choosing a view, for the commands that show a skin without a window.

// The inputs of the first redraw of a skin just read from `folder` (ending
// with "/"): the strip boxes show the skin's names, "[Default]" for none, and
// the view is Agenda.
PreviewInputs openedInputs(const CGlanceway& skin, const QString& folder, bool borders,
                           const QDate& today, const QLocale& locale);

// The background picture view `v` shows after opening the skin of `in` and
// choosing `v`.
BackgroundChange openedBackground(const PreviewInputs& in, View v);

// Draws into a fresh `scene` the preview of view `v` after opening the skin of
// `in`: the first redraw, the view switch, the background it chooses.
void drawOpenedView(PreviewInputs in, View v, PreviewScene& scene, const PreviewTools& tools);
