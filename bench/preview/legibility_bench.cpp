// The legibility measure of one view (the screen under the texts, its
// luminance, each text's area), beside the yardsticks it is read against:
// QImage::copy of the 240 x 320 frame, and one redraw of the same view (what
// an edit costs without Show Legibility).
//
//   build/bench/preview/legibility_bench [SKIN.gwy]   (the example by default)
#include "../bench_pair.h"
#include "../bench_skins.h"
#include "../gui_bench_main.h"

#include "document/glanceway.h"
#include "preview/builtin_art.h"
#include "preview/legibility.h"
#include "preview/opened_view.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/scene_renderer.h"
#include "preview/skin_inputs.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Times measureLegibility on a loaded skin, in turn with a frame copy or a full redraw of the same
// view. main sets this path to the example, and runGuiBenchmarks may replace it with the first
// argument before the benchmarks run. Each benchmark then builds its own Bench, which loads the
// skin from this path and draws the view once. The scene and inputs left by that drawing are what
// both timed sides work on.
QString gSkinPath;

struct Bench {
    CGlanceway skin;
    QString folder;
    // Holds no news, since load() aborts on failure; its place matters. Members are initialized in
    // the order declared, so the skin is loaded after `skin` and `folder` exist and before `in` is
    // made from them.
    bool loaded;
    BuiltinArt art;
    PaintEffects painter;
    PictureCache strips;
    PreviewScene scene;
    SceneRenderer renderer{art};
    PreviewInputs in;

    explicit Bench(View view)
        : folder(QFileInfo(gSkinPath).absolutePath() + QLatin1Char('/')), loaded(load()),
          in(SkinInputs::of(skin, folder, View::Agenda, false, QDate(2001, 7, 5), QLocale::c(),
                            SampleChoice{})) {
        drawOpenedView(in, view, scene, tools());
        // Until here the inputs still say Agenda, also during the drawing above; the later
        // measures and redraws take the benchmark's view.
        in.view = view;
    }

    bool load() {
        const QString dir = folder;
        skin.SetWorkingDirectoryProvider([dir] { return dir; });
        if (!skin.LoadFile(gSkinPath))
            std::abort();
        return true;
    }

    PreviewTools tools() { return PreviewTools{art, painter, strips}; }
};

View benchView(const benchmark::State& state) {
    return viewFromIndex(static_cast<int>(state.range(0))).value_or(View::Agenda);
}

void measure(Bench& b) {
    const std::vector<LegibilityReading> readings = measureLegibility(b.in, b.scene);
    benchmark::DoNotOptimize(readings.data());
}

void BM_LegibilityToFrameCopy(benchmark::State& state) {
    Bench b(benchView(state));
    const QImage frame = b.renderer.render(b.scene).copy();
    runPaired(
        state, [&] { measure(b); },
        [&] {
            // QImage::copy duplicates the pixels, where a plain assignment would only share them.
            QImage copy = frame.copy();
            benchmark::DoNotOptimize(copy.constBits());
        },
        "legibility_us", "frame_copy_us");
    state.counters["texts"] = double(measureLegibility(b.in, b.scene).size());
}
BENCHMARK(BM_LegibilityToFrameCopy)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_LegibilityToRedraw(benchmark::State& state) {
    Bench b(benchView(state));
    const PreviewTools tools = b.tools();
    runPaired(
        state, [&] { measure(b); },
        [&] {
            DrawPreview(b.in, b.scene, tools);
            QImage frame = b.renderer.render(b.scene);
            benchmark::DoNotOptimize(frame.constBits());
        },
        "legibility_us", "redraw_us");
}
BENCHMARK(BM_LegibilityToRedraw)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    gSkinPath = exampleSkinPath();
    return runGuiBenchmarks(argc, argv, &gSkinPath);
}
