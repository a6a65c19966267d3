#pragma once

#include <functional>
#include <QWidget>

struct EditorContext;

// One property panel under the window's tab strip.  It fills its controls
// from the open document when a skin is loaded.
class SkinPanel : public QWidget {
    Q_OBJECT

public:
    SkinPanel(EditorContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

    // Shows the document's values; the window has set the loading flag, so
    // nothing redraws and nothing counts as a change meanwhile.
    virtual void loadFromDocument() = 0;
    // Writes into the document whatever the user typed and has not committed
    // yet, before the window saves or packs.
    virtual void commitPending() {}

protected:
    // For a panel that shows something of the drawn screen: `showDrawn` runs
    // when the panel is shown and after each redraw of the preview while it is.
    void followRedraws(std::function<void()> showDrawn);
    void showEvent(QShowEvent* event) override;

    EditorContext& context_;

private:
    std::function<void()> showDrawn_;
};
