// One full preview redraw per view (the scene update and the frame rendered
// to a picture), beside a plain copy of a 240 x 320 picture for scale.  The
// *To* benchmarks time a redraw and its yardstick in turn in one run and
// print their ratio: a copy of the frame (QImage::copy), and the view's
// labels drawn from scratch.
#include "../bench_pair.h"
//
//   build/bench/preview/preview_bench [SKIN.gwy]
//
// Without a skin the New skin with the built-in strips is drawn; with one
// (for example examples/aurora/aurora.gwy) its own pictures are used.
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "preview/builtin_art.h"
#include "preview/draw_preview.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/scene_renderer.h"
#include "preview/skin_inputs.h"
#include "preview/view_switch.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <memory>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <vector>

namespace {

QString gSkinPath;

struct Bench {
    CGlanceway skin;
    QString folder;
    BuiltinArt art;
    PaintEffects painter;
    PictureCache strips;
    PreviewScene scene;
    SceneRenderer renderer{art};

    Bench() {
        if (gSkinPath.isEmpty()) {
            ApplyNewSkinValues(skin);
            return;
        }
        folder = QFileInfo(gSkinPath).absolutePath() + QLatin1Char('/');
        const QString dir = folder;
        skin.SetWorkingDirectoryProvider([dir] { return dir; });
        if (!skin.LoadFile(gSkinPath))
            ApplyNewSkinValues(skin);
    }

    PreviewInputs inputs(View view) const {
        return SkinInputs::of(skin, folder, view, true, QDate(2001, 7, 5),
                              QLocale(QLocale::English, QLocale::UnitedStates), SampleChoice{});
    }

    void showBackground(View view) {
        BackgroundSources sources;
        sources.ownBoxes = {skin.BackgroundAgenda(), skin.BackgroundEmail(), skin.BackgroundTasks(),
                            skin.BackgroundLaunch(), skin.BackgroundMyGlance()};
        sources.shared = skin.Backgrounds();
        sources.selected = sources.shared.isEmpty() ? -1 : 0;
        sources.workingDirectory = folder;
        showView(sources, view, scene.background);
    }
};

// The view a benchmark's argument numbers.
View benchView(const benchmark::State& state) {
    return viewFromIndex(static_cast<int>(state.range(0))).value_or(View::Agenda);
}

void BM_Redraw(benchmark::State& state) {
    Bench b;
    const View view = benchView(state);
    b.showBackground(view);
    const PreviewInputs in = b.inputs(view);
    const PreviewTools tools{b.art, b.painter, b.strips};
    for (auto _ : state) {
        DrawPreview(in, b.scene, tools);
        QImage frame = b.renderer.render(b.scene);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_Redraw)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The two halves of a redraw, to see where the time goes.
void BM_SceneUpdateOnly(benchmark::State& state) {
    Bench b;
    const PreviewInputs in = b.inputs(benchView(state));
    const PreviewTools tools{b.art, b.painter, b.strips};
    for (auto _ : state) {
        DrawPreview(in, b.scene, tools);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SceneUpdateOnly)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_RenderOnly(benchmark::State& state) {
    Bench b;
    const View view = benchView(state);
    b.showBackground(view);
    DrawPreview(b.inputs(view), b.scene, PreviewTools{b.art, b.painter, b.strips});
    for (auto _ : state) {
        QImage frame = b.renderer.render(b.scene);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_RenderOnly)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

// The yardstick: a deep copy of a picture the size of the frame.
void BM_CopyFrame(benchmark::State& state) {
    QImage source(240, 320, QImage::Format_RGB32);
    source.fill(Qt::gray);
    for (auto _ : state) {
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond);

// A redraw of the view the benchmark's argument numbers, beside `reference`,
// which gets the bench with that view drawn once.
template <class Reference>
void runRedrawBeside(benchmark::State& state, Reference&& reference, const char* name) {
    Bench b;
    const View view = benchView(state);
    b.showBackground(view);
    const PreviewInputs in = b.inputs(view);
    const PreviewTools tools{b.art, b.painter, b.strips};
    DrawPreview(in, b.scene, tools);
    runPaired(
        state,
        [&] {
            DrawPreview(in, b.scene, tools);
            QImage frame = b.renderer.render(b.scene);
            benchmark::DoNotOptimize(frame.constBits());
        },
        reference(b), "redraw_us", name);
}

// How far past `from` the picture `to` starts within a memory page.  A copy
// to a target that starts just past its source (by less than a cache line)
// runs some fifteen times slower: the processor takes each store for one to
// the address it loads next.
std::uintptr_t pageGap(const QImage& from, const QImage& to) {
    return (reinterpret_cast<std::uintptr_t>(to.constBits()) -
            reinterpret_cast<std::uintptr_t>(from.constBits())) %
           4096;
}

// A copy of a frame, in memory of its own placed so that the copies made of
// it land clear of it (see pageGap), as most copies do.
class FrameToCopy {
public:
    explicit FrameToCopy(const QImage& frame)
        : memory_(static_cast<std::size_t>(frame.sizeInBytes()) + 8192) {
        // Where a copy lands; freed, the next one lands there again.
        const auto copyAt = reinterpret_cast<std::uintptr_t>(frame.copy().constBits());
        const auto base = reinterpret_cast<std::uintptr_t>(memory_.data());
        const std::uintptr_t offset = (copyAt - base - 2048) % 4096;
        picture_ = QImage(memory_.data() + offset, frame.width(), frame.height(),
                          frame.bytesPerLine(), frame.format());
        std::memcpy(picture_.bits(), frame.constBits(),
                    static_cast<std::size_t>(frame.sizeInBytes()));
    }
    const QImage& picture() const { return picture_; }

private:
    std::vector<uchar> memory_;
    QImage picture_;
};

// A redraw beside a copy of the frame it draws (QImage::copy), as anyone who
// keeps a frame pays.  Copies that landed just past their source after all
// are counted.
void BM_RedrawToFrameCopy(benchmark::State& state) {
    int aliased = 0;
    runRedrawBeside(
        state,
        [&](Bench& b) {
            return [&aliased, source = std::make_shared<FrameToCopy>(b.renderer.render(b.scene))] {
                QImage copy = source->picture().copy();
                aliased += pageGap(source->picture(), copy) < 64;
                benchmark::DoNotOptimize(copy.constBits());
            };
        },
        "frame_copy_us");
    state.counters["aliased_copies"] = aliased;
}
BENCHMARK(BM_RedrawToFrameCopy)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// A redraw beside drawing the same view's labels once from scratch (laid out
// anew), the work a redraw did every time before layouts were kept.
void BM_RedrawToTextFromScratch(benchmark::State& state) {
    runRedrawBeside(
        state,
        [](Bench& b) {
            // A picture of its own, so the renderer keeps painting into its own frame.
            return [&b, canvas = b.renderer.render(b.scene).copy()]() mutable {
                LabelLayouts fresh;
                QPainter p(&canvas);
                p.translate(0, SceneRenderer::kSurfaceTop);
                drawLabels(p, b.scene, fresh);
            };
        },
        "text_from_scratch_us");
}
BENCHMARK(BM_RedrawToTextFromScratch)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// A redraw with the Busy or Long Texts sample content (argument 2 or 3)
// beside the same view's redraw with the typical day, in Agenda, Email and
// Tasks (the second argument): more rows to lay out and draw, longer texts
// to wrap, and the day with the longest names looked up.
void BM_SampleSetRedrawToTypical(benchmark::State& state) {
    Bench b;
    Bench typical;
    const View view = viewFromIndex(static_cast<int>(state.range(1))).value_or(View::Agenda);
    b.showBackground(view);
    typical.showBackground(view);
    PreviewInputs in = b.inputs(view);
    in.sample.set = static_cast<SampleSetId>(state.range(0));
    const PreviewInputs typicalIn = typical.inputs(view);
    const PreviewTools tools{b.art, b.painter, b.strips};
    const PreviewTools typicalTools{typical.art, typical.painter, typical.strips};
    const auto redraw = [](const PreviewInputs& i, Bench& bench, const PreviewTools& t) {
        DrawPreview(i, bench.scene, t);
        QImage frame = bench.renderer.render(bench.scene);
        benchmark::DoNotOptimize(frame.constBits());
    };
    runPaired(
        state, [&] { redraw(in, b, tools); }, [&] { redraw(typicalIn, typical, typicalTools); },
        "sample_set_us", "typical_us");
}
BENCHMARK(BM_SampleSetRedrawToTypical)
    ->ArgsProduct({{2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (argc > 1 && std::strncmp(argv[1], "--", 2) != 0)
        gSkinPath = QString::fromLocal8Bit(argv[1]);
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
