// The Source pane on the example skin and on one of 100,000 lines (30,000
// shared backgrounds, 35,000 notes of the author's): opening it (the pane
// made, the text worked out, its margin marked and its first screen drawn),
// following the focus from one control to another far away in the text, and
// the refresh after an edit, each beside reading the same skin file
// (CGlanceway::LoadFile), the yardstick, in the same run.
#include "bench_window.h"

#include "../bench_pair.h"
#include "../bench_skins.h"
#include "controls/uc_rect.h"
#include "editor/source_pane.h"
#include "editor/source_view.h"
#include "editor/tool_ids.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

QString skinPath(int which) {
    if (which == 0)
        return exampleSkinPath();
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("huge.gwy"));
        writeLargeSkin(p, 30000, 35000);
        return p;
    }();
    return path;
}

void label(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "example skin" : "100,000 lines");
}

// The yardstick: the skin file read into a document.
void loadFile(const QString& path) {
    CGlanceway skin;
    if (!skin.LoadFile(path).ok())
        std::abort();
    benchmark::DoNotOptimize(skin.RectMain());
}

struct Window : BenchWindow {
    explicit Window(const QString& skin) : BenchWindow(skin) {
        window->buildPanels();
        window->activateWindow();
        window->toolClicked(ToolIds::kSource);
        QApplication::processEvents();
    }
    SourcePane& pane() { return window->sourcePane(); }
    void drawPane() {
        pane().refreshNow();
        pane().view().viewport()->repaint();
        pane().view().gutter()->repaint();
    }
};

// Made once a run for each skin (the large one takes a while to open), and
// gone before the application.
std::map<int, std::unique_ptr<Window>>& windows() {
    static std::map<int, std::unique_ptr<Window>> made;
    return made;
}

// The window on that skin, the active one, so that the focus goes where
// it is sent.
Window& windowOn(int which) {
    auto& w = windows()[which];
    if (!w)
        w = std::make_unique<Window>(skinPath(which));
    w->window->activateWindow();
    QApplication::processEvents();
    return *w;
}

void BM_OpenPaneToLoadFile(benchmark::State& state) {
    const QString path = skinPath(int(state.range(0)));
    Window& w = windowOn(int(state.range(0)));
    frmMain& main = *w.window;
    runPaired(
        state,
        [&] {
            SourcePane pane(main.state(), main.undoHistory(), main.preview(), w.prompter, {},
                            &main);
            pane.skinOnDisk();
            pane.resize(520, 600);
            pane.show();
            pane.view().viewport()->repaint();
            pane.view().gutter()->repaint();
        },
        [&] { loadFile(path); }, "open_us", "load_file_us");
    label(state);
}
BENCHMARK(BM_OpenPaneToLoadFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The focus goes from the skin's name, near the top of the text, to the main
// area's left edge, past the author's notes, and back: the line found,
// scrolled to and drawn.
void BM_FollowFocusToLoadFile(benchmark::State& state) {
    const QString path = skinPath(int(state.range(0)));
    Window& w = windowOn(int(state.range(0)));
    QWidget* far[] = {w.window->rectEditor(QStringLiteral("ucRectMain"))->box(RectEdge::Left),
                      w.window->findChild<QLineEdit*>(QStringLiteral("txtSkinName"))};
    int turn = 0;
    runPaired(
        state,
        [&] {
            far[turn++ % 2]->setFocus();
            w.drawPane();
        },
        [&] { loadFile(path); }, "follow_us", "load_file_us");
    // Both lines were found (from 1): the name's and the main area's.
    far[0]->setFocus();
    w.drawPane();
    state.counters["main_line"] = w.pane().view().followedLine() + 1;
    far[1]->setFocus();
    w.drawPane();
    state.counters["name_line"] = w.pane().view().followedLine() + 1;
    label(state);
}
BENCHMARK(BM_FollowFocusToLoadFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An area dropped on the preview, and the pane's text, margin and first
// screen brought up to date with it.
void BM_RefreshAfterEditToLoadFile(benchmark::State& state) {
    const QString path = skinPath(int(state.range(0)));
    Window& w = windowOn(int(state.range(0)));
    int i = 0;
    runPaired(
        state,
        [&] {
            w.edit(i++);
            w.drawPane();
        },
        [&] { loadFile(path); }, "edit_and_refresh_us", "load_file_us");
    label(state);
}
BENCHMARK(BM_RefreshAfterEditToLoadFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { windows().clear(); });
}
