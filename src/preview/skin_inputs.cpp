/*
 * Gathers a skin's strip names, folder, view and sample settings into one PreviewInputs, with
 * stripBox() turning an empty strip name into the built-in default.
 */
#include "preview/skin_inputs.h"

#include "document/builtin_strips.h"
#include "document/glanceway.h"

namespace SkinInputs {

QString stripBox(const QString& value) {
    return value.isEmpty() ? BuiltinStrips::kDefault : value;
}

PreviewInputs of(const CGlanceway& skin, const QString& folder, View view, bool showBorders,
                 QDate today, const QLocale& locale, SampleChoice sample) {
    // The values are matched by position, so their order must follow PreviewInputs.
    return {skin,
            stripBox(skin.ImagesToolbar()),
            stripBox(skin.ImagesSecondBar()),
            stripBox(skin.ImagesPageSelect()),
            stripBox(skin.ImagesPOOM()),
            folder,
            view,
            showBorders,
            today,
            locale,
            sample};
}

} // namespace SkinInputs
