// What hueloom-cli diff does, each beside its yardstick in one run:
//   the example against its second version, beside reading both skins
//   (LoadFile twice, which any comparison needs);
//   two long skins of N author's lines (and N/10 shared backgrounds) a few
//   lines and entries apart, beside reading both, for N of 10,000 and
//   100,000: a ratio that stays put means the work grows with the lines;
//   the views that differ (ten frames painted and the changed ones marked),
//   beside painting the same ten frames.
#include "../bench_pair.h"
#include "../bench_skins.h"

#include "check/skin_comparison.h"
#include "document/glanceway.h"
#include "preview/skin_pictures.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

namespace {

const QString kExamples = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/");

struct Skin {
    QString folder;
    QString path;
    CGlanceway skin;

    Skin(const QString& inFolder, const QString& file) : folder(inFolder), path(inFolder + file) {
        skin.SetWorkingDirectoryProvider([f = folder] { return f; });
        if (!skin.LoadFile(path).ok())
            std::abort();
    }
    SkinComparison::Side side() const { return {skin, folder, skin.SourceText()}; }
};

Skin aurora() {
    return Skin(kExamples + QStringLiteral("aurora/"), QStringLiteral("aurora.gwy"));
}
Skin dusk() {
    return Skin(kExamples + QStringLiteral("aurora-dusk/"), QStringLiteral("aurora-dusk.gwy"));
}

void readBoth(const QString& a, const QString& b) {
    for (const QString& path : {a, b}) {
        CGlanceway skin;
        if (!skin.LoadFile(path).ok())
            std::abort();
        benchmark::DoNotOptimize(&skin);
    }
}

void compareFiles(const QString& folderA, const QString& a, const QString& folderB,
                  const QString& b) {
    const Skin skinA(folderA, a);
    const Skin skinB(folderB, b);
    const SkinComparison::Result r = SkinComparison::compare(skinA.side(), skinB.side());
    if (r.same())
        std::abort();
    benchmark::DoNotOptimize(&r);
}

void BM_ExampleDiffToReadingBoth(benchmark::State& state) {
    const QString a = kExamples + QStringLiteral("aurora/");
    const QString b = kExamples + QStringLiteral("aurora-dusk/");
    runPaired(
        state,
        [&] {
            compareFiles(a, QStringLiteral("aurora.gwy"), b, QStringLiteral("aurora-dusk.gwy"));
        },
        [&] { readBoth(a + QStringLiteral("aurora.gwy"), b + QStringLiteral("aurora-dusk.gwy")); },
        "diff_us", "read_both_us");
}
BENCHMARK(BM_ExampleDiffToReadingBoth)->Unit(benchmark::kMicrosecond);

// Two long skins in one folder (no picture to read): B has a few of A's
// notes changed, one removed, one added, and a few backgrounds moved.
void BM_LongDiffToReadingBoth(benchmark::State& state) {
    const int notes = int(state.range(0)) / 2; // two author's lines a note
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    writeLargeSkin(folder + QStringLiteral("a.gwy"), notes / 5, notes);
    QFile file(folder + QStringLiteral("a.gwy"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    QByteArray text = file.readAll();
    for (int i = 0; i < notes; i += notes / 8)
        text.replace("// note " + QByteArray::number(i) + "\r\n",
                     "// note " + QByteArray::number(i) + " changed\r\n");
    text.replace("X-Unknown-7 = kept\r\n", "");
    text.replace("// note 9\r\n", "// note 9\r\n// a new note\r\n");
    text.replace("= background_3.bmp\r\n", "= background_3_moved.bmp\r\n");
    QFile out(folder + QStringLiteral("b.gwy"));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        std::abort();
    out.close();
    runPaired(
        state,
        [&] { compareFiles(folder, QStringLiteral("a.gwy"), folder, QStringLiteral("b.gwy")); },
        [&] { readBoth(folder + QStringLiteral("a.gwy"), folder + QStringLiteral("b.gwy")); },
        "diff_us", "read_both_us");
    state.SetLabel(QStringLiteral("%1 author's lines, %2 backgrounds")
                       .arg(2 * notes)
                       .arg(notes / 5)
                       .toStdString());
}
BENCHMARK(BM_LongDiffToReadingBoth)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ChangedViewsToPaintingThem(benchmark::State& state) {
    const Skin a = aurora();
    const Skin b = dusk();
    SkinPictures pictures({false, QDate(2026, 12, 21), QLocale(), 1});
    const std::vector<View> views(kViews.begin(), kViews.end());
    runPaired(
        state,
        [&] {
            const auto changed = SkinComparison::changedViews(a.side(), b.side(), views, pictures);
            benchmark::DoNotOptimize(changed.data());
        },
        [&] {
            for (View v : views) {
                const QImage frameA = pictures.view(a.skin, a.folder, v);
                const QImage frameB = pictures.view(b.skin, b.folder, v);
                benchmark::DoNotOptimize(frameA.constBits());
                benchmark::DoNotOptimize(frameB.constBits());
            }
        },
        "changed_views_us", "ten_frames_us");
}
BENCHMARK(BM_ChangedViewsToPaintingThem)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
