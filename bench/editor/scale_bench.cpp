// The editor on skins with many pictures: start-up (window built, skin read,
// first frame drawn) and one edit, at 100 / 2,000 / 8,000 / 32,767 shared
// pictures that exist beside the skin, each beside the same work on the
// example skin in the same run.  Both should grow no faster than the
// pictures: an edit not at all.
#include "bench_window.h"

#include "../bench_pair.h"
#include "../bench_skins.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// A folder holding the example's pictures, `pictures` small pictures of its
// own, and a skin whose shared list names exactly those.
class ScaleSkin {
public:
    explicit ScaleSkin(int pictures) {
        const QDir example(QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora"));
        for (const QString& name : example.entryList(QDir::Files))
            if (!QFile::copy(example.filePath(name), folder_.filePath(name)))
                std::abort();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "BMP");
        CGlanceway skin;
        if (!skin.LoadFile(exampleSkinPath()).ok())
            std::abort();
        for (const QString& shared : QStringList(skin.Backgrounds()))
            (void)skin.RemoveBackground(shared);
        for (int i = 0; i < pictures; ++i) {
            const QString name = QStringLiteral("pic_%1.bmp").arg(i, 5, 10, QLatin1Char('0'));
            QFile file(folder_.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::abort();
            if (!skin.AddBackground(name).ok())
                std::abort();
        }
        if (!skin.SaveFile(path()).ok())
            std::abort();
    }
    QString path() const { return folder_.filePath(QStringLiteral("aurora.gwy")); }

private:
    QTemporaryDir folder_;
};

const ScaleSkin& scaleSkin(int pictures) {
    static std::map<int, std::unique_ptr<ScaleSkin>> made;
    auto& skin = made[pictures];
    if (!skin)
        skin = std::make_unique<ScaleSkin>(pictures);
    return *skin;
}

// Start-up as the program runs it: the skin of the command line read, the
// window shown and its first frame drawn.
struct Window : BenchWindow {
    explicit Window(const QString& skin) : BenchWindow(skin) { drawFrame(); }
    // One edit with its frame.
    void edit(int i) {
        BenchWindow::edit(i);
        drawFrame();
    }
};

// Start-up with many pictures beside start-up on the example, in turn; the
// windows are closed outside the clock.
void BM_StartUpToExample(benchmark::State& state) {
    const QString big = scaleSkin(int(state.range(0))).path();
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration reference{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto example = std::make_unique<Window>(exampleSkinPath());
        reference += Clock::now() - t0;
        example.reset();
        t0 = Clock::now();
        auto many = std::make_unique<Window>(big);
        ours += Clock::now() - t0;
        state.PauseTiming();
        many.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(ours).count() / n;
    state.counters["example_ms"] = std::chrono::duration<double, std::milli>(reference).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() /
                              std::chrono::duration<double>(reference).count();
}
BENCHMARK(BM_StartUpToExample)
    ->Arg(100)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// One edit with many pictures beside one edit on the example.
void BM_EditToExample(benchmark::State& state) {
    Window many(scaleSkin(int(state.range(0))).path());
    Window example(exampleSkinPath());
    int i = 0;
    runPaired(
        state, [&] { many.edit(i++); }, [&] { example.edit(i); }, "ours_us", "example_us");
}
BENCHMARK(BM_EditToExample)
    ->Arg(100)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32767)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv);
}
