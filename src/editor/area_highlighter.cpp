/*
 * Follows the application's keyboard focus and moves the preview's highlight with it, comparing
 * the areas that areaOf() finds for the old and new widget among the controls registered by
 * watch().
 */
#include "editor/area_highlighter.h"

#include "editor/preview_controller.h"

#include <QApplication>
#include <QWidget>

AreaHighlighter::AreaHighlighter(PreviewController& preview, QObject* parent)
    : QObject(parent), preview_(preview) {
    connect(qApp, &QApplication::focusChanged, this, &AreaHighlighter::focusChanged);
}

void AreaHighlighter::watch(QWidget* control, Area area) {
    areas_.insert(control, area);
    // The entry goes with its control; otherwise a later widget at the same address would inherit
    // the area.
    connect(control, &QObject::destroyed, this,
            [this](QObject* gone) { areas_.remove(static_cast<QWidget*>(gone)); });
}

std::optional<Area> AreaHighlighter::areaOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const auto it = areas_.constFind(w);
        if (it != areas_.constEnd())
            return it.value();
    }
    return std::nullopt;
}

void AreaHighlighter::focusChanged(QWidget* old, QWidget* now) {
    const std::optional<Area> before = areaOf(old);
    const std::optional<Area> after = areaOf(now);
    if (before == after)
        return;
    if (before)
        preview_.unhighlightArea(*before);
    if (after)
        preview_.highlightArea(*after);
}
