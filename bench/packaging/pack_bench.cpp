// Packing a skin of 20 pictures of the preview's size, beside Debian's
// `zip -q -6` on the same files, timed by the clock on the wall since zip runs
// in a process of its own.  Each run reports the archive's size.
#include "packaging/zip_writer.h"

#include "../bench_pictures.h"
#include "../bench_process.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

struct SkinFolder {
    QTemporaryDir dir;
    QStringList pictures;

    SkinFolder() {
        for (int i = 0; i < 20; ++i) {
            const QString path = dir.filePath(QStringLiteral("picture%1.bmp").arg(i));
            if (!skinPicture(i).save(path, "BMP"))
                std::abort();
            pictures.append(path);
        }
    }
};

const SkinFolder& skinFolder() {
    static const SkinFolder folder;
    return folder;
}

void BM_CZipPack(benchmark::State& state) {
    const SkinFolder& folder = skinFolder();
    const QString archive = folder.dir.filePath(QStringLiteral("czip.zip"));
    for (auto _ : state) {
        QFile::remove(archive);
        cZip zip;
        zip.SetZipFile(archive);
        for (const QString& picture : folder.pictures)
            zip.AddFileSpec(picture);
        if (!zip.Zip().ok())
            state.SkipWithError("packing failed");
    }
    state.counters["archive_bytes"] = static_cast<double>(QFile(archive).size());
}
BENCHMARK(BM_CZipPack)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZipCommand6(benchmark::State& state) {
    const SkinFolder& folder = skinFolder();
    const QString archive = folder.dir.filePath(QStringLiteral("infozip.zip"));
    std::vector<std::string> args{"zip", "-q", "-6", "-j", archive.toStdString()};
    for (const QString& picture : folder.pictures)
        args.push_back(picture.toStdString());
    for (auto _ : state) {
        QFile::remove(archive); // zip would otherwise update the last run's archive
        if (runProgram(args) != 0) {
            state.SkipWithError("zip did not run");
            break;
        }
    }
    state.counters["archive_bytes"] = static_cast<double>(QFile(archive).size());
}
BENCHMARK(BM_ZipCommand6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
