#pragma once

#include <QWidget>

class SourceView;

// The Source pane's margin: each line's number, a bar beside the lines the
// next save changes (a notch where saved lines are gone), a dot for the
// check's findings and one for the line the reader refused, each telling
// its text as a tooltip.  A click on a line's number goes to its control.
class SourceGutter : public QWidget {
public:
    explicit SourceGutter(SourceView& view);

    int widthFor(int lineCount) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    int lineAt(int y) const;

    SourceView& view_;
};
