/*
 * Shows one row per image strip and keeps the skin's strip names, cell sizes and screen areas in
 * step. The panel builds four StripSlot objects and forwards load and commit to them. A name
 * reaches the skin either as a chosen file, through acceptsFile and takeChosen, or as text in the
 * box, through store. Both ways measure the picture, fit the strip's area to its cells, rewrite
 * the box and mark the document changed, in that order. They differ on a picture that cannot be
 * read: a chosen file is refused, while stored text is kept with the old cells.
 */
#include "editor/panels/toolbars_panel.h"

#include "controls/uc_rect.h"
#include "document/builtin_strips.h"
#include "document/image_resolver.h"
#include "editor/editor_context.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/image_name_box.h"
#include "editor/panels/image_slot.h"
#include "editor/preview_controller.h"
#include "editor/strip_cells.h"
#include "editor/tool_icons.h"
#include "platform/prompter.h"
#include "preview/skin_image_reader.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {

using namespace EditorTexts;

// Indexed by row together with kStripSlots, so the two tables must keep the same order, with POOM
// before the page selector.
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

// The callers take an empty result to mean that no file was found for the name.
QString resolved(const QString& name, const QString& workingDirectory) {
    return ImageResolver::resolve(FullFileName(name, workingDirectory));
}

// One strip's slot: a name stored is measured, and its area made to fit.
class StripSlot : public ImageSlot {
public:
    // The base class receives its slot kind before kind_ exists, which is why kindOf is static and
    // works from the parameter.
    StripSlot(EditorContext& context, const ImageSlotRow& row, StripKind kind,
              ToolbarsPanel::RectEditors editors, QObject* parent)
        : ImageSlot(context, row, kindOf(kind), parent), kind_(kind), editors_(std::move(editors)) {
    }

protected:
    QString shownValue() const override { return shown(stripName(context_.state.skin(), kind_)); }

    // A strip that cannot be read cannot be measured: nothing is taken.
    bool acceptsFile(const QString& path) override {
        // Reads in the same format as takeChosen, so what passes here is what is measured there.
        if (!SkinImageReader::read(path, QImage::Format_RGB32).isNull())
            return true;
        tellUnreadable(path, kImageUnchanged);
        return false;
    }

    // Stores the name only after the picture has been read, so a failure leaves the skin's name
    // and cells as they were.
    void takeChosen(const QString& name) override {
        const QString path = resolved(name, context_.state.workingDirectory());
        const QImage picture = SkinImageReader::read(path, QImage::Format_RGB32);
        // The picture already in the folder may be another than the one
        // chosen.
        if (picture.isNull()) {
            // With no file found there is no path to tell, so the message falls back on the name.
            tellUnreadable(path.isEmpty() ? name : path, kImageUnchanged);
            return;
        }
        setStripName(context_.state.skin(), kind_, name);
        fit(picture.size());
        done();
    }

    // Takes the box's text as the new name whether or not its picture can be read. When it cannot,
    // the cell size stays and the message tells the size kept.
    void store(const QString& text) override {
        CGlanceway& skin = context_.state.skin();
        setStripName(skin, kind_, text);
        // The tests below look at the name as the skin now holds it, not at the text passed in.
        const QString value = stripName(skin, kind_);
        const QString path = resolved(value, context_.state.workingDirectory());
        // A strip counts as the skin's own only if a file was found, the name is neither empty nor
        // "[Default]", and the file is not called like the built-in one. Otherwise the built-in
        // art is measured. The file name is lowered before the comparison, so "Bar.BMP" is
        // compared as "bar.bmp" and builtinFile has to be in lower case.
        const bool own = !path.isEmpty() && !value.isEmpty() &&
                         value.compare(BuiltinStrips::kDefault, Qt::CaseInsensitive) != 0 &&
                         QFileInfo(path).fileName().toLower() != stripFacts(kind_).builtinFile;
        const QImage picture = own ? SkinImageReader::read(path, QImage::Format_RGB32)
                                   : builtinStrip(context_.preview.art(), kind_);
        if (picture.isNull()) {
            // Nothing has been fitted yet, so these are still the cells from before the new name.
            const StripCells cells = stripCells(skin, kind_);
            tellUnreadable(path, kStripKeepsCells.arg(cells.width).arg(cells.height));
        } else {
            fit(picture.size());
        }
        // Also runs after a failed read, because the name in the skin has changed all the same.
        done();
    }

private:
    static ImageSlotKind kindOf(StripKind kind) {
        // The strips' open button keeps the import title; ".jpg" is what the
        // dialog adds to a typed name for every slot.
        return {{kStripSlots[std::size_t(kind)].dialogTitle, kStripFilter, kImageExtension},
                false,
                kStripPatterns,
                true};
    }

    // Writes the measured cells into the skin first; the rectangle editor is refreshed afterwards
    // so that it shows the new values. A strip without an editor name, or a window that supplies
    // no editor for it, skips the refresh.
    void fit(QSize picture) {
        applyStripCells(context_.state.skin(), kind_,
                        measureStrip(picture, stripFacts(kind_).cells));
        const QString& editor = stripFacts(kind_).editor;
        if (!editor.isEmpty() && editors_)
            if (ucRect* r = editors_(editor))
                r->RefreshData();
    }

    // The box shows the stored name before the preview, which reads it,
    // redraws.
    void done() {
        row().box->setEditText(shownValue());
        context_.state.SetDataChanged(true);
    }

    void tellUnreadable(const QString& path, const QString& outcome) {
        // Both placeholders are filled by one arg call, so a "%2" within the path is left alone.
        // The outcome is appended afterwards and must come with its own numbers already filled in.
        context_.services.prompter.info(
            kStripNotMeasuredTitle,
            kNotAPicture.arg(path, QString::number(SkinImageReader::kMaxSide)) + outcome,
            PromptIcon::Warning);
    }

    StripKind kind_;
    ToolbarsPanel::RectEditors editors_;
};

} // namespace

ToolbarsPanel::ToolbarsPanel(EditorContext& context, RectEditors editors, QWidget* parent)
    : SkinPanel(context, parent) {
    setObjectName(QStringLiteral("picSection1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    const QIcon import = importIcon();
    // The row number serves as grid row, table index and StripKind at once. StripKind must
    // therefore number the strips as the Strip enum does, or a row would edit another strip.
    for (int i = 0; i < 4; ++i) {
        const auto at = std::size_t(i);
        stripSlots[at] = addImageSlotRow(grid, i, kStripSlots[at], kSlotNames[at], import, this);
        // Each slot gets its own copy of the editors function, and the panel as parent deletes the
        // slots.
        slots_[at] = new StripSlot(context, stripSlots[at], StripKind(i), editors, this);
    }
    outer->addLayout(grid);
    outer->addStretch(1);
}

void ToolbarsPanel::loadFromDocument() {
    for (ImageSlot* slot : slots_)
        slot->load();
}

void ToolbarsPanel::commitPending() {
    for (ImageSlot* slot : slots_)
        slot->commit();
}

// Page select comes before POOM here, unlike in the rows. PreviewController reads the entries by
// position, so this order and that of stripBoxTexts must stay the same.
std::array<QString, 4> ToolbarsPanel::stripNamesShown(const CGlanceway& skin) {
    return {shown(stripName(skin, StripKind::Toolbar)),
            shown(stripName(skin, StripKind::SecondBar)),
            shown(stripName(skin, StripKind::PageSelect)), shown(stripName(skin, StripKind::POOM))};
}

// Reads the boxes rather than the skin, so text typed but not yet committed is included.
std::array<QString, 4> ToolbarsPanel::stripBoxTexts() const {
    return {stripSlots[Toolbar].box->currentText(), stripSlots[SecondBar].box->currentText(),
            stripSlots[PageSelect].box->currentText(), stripSlots[POOM].box->currentText()};
}
