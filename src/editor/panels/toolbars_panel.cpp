#include "editor/panels/toolbars_panel.h"

#include "document/builtin_strips.h"
#include "editor/editor_context.h"
#include "editor/editor_state.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {

constexpr std::array<ImageSlotNames, 4> kSlotNames{{
    {"cboImagesToolbar", "cmdImagesToolbar", "cmdImportToolbar"},
    {"cboImagesSecondBar", "cmdImagesSecondBar", "cmdImportSecondBar"},
    {"cboImagesPOOM", "cmdImagesPOOM", "cmdImportPOOM"},
    {"cboImagesPageSelect", "cmdImagesPageSelect", "cmdImportPageSelect"},
}};

// A strip box shows "[Default]" for the device's built-in strip.
QString shown(const QString& value) {
    return value.isEmpty() ? BuiltinStrips::kDefault : value;
}

} // namespace

ToolbarsPanel::ToolbarsPanel(EditorContext& context, QWidget* parent) : SkinPanel(context, parent) {
    setObjectName(QStringLiteral("picSection1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    const QIcon import = importIcon(this);
    for (int i = 0; i < 4; ++i)
        stripSlots[std::size_t(i)] =
            addImageSlotRow(grid, i, EditorTexts::kStripSlots[std::size_t(i)],
                            kSlotNames[std::size_t(i)], import, this);
    outer->addLayout(grid);
    outer->addStretch(1);
}

void ToolbarsPanel::loadFromDocument() {
    const CGlanceway& skin = context_.state.skin();
    stripSlots[Toolbar].box->setEditText(shown(skin.ImagesToolbar()));
    stripSlots[SecondBar].box->setEditText(shown(skin.ImagesSecondBar()));
    stripSlots[POOM].box->setEditText(shown(skin.ImagesPOOM()));
    stripSlots[PageSelect].box->setEditText(shown(skin.ImagesPageSelect()));
}

std::array<QString, 4> ToolbarsPanel::stripBoxTexts() const {
    return {stripSlots[Toolbar].box->currentText(), stripSlots[SecondBar].box->currentText(),
            stripSlots[PageSelect].box->currentText(), stripSlots[POOM].box->currentText()};
}
