// hueloom-cli check of the example skin beside what hueloom-cli dump does
// with it (LoadFile and the JSON text), measured in turn in one run so that
// their ratio is a counter; and a batch of 200 skins checked in one process,
// for the per-process cost measured from outside.
#include "check/skin_check.h"
#include "cli/cli_dispatch.h"
#include "cli/skin_json.h"
#include "document/glanceway.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    // As hueloom-cli check runs: Qt's core, its image readers as plugins.
    QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
