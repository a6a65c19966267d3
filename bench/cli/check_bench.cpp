// hueloom-cli check of the example skin beside what hueloom-cli dump does
// with it (LoadFile and the JSON text), measured in turn in one run so that
// their ratio is a counter; the layout check beside the redraws it lays out;
// and a batch of 200 skins checked in one process, for the per-process cost
// measured from outside.
#include "../bench_pair.h"
#include "check/document_checks.h"
#include "check/skin_check.h"
#include "cli/cli_dispatch.h"
#include "cli/skin_json.h"
#include "document/glanceway.h"
#include "preview/builtin_art.h"
#include "preview/draw_preview.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/skin_inputs.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

const QString kExampleFolder = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/");
const QString kExample = kExampleFolder + QStringLiteral("aurora.gwy");

void dump(const QString& path) {
    CGlanceway skin;
    if (!skin.LoadFile(path).ok())
        std::abort();
    QString text;
    QTextStream out(&text);
    writeSkinJson(out, skin);
    out.flush();
    benchmark::DoNotOptimize(text.constData());
}

void check(const QString& path, bool decode) {
    const std::vector<SkinCheck::Problem> problems =
        SkinCheck::checkFile(path, SkinCheck::Options{decode});
    if (!problems.empty())
        std::abort(); // the example checks clean
    benchmark::DoNotOptimize(problems.data());
}

void BM_Dump(benchmark::State& state) {
    for (auto _ : state)
        dump(kExample);
}
BENCHMARK(BM_Dump)->Unit(benchmark::kMicrosecond);

void BM_Check(benchmark::State& state) {
    const bool decode = state.range(0) != 0;
    for (auto _ : state)
        check(kExample, decode);
    state.SetLabel(decode ? "pictures decoded in full" : "picture headers only");
}
BENCHMARK(BM_Check)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Both in turn, each timed on its own, so a drift of the machine's speed
// moves both alike.
void BM_CheckToDumpRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration checking{};
    Clock::duration dumping{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        check(kExample, false);
        const auto t1 = Clock::now();
        dump(kExample);
        dumping += Clock::now() - t1;
        checking += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["check_us"] = std::chrono::duration<double, std::micro>(checking).count() / n;
    state.counters["dump_us"] = std::chrono::duration<double, std::micro>(dumping).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(checking).count() /
                              std::chrono::duration<double>(dumping).count();
}
BENCHMARK(BM_CheckToDumpRatio)->Unit(benchmark::kMicrosecond);

// The text check alone (the Busy and Long Texts sets in three languages,
// laid out without painting) beside drawing each view of both sets once, as
// the editor draws them: DrawPreview of a view into a fresh scene.
void BM_TextOverflowToItsRedraws(benchmark::State& state) {
    CGlanceway skin;
    skin.SetWorkingDirectoryProvider([] { return kExampleFolder; });
    if (!skin.LoadFile(kExample).ok())
        std::abort();
    const BuiltinArt art;
    const PaintEffects painter;
    PictureCache strips;
    const PreviewTools tools{art, painter, strips};
    runPaired(
        state,
        [&] {
            std::vector<SkinCheck::Problem> problems;
            DocumentChecks::textOverflow(skin, kExampleFolder, problems);
            if (!problems.empty())
                std::abort();
        },
        [&] {
            for (SampleSetId set : {SampleSetId::LongTexts, SampleSetId::Busy})
                for (View v : kViews) {
                    PreviewScene scene;
                    const PreviewInputs in =
                        SkinInputs::of(skin, kExampleFolder, v, false, QDate(2001, 9, 5),
                                       QLocale(QLocale::English), SampleChoice{set});
                    DrawPreview(in, scene, tools);
                    benchmark::DoNotOptimize(scene.layer.constBits());
                }
        },
        "text_overflow_us", "redraws_us");
}
BENCHMARK(BM_TextOverflowToItsRedraws)->Unit(benchmark::kMicrosecond);

// 200 copies of the example beside its pictures, checked by one command.
void BM_Check200InOneProcess(benchmark::State& state) {
    QTemporaryDir dir;
    for (const QString& file : QDir(kExampleFolder).entryList(QDir::Files))
        QFile::copy(kExampleFolder + file, dir.filePath(file));
    QStringList args{QStringLiteral("check")};
    for (int i = 0; i < 200; ++i) {
        const QString copy = dir.filePath(QStringLiteral("skin_%1.gwy").arg(i));
        QFile::copy(kExample, copy);
        args.append(copy);
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration total{};
    for (auto _ : state) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        CliIo io{outStream, errStream};
        const auto start = Clock::now();
        if (runCli(args, io) != CliIo::kOk)
            std::abort();
        total += Clock::now() - start;
        benchmark::DoNotOptimize(out.constData());
    }
    state.counters["per_skin_us"] = std::chrono::duration<double, std::micro>(total).count() /
                                    (200.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Check200InOneProcess)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // As hueloom-cli check runs: Qt's GUI side on the offscreen platform,
    // for the fonts the layout of the sample content is measured in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
