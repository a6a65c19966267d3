// Reading, writing and updating skin files, each beside the time it takes just
// to read (or write) the file's bytes, so the ratio shows.  Three skins: the
// example skin, a generated one of 10,000 lines with 5,000 shared
// backgrounds, and one of 100,000 lines with 30,000.  The *To* benchmarks time
// both in turn in one run and print their ratio.
#include "../bench_pair.h"
#include "../bench_skins.h"
#include "document/glanceway.h"
#include "document/safe_file.h"
#include "document/skin_reader.h"
#include "document/skin_updater.h"
#include "document/skin_writer.h"
#include "document/windows1252.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString examplePath() {
    return exampleSkinPath();
}

// Creates the file as well as naming it, so a member initializer can call this and hold a path
// that is already there to read.
QString largeSkinPath(QTemporaryDir& dir, const QString& name, int backgrounds, int notes) {
    const QString path = dir.filePath(name);
    writeLargeSkin(path, backgrounds, notes);
    return path;
}

// The order of members matters: dir must stay ahead of large and huge, whose initializers write
// into it. It is also destroyed last, and takes the generated files with it.
struct Skins {
    QTemporaryDir dir;
    QString example = examplePath();
    QString large = largeSkinPath(dir, QStringLiteral("large.gwy"), 5000, 2500);
    QString huge = largeSkinPath(dir, QStringLiteral("huge.gwy"), 30000, 35000);
    // 0 picks the example and 1 the large skin; any other number picks the huge one. label() uses
    // the same number as an index into three names, so benchmark arguments must stay within 0 to
    // 2.
    const QString& path(int which) const {
        return which == 0 ? example : which == 1 ? large : huge;
    }
};

Skins& skins() {
    // Built on the first call. Each benchmark makes that call before its timed loop, so generating
    // the skins is not counted.
    static Skins s; // made once for the whole benchmark run
    return s;
}

QByteArray bytesOf(const QString& path) {
    QByteArray bytes;
    // A failed read ends the run, so no figure rests on missing bytes.
    if (!SafeFile::read(path, bytes, 1 << 30).ok())
        std::abort();
    return bytes;
}

// Called after the timed loop, when the iteration count is final and reading the file again for
// its size costs the figures nothing.
void label(benchmark::State& state) {
    const char* names[] = {"example skin", "10,000 lines, 5,000 backgrounds",
                           "100,000 lines, 30,000 backgrounds"};
    state.SetLabel(names[state.range(0)]);
    // The rate counts the source skin's size once an iteration: 100 iterations on a 400,000-byte
    // skin give 40,000,000 bytes, whatever the benchmark itself wrote.
    state.SetBytesProcessed(state.iterations() * bytesOf(skins().path(state.range(0))).size());
}

void BM_RawRead(benchmark::State& state) {
    const QString path = skins().path(state.range(0));
    for (auto _ : state) {
        // A new QFile each time, so opening and closing are part of the yardstick.
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    label(state);
}

void BM_LoadFile(benchmark::State& state) {
    const QString path = skins().path(state.range(0));
    for (auto _ : state) {
        // A fresh document each time, so building and destroying it is counted along with the
        // reading.
        CGlanceway skin;
        if (!skin.LoadFile(path).ok())
            std::abort();
        benchmark::DoNotOptimize(skin);
    }
    label(state);
}

void BM_NewFileText(benchmark::State& state) {
    CGlanceway skin;
    skin.LoadFile(skins().path(state.range(0))).ok();
    for (auto _ : state) {
        // Each iteration starts from the same loaded state; the cost of the copy is in the figure.
        CGlanceway copy = skin;
        benchmark::DoNotOptimize(SkinWriter::newFileText(copy, false));
    }
    label(state);
}

void BM_UpdateText(benchmark::State& state) {
    const QString path = skins().path(state.range(0));
    CGlanceway skin;
    skin.LoadFile(path).ok();
    // Read and decoded once, ahead of the loop, so the figure covers the update and the document
    // copy but no disk access.
    const QString old = Windows1252::decode(bytesOf(path));
    for (auto _ : state) {
        CGlanceway copy = skin;
        QString updated;
        if (!SkinUpdater::update(copy, old, false, updated).ok())
            std::abort();
        benchmark::DoNotOptimize(updated);
    }
    label(state);
}

// Whole saves, to disk through the safe writer, beside writing the same bytes.
void BM_RawSafeWrite(benchmark::State& state) {
    // Fetched before the loop, so only the write is timed.
    const QByteArray bytes = bytesOf(skins().path(state.range(0)));
    const QString target = skins().dir.filePath(QStringLiteral("raw.gwy"));
    for (auto _ : state) {
        if (!SafeFile::write(target, bytes).ok())
            std::abort();
    }
    label(state);
}

void BM_SaveOverExisting(benchmark::State& state) {
    const QString source = skins().path(state.range(0));
    const QString target = skins().dir.filePath(QStringLiteral("update.gwy"));
    // QFile::copy does not overwrite, and the library may call this function several times while
    // it settles the iteration count, so an earlier target has to go first.
    QFile::remove(target);
    QFile::copy(source, target);
    CGlanceway skin;
    skin.LoadFile(source).ok();
    for (auto _ : state) {
        if (!skin.SaveFile(target).ok())
            std::abort();
    }
    label(state);
}

// LoadFile beside reading the file's bytes.
void BM_LoadFileToRawRead(benchmark::State& state) {
    const QString path = skins().path(state.range(0));
    runPaired(
        state,
        [&] {
            CGlanceway skin;
            if (!skin.LoadFile(path).ok())
                std::abort();
            benchmark::DoNotOptimize(skin);
        },
        [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(f.readAll());
        },
        "load_us", "raw_read_us");
    label(state);
}

// A save of the skin over the file it was read from (the editor's Save),
// beside the safe write of the same bytes.
void BM_SaveOverItselfToRawSafeWrite(benchmark::State& state) {
    const QString target = skins().dir.filePath(QStringLiteral("in-place.gwy"));
    QFile::remove(target);
    QFile::copy(skins().path(state.range(0)), target);
    CGlanceway skin;
    // One save before the clock starts, so that the bytes taken next are what a save leaves on
    // disk and the raw half writes that same content.
    if (!skin.LoadFile(target).ok() || !skin.SaveFile(target).ok())
        std::abort();
    const QByteArray bytes = bytesOf(target);
    // A separate file, so the raw writes never touch the skin being saved.
    const QString raw = skins().dir.filePath(QStringLiteral("raw-write.gwy"));
    runPaired(
        state,
        [&] {
            if (!skin.SaveFile(target).ok())
                std::abort();
        },
        [&] {
            if (!SafeFile::write(raw, bytes).ok())
                std::abort();
        },
        "save_us", "raw_write_us");
    label(state);
}

} // namespace

// DenseRange(0, 2) runs 0, 1 and 2, so the paired benchmarks include the huge skin; the single
// ones below stop at the large one.
BENCHMARK(BM_LoadFileToRawRead)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOverItselfToRawSafeWrite)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewFileText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSafeWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOverExisting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
