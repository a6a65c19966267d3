/*
 * Runs the dialogs from the stored properties and turns a cancelled or failed one into
 * DialogCancelled. File dialogs go through cCommonDialog, the colour dialog straight to the
 * backend.
 */
#include "platform/dialog_wrapper.h"

#include "document/system_colors.h"
#include "platform/qt_dialog_backend.h"

#include <QGuiApplication>

CDialogWrapper::CDialogWrapper(DialogBackend& backend, QWidget* owner)
    : backend_(backend), files_(backend), owner_(owner) {}

void CDialogWrapper::ShowOpen() {
    if (!files_.ShowOpen(filter_, title_, defaultExt_, initDir_, fileName_, owner_)) {
        // ShowOpen of files_ leaves the name as it was on cancel, so without this a caller could
        // take the earlier name for a new choice.
        fileName_.clear();
        throw DialogCancelled();
    }
}

void CDialogWrapper::ShowSave() {
    if (!files_.ShowSave(filter_, title_, defaultExt_, initDir_, fileName_, owner_)) {
        fileName_.clear();
        throw DialogCancelled();
    }
}

CustomColors CDialogWrapper::CustomColorSlots() const {
    if (customColors_)
        return *customColors_;
    CustomColors colors{};
    const QPalette palette = QGuiApplication::palette();
    for (int i = 0; i < int(colors.size()); ++i)
        colors[std::size_t(i)] = refFromColor(SystemColors::color(i, palette));
    return colors;
}

void CDialogWrapper::ShowColor() {
    ColorDialogRequest r;
    // Only the low three bytes are a colour; anything else starts on black.
    r.initial = color_ >= 0 && color_ <= 0xffffff ? ColorRef(color_) : 0;
    r.customColors = CustomColorSlots();
    r.owner = owner_;
    const ColorDialogResult result = backend_.runColorDialog(r);
    // Stored before the cancel check, so that slots changed in a cancelled dialog are kept too.
    customColors_ = result.customColors;
    if (!result.color) {
        color_ = -1;
        throw DialogCancelled();
    }
    // The mask keeps the stored colour from ever being negative, so it can't be mistaken for the
    // -1 of a cancel.
    color_ = std::int32_t(*result.color & 0xffffff);
}
