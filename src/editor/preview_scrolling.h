#pragma once

#include <QObject>

class PreviewController;
class PreviewWidget;
class QScrollArea;

// Keeps what is being worked on in sight when the zoomed preview is larger
// than its scroll area: a drag past the area's edge scrolls after the
// pointer, and the area being edited (highlighted, or moved by the keys) is
// scrolled into view after each redraw.
class PreviewScrolling : public QObject {
    Q_OBJECT

public:
    PreviewScrolling(PreviewController& preview, PreviewWidget& widget, QScrollArea& scroll,
                     QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHighlightedArea();

    PreviewController& preview_;
    PreviewWidget& widget_;
    QScrollArea& scroll_;
};
