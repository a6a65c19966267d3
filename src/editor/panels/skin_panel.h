#pragma once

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
    EditorContext& context_;
};
