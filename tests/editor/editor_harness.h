#pragma once

#include "doubles/memory_settings_store.h"
#include "doubles/recording_help_launcher.h"
#include "doubles/scripted_dialog_backend.h"
#include "doubles/scripted_prompter.h"
#include "editor/editor_services.h"
#include "editor/frm_main.h"
#include "support/test_support.h"

#include <memory>
#include <QDate>

// The editor window as the program builds it, but with scripted message
// boxes and dialogs, an in-memory settings store, a fixed date and a clock
// that moves only when a test moves it, in a temporary program folder (which
// is therefore the default working folder).
class EditorHarness {
public:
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

private:
    std::unique_ptr<frmMain> window_;
};

// Every file of `from` into `to` (created), not recursing.
void copyFolder(const QString& from, const QString& to);
