/*
 * Compares the skin in the window with a skin file and hands the outcome to a dialog. withSaved
 * and withOther only settle which file it is and which side it takes; both end in compare, which
 * loads the file into a document of its own and works out the differences. The dialog is made when
 * first needed and used again after that.
 */
#include "editor/compare_command.h"

#include "check/skin_comparison.h"
#include "document/glanceway.h"
#include "document/path_helpers.h"
#include "document/skin_writer.h"
#include "editor/compare_dialog.h"
#include "editor/editor_context.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "platform/dialog_wrapper.h"
#include "platform/prompter.h"
#include "preview/skin_pictures.h"

#include <QFileInfo>
#include <QLocale>

using namespace EditorTexts;

CompareCommand::CompareCommand(EditorContext& context, QWidget* owner, std::function<void()> commit,
                               std::function<void(frmCompare&)> dialogMade)
    : context_(context), owner_(owner), commit_(std::move(commit)),
      dialogMade_(std::move(dialogMade)) {}

void CompareCommand::withSaved() {
    EditorState& state = context_.state;
    if (!state.skinOpen())
        return;
    // Without a file name skinPath() would be the bare folder, which cannot be loaded as a skin.
    if (state.skinFileName().isEmpty()) {
        context_.services.prompter.info(kCompareTitle, kCompareNotSaved, PromptIcon::Information);
        return;
    }
    compare(state.skinPath(), true);
}

void CompareCommand::withOther() {
    if (!context_.state.skinOpen())
        return;
    CDialogWrapper& dialogs = context_.dialogs;
    // The wrapper is shared with other commands, so each setting is given anew; the empty file
    // name clears one left by an earlier use.
    dialogs.setOwner(owner_);
    dialogs.SetDialogTitle(kCompareOpenTitle);
    dialogs.SetFilter(kSkinFilter);
    dialogs.SetDefaultExt(kSkinExtension);
    dialogs.SetInitDir(context_.state.workingDirectory());
    dialogs.SetFilename(QString());
    try {
        dialogs.ShowOpen();
    } catch (const DialogCancelled&) {
        return;
    }
    compare(dialogs.Filename(), false);
}

void CompareCommand::compare(const QString& otherPath, bool otherIsA) {
    // Has to come before the skin is read below, or a value still being typed would be missing
    // from the comparison.
    commit_();
    const EditorState& state = context_.state;
    CPathParse parts;
    parts.SetFullPath(otherPath);
    const QString otherFolder = parts.Path();
    CGlanceway other;
    other.SetWorkingDirectoryProvider([otherFolder] { return otherFolder; });
    // On a failed read nothing reaches the dialog, so one already open keeps its earlier
    // comparison.
    if (const Outcome read = other.LoadFile(otherPath); !read) {
        context_.services.prompter.info(
            kCompareTitle, kCompareCannotRead.arg(otherPath, read.reason()), PromptIcon::Critical);
        return;
    }
    // The author's lines of a skin never saved are the template's.
    const CGlanceway& skin = state.skin();
    QString text = skin.SourceText();
    if (text.isEmpty()) {
        // The writer gets a copy, so nothing it does to the document can reach the skin in the
        // window.
        CGlanceway written = skin;
        text = SkinWriter::newFileText(written, false);
    }
    const SkinComparison::Side window{skin, state.workingDirectory(), text};
    const SkinComparison::Side file{other, otherFolder, other.SourceText()};
    const SkinComparison::Side& a = otherIsA ? file : window;
    const SkinComparison::Side& b = otherIsA ? window : file;

    frmCompare::Comparison shown;
    const QString otherName = QFileInfo(otherPath).fileName();
    // The titles and descriptions must swap sides by the same test as a and b above, or the
    // columns would be headed wrongly.
    shown.titleA = otherIsA ? kCompareSaved : kCompareWindow;
    shown.titleB = otherIsA ? kCompareWindow : otherName;
    shown.describedA = otherIsA ? kCompareSavedFile : kCompareWindowSkin;
    shown.describedB = otherIsA ? kCompareWindowSkin : otherName;
    shown.windowIsA = !otherIsA;
    shown.result = SkinComparison::compare(a, b);
    // When looks cannot differ, no view is drawn and the empty list makes the dialog show its
    // notice instead.
    if (shown.result.looksMayDiffer()) {
        SkinPictures pictures({false, context_.services.today(), QLocale(), 1});
        shown.views = SkinComparison::changedViews(a, b, {kViews.begin(), kViews.end()}, pictures);
    }
    dialog().showComparison(std::move(shown));
}

frmCompare& CompareCommand::dialog() {
    // One dialog for the window's life, made by the first comparison.
    if (dialog_ == nullptr) {
        // The owner deletes the dialog as its Qt parent, and the QPointer then turns null by
        // itself.
        dialog_ = new frmCompare(owner_);
        dialogMade_(*dialog_);
    }
    return *dialog_;
}
