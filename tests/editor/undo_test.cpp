// Undo and Redo: every edit one step, the controls following the document,
// typing merged, and the saved state as the clean state.
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "controls/uc_rect.h"
#include "editor/panels/color_box.h"
#include "editor/tool_ids.h"
#include "editor/undo_history.h"
#include "platform/tool_band.h"
#include "preview/scene_renderer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

struct UndoWindow : ExampleWindow {
    QUndoStack& stack = w.undoHistory().stack();

    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void typeEdge(const char* editor, RectEdge edge, const QString& value) {
        ::typeEdge(w.rectEditor(QString::fromLatin1(editor)), edge, value);
    }
};

} // namespace

TEST(Undo, EveryKindOfEditIsOneStepBackAndForth) {
    struct Edit {
        const char* what;
        std::function<void(UndoWindow&)> make;
    };
    const Edit edits[] = {
        {"a typed edge",
         [](UndoWindow& u) {
             u.showPanel(2);
             u.typeEdge("ucRectMain", RectEdge::Left, u"9"_s);
         }},
        {"a colour",
         [](UndoWindow& u) {
             u.showPanel(4);
             u.h.dialogs.chooseColor(0x203040);
             emit u.find<ColorBox>("picColorLow")->clicked();
         }},
        {"a list choice",
         [](UndoWindow& u) {
             u.showPanel(3);
             auto* align = u.find<QComboBox>("cboDateAlign");
             align->setCurrentIndex(2);
             emit align->activated(2);
         }},
        {"dividing the toolbar",
         [](UndoWindow& u) {
             u.showPanel(2);
             u.find<QCheckBox>("chkDivideToolbar")->click();
         }},
        {"a drop on the preview",
         [](UndoWindow& u) { u.w.preview().areaDropped(Area::Main, QPoint(0, 30)); }},
        {"a picture typed into a slot",
         [](UndoWindow& u) {
             auto* box = u.find<QComboBox>("cboEmailBackground");
             box->setEditText(u"shared_dusk.jpg"_s);
             u.w.toolClicked(ToolIds::kCheckSkin); // commits what the boxes hold
         }},
        {"a shared background removed",
         [](UndoWindow& u) {
             u.find<QListWidget>("lstBackgrounds")->setCurrentRow(1);
             u.find<QPushButton>("cmdBackRemove")->click();
         }},
        {"a shared background moved",
         [](UndoWindow& u) {
             u.find<QListWidget>("lstBackgrounds")->setCurrentRow(0);
             u.find<QPushButton>("cmdMoveDown")->click();
         }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        UndoWindow u;
        const CGlanceway before = u.w.state().skin();
        e.make(u);
        const CGlanceway after = u.w.state().skin();
        ASSERT_FALSE(after == before);
        ASSERT_EQ(u.stack.count(), 1);
        u.stack.undo();
        EXPECT_TRUE(u.w.state().skin() == before);
        EXPECT_FALSE(u.w.state().DataChanged()) << "back at the saved skin";
        EXPECT_FALSE(u.w.isWindowModified());
        u.stack.redo();
        EXPECT_TRUE(u.w.state().skin() == after);
        EXPECT_TRUE(u.w.state().DataChanged());
    }
}

TEST(Undo, TheControlsShowTheStateBroughtBack) {
    UndoWindow u;
    u.showPanel(2);
    u.typeEdge("ucRectMain", RectEdge::Top, u"50"_s);
    u.find<QCheckBox>("chkDivideToolbar")->click();
    u.stack.undo();
    EXPECT_FALSE(u.find<QCheckBox>("chkDivideToolbar")->isChecked());
    EXPECT_TRUE(u.w.rectEditor(u"ucRectToolbar"_s)->isEnabled());
    u.stack.undo();
    EXPECT_EQ(u.w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Top)->text(), u"45"_s);
    EXPECT_EQ(&u.w.rectEditor(u"ucRectMain"_s)->Rect(), &u.w.state().skin().RectMain())
        << "the editor still edits the document's own rectangle";
    // An edit after an undo goes on from the state brought back.
    u.typeEdge("ucRectMain", RectEdge::Left, u"7"_s);
    EXPECT_EQ(u.w.state().skin().RectMain(), CRect(7, 45, 237, 265));
    EXPECT_FALSE(u.stack.canRedo());
}

TEST(Undo, TheMenuNamesTheStep) {
    UndoWindow u;
    auto* undo = u.w.findChild<QAction*>(u"miUndo"_s);
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    u.w.preview().areaDropped(Area::Main, QPoint(0, 30));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), u"&Undo Move Main area"_s);
    u.showPanel(2);
    u.typeEdge("ucRectMain", RectEdge::Right, u"200"_s);
    EXPECT_EQ(undo->text(), u"&Undo Resize Main area"_s);
    u.showPanel(4);
    u.find<LightTab>("LightTab2")->SetActiveTab(3);
    u.h.dialogs.chooseColor(0x000000);
    emit u.find<ColorBox>("picColorHigh")->clicked();
    EXPECT_EQ(undo->text(), u"&Undo Change High Priority Color (Tasks)"_s);
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* redo = u.w.findChild<QAction*>(u"miRedo"_s);
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
}

TEST(Undo, TypingMergesIntoOneStepAWord) {
    UndoWindow u;
    auto* name = u.find<QLineEdit>("txtSkinName");
    name->selectAll();
    u.typeInto(name, u"Blue"_s);
    EXPECT_EQ(u.stack.count(), 1);
    u.typeInto(name, u" Sky"_s);
    EXPECT_EQ(u.stack.count(), 2) << "a new word is a new step";
    u.stack.undo();
    EXPECT_EQ(u.w.state().skin().SkinName(), u"Blue_"_s);
    EXPECT_EQ(name->text(), u"Blue_"_s);
    u.stack.undo();
    EXPECT_EQ(u.w.state().skin().SkinName(), u"Aurora"_s);
    EXPECT_EQ(name->text(), u"Aurora"_s);
}

TEST(Undo, APauseEndsAStep) {
    UndoWindow u;
    auto* name = u.find<QLineEdit>("txtSkinName");
    u.typeInto(name, u"ab"_s);
    u.h.clock += UndoHistory::kMergeMilliseconds - 1;
    u.typeInto(name, u"c"_s);
    EXPECT_EQ(u.stack.count(), 1);
    u.h.clock += UndoHistory::kMergeMilliseconds;
    u.typeInto(name, u"d"_s);
    EXPECT_EQ(u.stack.count(), 2);
}

TEST(Undo, TheSavedStateIsClean) {
    UndoWindow u;
    u.w.preview().areaDropped(Area::Main, QPoint(0, 30));
    u.w.toolClicked(Id::kSave);
    EXPECT_FALSE(u.w.state().DataChanged());
    u.stack.undo();
    EXPECT_TRUE(u.w.state().DataChanged()) << "the skin on disk is the moved one";
    EXPECT_TRUE(u.w.isWindowModified());
    u.stack.redo();
    EXPECT_FALSE(u.w.state().DataChanged());
    EXPECT_FALSE(u.w.isWindowModified());
}

TEST(Undo, ANewOrOpenedSkinStartsAfresh) {
    UndoWindow u;
    u.w.preview().areaDropped(Area::Main, QPoint(0, 30));
    u.h.prompter.queue(PromptAnswer::No);
    u.w.toolClicked(Id::kNew);
    EXPECT_EQ(u.stack.count(), 0);
    EXPECT_FALSE(u.stack.canUndo());
}

TEST(Undo, AnEditThatChangesNothingIsNoStep) {
    UndoWindow u;
    u.showPanel(2);
    u.typeEdge("ucRectMain", RectEdge::Left, u"5"_s);
    EXPECT_EQ(u.stack.count(), 0);
}

TEST(Undo, TheHistoryIsBoundedByTheSetting) {
    EditorHarness h;
    ASSERT_TRUE(h.settings.set(u"Hueloom"_s, u"Options"_s, u"UndoLimit"_s, u"3"_s));
    const QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));
    for (int i = 0; i < 6; ++i)
        w.preview().areaDropped(Area::Main, QPoint(i + 1, 30));
    EXPECT_EQ(w.undoHistory().stack().count(), 3);
}

// A step keeps what it need not do again (the decoded pictures, the shared
// list) and still shows the preview as it was, with each picture as its file
// is now.
TEST(Undo, AStepShowsThePreviewAsItWasWithThePicturesAsTheyAre) {
    UndoWindow u;
    const auto* preview = u.find<PreviewWidget>("picSkin");
    auto* list = u.find<QListWidget>("lstBackgrounds");
    list->setCurrentRow(2);
    u.w.preview().ShowView(View::Agenda);
    const QImage before = preview->frame().copy();
    u.w.preview().areaDropped(Area::Main, QPoint(0, 30));
    ASSERT_NE(preview->frame(), before);
    u.stack.undo();
    EXPECT_EQ(preview->frame(), before);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0) << "filling the panels selects the first entry";
    EXPECT_TRUE(list->item(0)->isSelected());

    // The Agenda view's own picture drawn anew under its name.
    QImage green(240, 269, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString agenda = u.folder + u"aurora_agenda.bmp"_s;
    ASSERT_TRUE(green.save(agenda, "BMP"));
    const timespec later[2] = {{2'000'000'000, 0}, {2'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(agenda).constData(), later, 0), 0);
    u.stack.redo();
    EXPECT_EQ(u.w.preview().scene().background.pixel(5, 5), qRgb(0, 255, 0));
}
