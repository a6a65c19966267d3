/*
 * Edits the date and toolbar captions with two frames of the same controls: buildFrame() makes
 * them, connectFrame() wires them and fill() loads them. A handler fetches its CText from the open
 * skin at the moment it runs, writes the field and marks the state changed. Loading goes the other
 * way, from CText to the controls, with the lists' signals blocked. Contrast is measured apart
 * from both, when the panel is shown and after preview redraws.
 */
#include "editor/panels/text_panel.h"

#include "controls/uc_rect.h"
#include "document/glanceway.h"
#include "editor/editor_context.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/panels/color_box.h"
#include "editor/panels/color_choice.h"
#include "editor/panels/contrast_label.h"
#include "editor/panels/rect_editors.h"
#include "editor/preview_controller.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using namespace EditorTexts;

// The areas of the two captions on the preview.
constexpr Area kDateArea = Area::DateCaption;
constexpr Area kToolbarArea = Area::ToolbarCaption;

// The constructor fills this by position, so a field added or moved here shifts the object names
// unless both lists there change with it.
struct FrameNames {
    const char* frame;
    const char* location;
    const char* align;
    const char* fontSize;
    const char* fontWeight;
    const char* color;
    const char* contrast;
};

QComboBox* pickList(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    // Nothing is chosen until a skin says what.
    box->setCurrentIndex(-1);
    return box;
}

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

TextPanel::CaptionFrame buildFrame(const QString& title, const QString& tip,
                                   const FrameNames& names, Prompter& prompter, QWidget* parent) {
    // The struct just points at the controls. They are children of the group box, which deletes
    // them, so copying the struct into a member is harmless to ownership.
    TextPanel::CaptionFrame f;
    f.frame = new QGroupBox(title, parent);
    f.frame->setObjectName(QString::fromLatin1(names.frame));
    f.frame->setToolTip(tip);
    auto* grid = new QGridLayout(f.frame);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(4);

    f.location = makeRectEditor(names.location, tip, prompter, f.frame);
    // The frame's title leads the accessible names, as both frames hold controls with the same
    // captions.
    f.location->setAccessibleName(title + QLatin1Char(' ') + kLocation);
    // These words are data as well as labels: alignChosen() stores the chosen text in the skin and
    // fill() searches for it again. Translating them would change what is stored and stop stored
    // values from being found.
    f.align = pickList(names.align,
                       {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")},
                       f.frame);
    f.align->setAccessibleName(title + QLatin1Char(' ') + kAlign);
    f.fontSize = pickList(
        names.fontSize, {QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")}, f.frame);
    f.fontSize->setAccessibleName(title + QLatin1Char(' ') + kFont);
    // fill() selects these by position, N at 0 and B at 1, so their order matters.
    f.fontWeight = pickList(names.fontWeight, {QStringLiteral("N"), QStringLiteral("B")}, f.frame);
    f.color = new ColorBox(f.frame);
    f.color->setObjectName(QString::fromLatin1(names.color));
    f.color->setAccessibleName(title + QLatin1Char(' ') + kColor);
    f.contrast = new ContrastLabel(f.frame);
    f.contrast->setObjectName(QString::fromLatin1(names.contrast));

    // The rectangle spans the six columns. The last one, which holds the contrast label, takes the
    // spare width, so the other controls stay packed to the left.
    grid->addWidget(f.location, 0, 0, 1, 6);
    grid->addWidget(caption(kAlign, f.align, f.frame), 1, 0);
    grid->addWidget(f.align, 1, 1, 1, 2);
    grid->addWidget(caption(kColor, f.color, f.frame), 1, 3, Qt::AlignRight);
    grid->addWidget(f.color, 1, 4);
    grid->addWidget(f.contrast, 1, 5);
    grid->addWidget(caption(kFont, f.fontSize, f.frame), 2, 0);
    grid->addWidget(new QLabel(kFontName, f.frame), 2, 1);
    grid->addWidget(f.fontSize, 2, 2);
    grid->addWidget(f.fontWeight, 2, 3, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(5, 1);
    return f;
}

} // namespace

TextPanel::TextPanel(EditorContext& context, QWidget* parent) : SkinPanel(context, parent) {
    setObjectName(QStringLiteral("picSection3"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    Prompter& prompter = context.services.prompter;
    date = buildFrame(kDateFrame, kDateFrameTip,
                      {"fraDate", "ucRectDateLoc", "cboDateAlign", "cboDateFontSize",
                       "cboDateFontWeight", "picDateColor", "lblDateColorContrast"},
                      prompter, this);
    toolbar = buildFrame(kToolbarFrame, kToolbarFrameTip,
                         {"fraToolbar", "ucRectTbLoc", "cboTbAlign", "cboTbFontSize",
                          "cboTbFontWeight", "picTbColor", "lblTbColorContrast"},
                         prompter, this);
    outer->addWidget(date.frame);
    outer->addWidget(toolbar.frame);
    outer->addStretch(1);
    // A lambda without captures converts to the plain function pointer connectFrame() takes. It
    // looks the caption up in whatever skin it is given, so no reference to an earlier skin's text
    // is kept.
    connectFrame(
        date, [](CGlanceway& s) -> CText& { return s.TextDate(); }, kDateArea);
    connectFrame(
        toolbar, [](CGlanceway& s) -> CText& { return s.TextToolbar(); }, kToolbarArea);
    followRedraws([this] { showContrast(); });
}

void TextPanel::showContrast() {
    // The sizes come from the scene as drawn, not from the font lists, so the contrast is judged
    // for the text the preview really shows.
    PreviewController& preview = context_.preview;
    const PreviewScene& scene = preview.scene();
    date.contrast->measure(preview, kDateArea, date.color->color(), scene.lblDate.font.size);
    toolbar.contrast->measure(preview, kToolbarArea, toolbar.color->color(),
                              scene.lblToolbar.font.size);
}

// The lists and colour boxes write to the skin as soon as they are used, so only the rectangles
// can hold typing not yet stored.
void TextPanel::commitPending() {
    date.location->CommitPending();
    toolbar.location->CommitPending();
}

// The handlers keep a reference to the frame, so pass the members date and toolbar and not a local
// copy, which would be gone when a signal arrives.
void TextPanel::connectFrame(CaptionFrame& f, CText& (*text)(CGlanceway&), Area area) {
    EditorState& state = context_.state;
    connect(f.align, &QComboBox::activated, this,
            [this, &f, text, &state, area] { alignChosen(f.align, text(state.skin()), area); });
    // The same size or weight chosen again still counts as a change.
    connect(f.fontSize, &QComboBox::activated, this, [&f, text, &state](int index) {
        // With index -1 the item text would be empty and the size stored would be 0.
        if (index < 0)
            return;
        text(state.skin()).FontSize = std::int16_t(f.fontSize->itemText(index).toShort());
        state.SetDataChanged(true);
    });
    connect(f.fontWeight, &QComboBox::activated, this, [&f, text, &state](int index) {
        if (index < 0)
            return;
        text(state.skin()).FontWeight = f.fontWeight->itemText(index);
        state.SetDataChanged(true);
    });
    connect(f.color, &ColorBox::clicked, this,
            [this, &f, text, &state, area] { colorClicked(f.color, text(state.skin()), area); });
}

void TextPanel::alignChosen(QComboBox* list, CText& text, Area area) {
    const QString chosen = list->currentText();
    // Choosing the same word again, such as Left over Left, does not mark the document changed,
    // though the focus and highlight below still follow.
    if (!chosen.isEmpty() && chosen != text.Align) {
        text.Align = chosen;
        context_.state.SetDataChanged(true);
    }
    list->setFocus(Qt::OtherFocusReason);
    context_.preview.highlightArea(area);
}

void TextPanel::colorClicked(ColorBox* box, CText& text, Area area) {
    // The dialog opens on the caption's present colour. When it is cancelled, the skin, the box
    // and the changed flag are left alone.
    if (const std::optional<CColor> chosen = chooseColor(context_.dialogs, window(), text.Color)) {
        text.Color = *chosen;
        box->setColorLong(chosen->GetColorLong());
        context_.state.SetDataChanged(true);
    }
    // Chosen or not, the caption being edited stands out again.
    box->setFocus(Qt::OtherFocusReason);
    context_.preview.highlightArea(area);
}

void TextPanel::loadFromDocument() {
    CGlanceway& skin = context_.state.skin();
    fill(date, skin.TextDate());
    fill(toolbar, skin.TextToolbar());
}

void TextPanel::fill(CaptionFrame& f, CText& text) {
    f.location->SetRect(text.Location);
    // The handlers listen to activated(), which setCurrentIndex() does not emit; the blockers also
    // hold back currentIndexChanged() from other listeners while the lists are filled.
    const QSignalBlocker blockAlign(f.align);
    const QSignalBlocker blockSize(f.fontSize);
    const QSignalBlocker blockWeight(f.fontWeight);
    // Only the three words as the editor writes them select an entry; any
    // other spelling leaves the choice as it was.
    const int align = f.align->findText(text.Align, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (align >= 0)
        f.align->setCurrentIndex(align);
    // Size 10 selects the second entry. A size outside the list, such as 9, keeps the entry
    // already selected, or takes the first when there is none; the skin's own value is not changed
    // by this.
    const int size = f.fontSize->findText(QString::number(text.FontSize),
                                          Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (size >= 0)
        f.fontSize->setCurrentIndex(size);
    else if (f.fontSize->currentIndex() < 0)
        f.fontSize->setCurrentIndex(0);
    // Only an exact N selects the first entry; any other weight, even an empty one, is shown as B
    // without being rewritten in the skin.
    f.fontWeight->setCurrentIndex(text.FontWeight == QLatin1String("N") ? 0 : 1);
    f.color->setColorLong(text.Color.GetColorLong());
}
