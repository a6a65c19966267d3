#pragma once

#include "document/areas.h"
#include "editor/panels/skin_panel.h"

class CGlanceway;
class CText;
class ColorBox;
class ContrastLabel;
class QComboBox;
class QGroupBox;
class ucRect;

// The "Text" panel: where and how the date and the toolbar captions are
// drawn, one frame each.
class TextPanel : public SkinPanel {
    Q_OBJECT

public:
    // The controls of one caption's frame.
    struct CaptionFrame {
        QGroupBox* frame = nullptr;
        ucRect* location = nullptr;
        QComboBox* align = nullptr;
        QComboBox* fontSize = nullptr;
        QComboBox* fontWeight = nullptr;
        ColorBox* color = nullptr;
        // The colour's contrast with the picture under the caption.
        ContrastLabel* contrast = nullptr;
    };

    TextPanel(EditorContext& context, QWidget* parent);

    void loadFromDocument() override;
    void commitPending() override;
    // Measures both colours again in the view shown.
    void showContrast();

    CaptionFrame date;
    CaptionFrame toolbar;

private:
    void fill(CaptionFrame& f, CText& text);
    void connectFrame(CaptionFrame& f, CText& (*text)(CGlanceway&), Area area);
    void alignChosen(QComboBox* list, CText& text, Area area);
    void colorClicked(ColorBox* box, CText& text, Area area);
};
