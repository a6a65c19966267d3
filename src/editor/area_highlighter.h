#pragma once

#include "document/areas.h"

#include <optional>
#include <QHash>
#include <QObject>

class PreviewController;
class QWidget;

// While a control that edits an area holds the keyboard focus, that area's
// border on the preview stands out in the skin's high-priority colour, in
// front of the others; it goes back to the normal text colour when the focus
// leaves.  Moving between the parts of one control (the four boxes of a
// rectangle editor) keeps the highlight.
class AreaHighlighter : public QObject {
    Q_OBJECT

public:
    AreaHighlighter(PreviewController& preview, QObject* parent = nullptr);

    // Focus anywhere inside `control` highlights `area`.
    void watch(QWidget* control, Area area);
    // The area of the watched control that holds `widget`.
    std::optional<Area> areaOf(const QWidget* widget) const;

private:
    void focusChanged(QWidget* old, QWidget* now);

    PreviewController& preview_;
    QHash<const QWidget*, Area> areas_;
};
