// Packing a skin of 20 pictures of the preview's size, beside Debian's
// `zip -q -6` on the same files, timed by the clock on the wall since zip runs
// in a process of its own.  Each run reports the archive's size.
#include "packaging/zip_writer.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Pictures like a skin's: a gradient, a few flat panels, and a little noise,
// so deflate has work to do.
QImage skinPicture(int index) {
    QImage image(240, 269, QImage::Format_RGB888);
    QRandomGenerator random(static_cast<quint32>(index));
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const bool panel = (y / 40) % 3 == 1 && x > 12 && x < 228;
            const int jitter = panel ? 0 : static_cast<int>(random.bounded(9)) - 4;
            const int r = panel ? 40 + index : (x * 255 / 239 + jitter);
            const int g = panel ? 60 : (y * 255 / 268 + jitter);
            const int b = panel ? 120 : ((x + y + index * 10) % 256 + jitter);
            line[3 * x] = static_cast<uchar>(qBound(0, r, 255));
            line[3 * x + 1] = static_cast<uchar>(qBound(0, g, 255));
            line[3 * x + 2] = static_cast<uchar>(qBound(0, b, 255));
        }
    }
    return image;
}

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
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        QFile::remove(archive); // zip would otherwise update the last run's archive
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "zip", nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("zip did not run");
            break;
        }
    }
    state.counters["archive_bytes"] = static_cast<double>(QFile(archive).size());
}
BENCHMARK(BM_ZipCommand6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
