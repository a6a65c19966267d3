#pragma once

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
    void watch(QWidget* control, int area);
    // The area of the watched control that holds `widget`; -1 for none.
    int areaOf(const QWidget* widget) const;

private:
    void focusChanged(QWidget* old, QWidget* now);

    PreviewController& preview_;
    QHash<const QWidget*, int> areas_;
};
