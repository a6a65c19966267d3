/*
 * Shows the colour dialog through the wrapper and turns its packed answer, or its cancel
 * exception, into an optional CColor.
 */
#include "editor/panels/color_choice.h"

#include "platform/dialog_wrapper.h"

CColor splitColorValue(std::int32_t value) {
    // 16744448 gives blue 255, leaving 32768, so green is 128 and red 0.
    const std::int32_t blue = value / 65536;
    const std::int32_t green = (value - blue * 65536) / 256;
    const std::int32_t red = value - blue * 65536 - green * 256;
    return CColor(std::int16_t(red), std::int16_t(green), std::int16_t(blue));
}

std::optional<CColor> chooseColor(CDialogWrapper& dialogs, QWidget* owner, const CColor& current) {
    dialogs.setOwner(owner);
    dialogs.SetColor(current.GetColorLong());
    try {
        dialogs.ShowColor();
    } catch (const DialogCancelled&) {
        return std::nullopt;
    }
    return splitColorValue(dialogs.Color());
}
