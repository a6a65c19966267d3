// An undo step and an edit on the example skin (the snapshot brought back,
// every control refilled, the preview redrawn), the edit alone and with the
// check a shown Skin Check report makes once it settles, each beside one
// redraw of the preview in turn in one run; and the memory held after
// 10,000 edits with the history bounded.
//
//   build/bench/editor/editor_undo_bench [SKIN.gwy]
//
// measures on another skin than the example (a folder of thousands of
// pictures, say).
#include "../bench_pair.h"
#include "bench_window.h"
#include "editor/undo_history.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <fstream>
#include <string>

namespace {

QString gSkinPath = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy");

struct Window : BenchWindow {
    Window() : BenchWindow(gSkinPath) {
        // Every panel has been shown once, as in a session of editing.
        window->buildPanels();
    }
};

// The resident memory of this process in KiB.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void BM_Redraw(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.window->preview().DrawPreview();
        w.drawFrame();
    }
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

// `ours` on the window beside one redraw of its preview (drawn, as ours is).
template <class Ours>
void runBesideRedraw(benchmark::State& state, Window& w, Ours&& ours, const char* oursName) {
    runPaired(
        state,
        [&] {
            ours();
            w.drawFrame();
        },
        [&] {
            w.window->preview().DrawPreview();
            w.drawFrame();
        },
        oursName, "redraw_us");
}

// An undo or redo step beside one redraw.
void BM_UndoStepToRedraw(benchmark::State& state) {
    Window w;
    w.edit(1);
    QUndoStack& stack = w.window->undoHistory().stack();
    bool back = true;
    runBesideRedraw(
        state, w,
        [&] {
            if (back)
                stack.undo();
            else
                stack.redo();
            back = !back;
        },
        "step_us");
}
BENCHMARK(BM_UndoStepToRedraw)->Unit(benchmark::kMicrosecond);

// One edit as a drop on the preview makes it (the document changed, the
// step recorded, the preview redrawn and drawn), alone (argument 0) or with
// the check the shown Skin Check report makes once the edit settles (1),
// beside one redraw.
void BM_EditToRedraw(benchmark::State& state) {
    Window w;
    int i = 0;
    const bool checks = state.range(0) != 0;
    runBesideRedraw(
        state, w,
        [&] {
            w.edit(++i);
            if (checks)
                w.window->checkSkin();
            QApplication::processEvents();
        },
        "edit_us");
}
BENCHMARK(BM_EditToRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The history keeps at most its limit of steps, so memory stays flat however
// long the session.
void BM_TenThousandEdits(benchmark::State& state) {
    for (auto _ : state) {
        Window w;
        const long before = residentKiB();
        for (int i = 0; i < 10000; ++i)
            w.edit(i);
        state.counters["steps_kept"] = double(w.window->undoHistory().stack().count());
        state.counters["grown_KiB"] = double(residentKiB() - before);
    }
}
BENCHMARK(BM_TenThousandEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strncmp(argv[1], "--", 2) != 0)
        gSkinPath = QString::fromLocal8Bit(argv[1]);
    return runEditorBenchmarks(argc, argv);
}
