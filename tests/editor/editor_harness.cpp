/*
 * Runs a real editor window for the tests on services the harness owns: queued answers for prompts
 * and dialogs, a fixed date and a clock that tests can move. start() makes the window, so close()
 * and toolEnabled() may be called only after it. Skins are copied into the harness's own folder,
 * so edits and saves stay off the example. The typing helpers act on a rectangle's boxes as a user
 * would.
 */
#include "editor_harness.h"

#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

// The clock's lambda holds `this`, so the harness has to stay where it was built.
EditorHarness::EditorHarness()
    : services{prompter,
               dialogs,
               settings,
               help,
               [] { return QDate(2026, 3, 14); },
               folder.path(),
               folder.file(QStringLiteral("Hueloom.hlp")),
               [this] { return clock; }} {}

EditorHarness::~EditorHarness() {
    // Whatever a test left unsaved goes without asking.
    if (window_ && window_->state().DataChanged())
        window_->state().SetDataChanged(false);
}

frmMain& EditorHarness::start(const QString& argument) {
    window_ = std::make_unique<frmMain>(services);
    window_->startup(argument);
    window_->show();
    window_->activateWindow();
    // Focus checks and typed keys need an active window, so a failure here stops the test at once.
    if (!QTest::qWaitForWindowActive(window_.get()))
        throw std::runtime_error("the editor window did not become active");
    return *window_;
}

bool EditorHarness::close() {
    return window_->close();
}

QString EditorHarness::copyExample(const QString& folderName) {
    // The closing slash lets callers append a file name directly.
    const QString to = folder.file(folderName) + QLatin1Char('/');
    copyFolder(QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/"), to);
    return to;
}

bool EditorHarness::toolEnabled(const QString& id) const {
    return window_->tools().isEnabled(id);
}

bool EditorHarness::skinShown() const {
    const QWidget* form = find<QWidget>(QStringLiteral("picForm"));
    return form->isVisible() && form->isEnabled();
}

void ExampleWindow::showPanel(int index) {
    find<LightTab>("LightTab1")->SetActiveTab(index);
}

// Saves, then reads the file into a new skin, so tests compare what was written, not what the
// window holds.
CGlanceway ExampleWindow::saved() {
    w.toolClicked(ToolIds::kSave);
    EXPECT_FALSE(w.state().DataChanged()) << "the skin was not saved";
    CGlanceway back;
    EXPECT_TRUE(back.LoadFile(h.skinOf(folder)).ok());
    return back;
}

// Leaves the value uncommitted; typeEdge() adds the Return.
QLineEdit* typeIntoEdge(ucRect* editor, RectEdge edge, const QString& value) {
    QLineEdit* box = editor->box(edge);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, value);
    return box;
}

void typeEdge(ucRect* editor, RectEdge edge, const QString& value) {
    QTest::keyClick(typeIntoEdge(editor, edge, value), Qt::Key_Return);
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so an older file goes first.
        QFile::remove(to + name);
        if (!QFile::copy(source.filePath(name), to + name))
            throw std::runtime_error("cannot copy " + name.toStdString());
    }
}
