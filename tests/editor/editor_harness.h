#pragma once

#include "controls/rect_edge_rules.h"
#include "doubles/memory_settings_store.h"
#include "doubles/recording_help_launcher.h"
#include "doubles/scripted_dialog_backend.h"
#include "doubles/scripted_prompter.h"
#include "editor/editor_services.h"
#include "editor/frm_main.h"
#include "modal_watchdog.h"
#include "support/test_support.h"

#include <chrono>
#include <memory>
#include <QDate>

class QLineEdit;
class ucRect;

// The editor window as the program builds it, but with scripted message
// boxes and dialogs, an in-memory settings store, a fixed date and a clock
// that moves only when a test moves it, in a temporary program folder (which
// is therefore the default working folder).  A modal dialog the test leaves
// open for longer than kDialogLimit fails the test and is closed.
class EditorHarness {
public:
    static constexpr std::chrono::seconds kDialogLimit{5};

    EditorHarness();
    ~EditorHarness();

    // Builds the window, runs its start-up with `argument` and shows it.
    frmMain& start(const QString& argument = QString());
    frmMain& window() { return *window_; }
    // Closes the window as its close box does; true when it closed.
    bool close();

    // A copy of the example skin's folder under the temporary folder.
    QString copyExample(const QString& folderName = QStringLiteral("aurora"));
    QString skinOf(const QString& folder) const { return folder + QStringLiteral("aurora.gwy"); }

    // A control by its name.  One on a panel not shown yet is built, as the
    // window builds it when the panel is first shown.
    template <class T> T* find(const QString& name) const {
        if (T* control = window_->findChild<T*>(name))
            return control;
        window_->buildPanels();
        return window_->findChild<T*>(name);
    }
    bool toolEnabled(const QString& id) const;
    bool skinShown() const;

    ScriptedPrompter prompter;
    ScriptedDialogBackend dialogs;
    MemorySettingsStore settings;
    RecordingHelpLauncher help;
    testsupport::TempFolder folder;
    // The milliseconds the window's clock reads.
    qint64 clock = 0;
    EditorServices services;
    ModalWatchdog watchdog{kDialogLimit};

private:
    std::unique_ptr<frmMain> window_;
};

// The window on a copy of the example skin, as most tests start.
struct ExampleWindow {
    EditorHarness h;
    QString folder = h.copyExample();
    frmMain& w = h.start(h.skinOf(folder));

    template <class T> T* find(const char* name) { return h.find<T>(QString::fromLatin1(name)); }
    CGlanceway& skin() { return w.state().skin(); }
    QString file(const QString& name) const { return folder + name; }
    // Brings panel `index` (frmMain::kBitmapsPanel...) as its tab does.
    void showPanel(int index);
    // Saves and reads the file back.
    CGlanceway saved();
};

// Types into an edge's box and stays there: neither Enter nor leaving the
// box has committed the value.
QLineEdit* typeIntoEdge(ucRect* editor, RectEdge edge, const QString& value);
// The user types `value` into one edge of `editor` and presses Enter.
void typeEdge(ucRect* editor, RectEdge edge, const QString& value);

// Every file of `from` into `to` (created), not recursing.
void copyFolder(const QString& from, const QString& to);
