// A recovery copy of unsaved changes beside the editor's Save of the same
// skin: the copy's text is the text Save writes, so writing the copy should
// cost about what a save does, and reading it back about what reading the
// skin file does.  The example skin, 10,000 lines with 5,000 shared
// backgrounds, and 100,000 lines with 30,000; read the ratios, as the
// machine may be shared.
#include "../bench_pair.h"
#include "../bench_skins.h"
#include "document/glanceway.h"
#include "document/recovery_copy.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

struct Skins {
    QTemporaryDir dir;
    QString paths[3] = {exampleSkinPath(), made(QStringLiteral("large.gwy"), 5000, 2500),
                        made(QStringLiteral("huge.gwy"), 30000, 35000)};

    QString made(const QString& name, int backgrounds, int notes) {
        const QString path = dir.filePath(name);
        writeLargeSkin(path, backgrounds, notes);
        return path;
    }
};

Skins& skins() {
    static Skins s; // made once for the whole run
    return s;
}

const char* const kLabels[] = {"example skin", "10,000 lines, 5,000 backgrounds",
                               "100,000 lines, 30,000 backgrounds"};

// The skin read and given an unsaved change.
CGlanceway editedSkin(int which) {
    CGlanceway skin;
    skin.SetFilename(skins().paths[which]);
    if (!skin.LoadFile().ok())
        std::abort();
    skin.SetSkinName(QStringLiteral("Edited"));
    return skin;
}

RecoveryCopy copyOf(const CGlanceway& skin) {
    RecoveryCopy copy;
    copy.skinPath = skin.Filename();
    copy.workingDirectory = skins().dir.path() + QLatin1Char('/');
    copy.lastChange = QDateTime::currentDateTimeUtc();
    copy.skinVersion = skin.SourceVersion();
    if (!skin.TextToSave(copy.text).ok())
        std::abort();
    return copy;
}

// What the keeper does once edits settle, beside Save As of the same skin.
void BM_RecoveryCopyToSave(benchmark::State& state) {
    const int which = int(state.range(0));
    CGlanceway skin = editedSkin(which);
    const QString copyPath = skins().dir.filePath(QStringLiteral("editor.recovery"));
    const QString savePath = skins().dir.filePath(QStringLiteral("saved.gwy"));
    runPaired(
        state,
        [&] {
            if (!copyOf(skin).write(copyPath).ok())
                std::abort();
        },
        [&] {
            CGlanceway saved = skin;
            if (!saved.SaveFileAs(savePath).ok())
                std::abort();
        },
        "copy_us", "save_us");
    state.SetLabel(kLabels[which]);
}

// What the offer does with a copy, beside reading the skin file.
void BM_RecoveryReadToLoadFile(benchmark::State& state) {
    const int which = int(state.range(0));
    const QString copyPath = skins().dir.filePath(QStringLiteral("read.recovery"));
    if (!copyOf(editedSkin(which)).write(copyPath).ok())
        std::abort();
    runPaired(
        state,
        [&] {
            RecoveryCopy copy;
            CGlanceway skin;
            if (!RecoveryCopy::read(copyPath, copy).ok() || !copy.document(skin).ok())
                std::abort();
            benchmark::DoNotOptimize(skin);
        },
        [&] {
            CGlanceway skin;
            if (!skin.LoadFile(skins().paths[which]).ok())
                std::abort();
            benchmark::DoNotOptimize(skin);
        },
        "copy_us", "load_us");
    state.SetLabel(kLabels[which]);
}

} // namespace

BENCHMARK(BM_RecoveryCopyToSave)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecoveryReadToLoadFile)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
