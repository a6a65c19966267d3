/*
 * Runs a panel's callback when it is shown and on preview redraws while visible; a hidden panel
 * catches up when shown.
 */
#include "editor/panels/skin_panel.h"

#include "editor/editor_context.h"
#include "editor/preview_controller.h"

#include <utility>

void SkinPanel::followRedraws(std::function<void()> showDrawn) {
    showDrawn_ = std::move(showDrawn);
    connect(&context_.preview, &PreviewController::redrawn, this, [this] {
        if (isVisible())
            showDrawn_();
    });
}

void SkinPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Empty unless the panel called followRedraws().
    if (showDrawn_)
        showDrawn_();
}
