// An undo step on the example skin (the snapshot brought back, every control
// refilled, the preview redrawn) beside one redraw of the preview; an edit,
// alone and with the check a shown Skin Check report makes once it settles,
// beside a redraw; and the memory held after 10,000 edits with the history
// bounded.
#include "bench_window.h"
#include "editor/undo_history.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <string>

namespace {

struct Window : BenchWindow {
    Window() : BenchWindow(QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy")) {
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

void BM_UndoStep(benchmark::State& state) {
    Window w;
    w.edit(1);
    QUndoStack& stack = w.window->undoHistory().stack();
    bool back = true;
    for (auto _ : state) {
        if (back)
            stack.undo();
        else
            stack.redo();
        w.drawFrame();
        back = !back;
    }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMicrosecond);

// An edit as a drop makes it (the step, and the comparison with the saved
// skin), alone (argument 0) or with the check that the Skin Check report,
// when shown, makes once the edit has settled (1), in turn with the redraw
// alone, each timed on its own.
void BM_EditToRedrawRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Window w;
    Clock::duration editing{};
    Clock::duration redrawing{};
    int i = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        w.edit(++i);
        if (state.range(0) != 0)
            w.window->checkSkin();
        QApplication::processEvents();
        w.drawFrame();
        const auto t1 = Clock::now();
        w.window->preview().DrawPreview();
        w.drawFrame();
        redrawing += Clock::now() - t1;
        editing += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["edit_us"] = std::chrono::duration<double, std::micro>(editing).count() / n;
    state.counters["redraw_us"] = std::chrono::duration<double, std::micro>(redrawing).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(editing).count() /
                              std::chrono::duration<double>(redrawing).count();
}
BENCHMARK(BM_EditToRedrawRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
    return runEditorBenchmarks(argc, argv);
}
