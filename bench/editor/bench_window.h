#pragma once

#include "controls/preview_widget.h"
#include "doubles/memory_settings_store.h"
#include "doubles/recording_help_launcher.h"
#include "doubles/scripted_dialog_backend.h"
#include "doubles/scripted_prompter.h"
#include "editor/editor_services.h"
#include "editor/frm_main.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <QApplication>
#include <QTemporaryDir>

// The editor window as the program builds it, started on `skin` and shown,
// with scripted boxes and dialogs, settings in memory and a fixed date.
struct BenchWindow {
    ScriptedPrompter prompter;
    ScriptedDialogBackend dialogs;
    MemorySettingsStore settings;
    RecordingHelpLauncher help;
    QTemporaryDir folder;
    EditorServices services{
        prompter,      dialogs,  settings, help, [] { return QDate(2026, 3, 14); },
        folder.path(), QString()};
    std::unique_ptr<frmMain> window = std::make_unique<frmMain>(services);

    explicit BenchWindow(const QString& skin) {
        window->startup(skin);
        window->show();
    }
    // The preview draws its frame when it is next shown; the figures count
    // that drawing too.
    void drawFrame() {
        benchmark::DoNotOptimize(
            window->findChild<PreviewWidget*>(QStringLiteral("picSkin"))->frame().constBits());
    }
    // One edit the way a drop on the preview makes it.
    void edit(int i) { window->preview().areaDropped(Area::Main, QPoint(i % 7, 30 + i % 5)); }
};

// The main() of an editor benchmark: the window offscreen unless a platform
// is named.  `beforeExit` lets go of windows kept for the whole run while
// the application is still there.
inline int runEditorBenchmarks(int argc, char** argv,
                               const std::function<void()>& beforeExit = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}
