#pragma once

#include "preview/preview_inputs.h"

// The redraw's inputs for a skin as the editor has them right after opening
// it: each strip name box shows the skin's own name.
namespace SkinInputs {

// A strip box shows the document's value, "[Default]" for none.
QString stripBox(const QString& value);

// `folder` is the skin's, ending with a separator.
PreviewInputs of(const CGlanceway& skin, const QString& folder, View view, bool showBorders,
                 QDate today, const QLocale& locale, SampleChoice sample);

} // namespace SkinInputs
