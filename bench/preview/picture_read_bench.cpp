// Reading a skin's picture defensively (its header checked, its structure
// walked for a cut-short file, then decoded) beside a bare QImageReader
// decode of the same file; and the walk alone beside reading the file's
// bytes, from a skin's size up to the largest picture taken, and over a
// folder of thousands of pictures beside `zip -q -6` packing them.
//
//   taskset -c 0,1 build/bench/preview/picture_read_bench
#include "../bench_pair.h"
#include "../bench_pictures.h"
#include "../bench_process.h"

#include "document/picture_completeness.h"
#include "preview/skin_image_reader.h"
#include "support/picture_forms.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QByteArray qtWritten(const QImage& picture, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture))
        std::abort();
    return bytes;
}

// The file of form `index` at the preview's size (or `side` by `side`).
QString pictureFile(int index, int side = 0) {
    const QString path = folder().filePath(QStringLiteral("p%1_%2").arg(index).arg(side));
    if (QFile::exists(path))
        return path;
    const QImage photo = side > 0 ? skinPicture(1, side, side) : skinPicture(1);
    // RLE and GIF hold a palette: a picture of few colours.
    const QImage flat = testpictures::picture(photo.width(), photo.height());
    QByteArray bytes;
    switch (index) {
    case 0:
        bytes = qtWritten(photo, "bmp");
        break;
    case 1:
        bytes = testpictures::bmp(flat, {40, 8, testpictures::BmpForm::Rows::Rle, false});
        break;
    case 2:
        bytes = qtWritten(photo, "jpeg");
        break;
    case 3:
        bytes = qtWritten(photo, "jpeg", true);
        break;
    default:
        bytes = testpictures::gif(flat, {});
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

const char* const kForms[] = {"bmp24", "rle8", "jpeg", "jpeg_progressive", "gif"};

void BM_ReadToBareDecode(benchmark::State& state) {
    const QString path = pictureFile(int(state.range(0)));
    state.SetLabel(kForms[state.range(0)]);
    runPaired(
        state,
        [&] {
            QImage image =
                SkinImageReader::readPicture(path, QImage::Format_ARGB32_Premultiplied).image;
            benchmark::DoNotOptimize(image.constBits());
        },
        [&] {
            QImage image =
                QImageReader(path).read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            benchmark::DoNotOptimize(image.constBits());
        },
        "read_us", "bare_decode_us");
}
BENCHMARK(BM_ReadToBareDecode)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The walk alone beside reading the file's bytes; at 240 x 269 and at the
// largest side taken, to see it grow with the file and no faster.
void BM_EndsEarlyToReadingTheBytes(benchmark::State& state) {
    const int side = int(state.range(1));
    const QString path = pictureFile(int(state.range(0)), side);
    state.SetLabel(std::string(kForms[state.range(0)]) + (side ? " 4096x4096" : " 240x269"));
    state.counters["file_kb"] = double(QFile(path).size()) / 1024;
    runPaired(
        state, [&] { benchmark::DoNotOptimize(PictureCompleteness::fileEndsEarly(path)); },
        [&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll().size());
        },
        "walk_us", "read_bytes_us");
}
BENCHMARK(BM_EndsEarlyToReadingTheBytes)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 4096}})
    ->Unit(benchmark::kMicrosecond);

// What pack's look at every picture costs beside packing them: 2,000 small
// pictures of each form, walked, and zipped by `zip -q -6`.
void BM_EndsEarlyOfAFolderToZip(benchmark::State& state) {
    static QTemporaryDir many;
    static std::vector<std::string> args;
    static QStringList paths;
    if (paths.isEmpty()) {
        args = {"zip", "-q", "-6", "-j", many.filePath(QStringLiteral("all.zip")).toStdString()};
        for (int i = 0; i < 2000; ++i) {
            const QString path = many.filePath(QStringLiteral("%1.pic").arg(i));
            QFile file(path);
            const QImage flat = testpictures::picture(60 + i % 7, 40);
            const QByteArray bytes =
                i % 3 == 0   ? testpictures::gif(flat, {})
                : i % 3 == 1 ? testpictures::bmp(flat, {40, 8, testpictures::BmpForm::Rows::Rle})
                             : qtWritten(skinPicture(i, 60, 40), "jpeg");
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::abort();
            paths.append(path);
            args.push_back(path.toStdString());
        }
    }
    runPaired(
        state,
        [&] {
            for (const QString& path : paths)
                benchmark::DoNotOptimize(PictureCompleteness::fileEndsEarly(path));
        },
        [&] {
            QFile::remove(many.filePath(QStringLiteral("all.zip")));
            if (runProgram(args) != 0)
                state.SkipWithError("zip did not run");
        },
        "walk_all_us", "zip_6_us");
}
BENCHMARK(BM_EndsEarlyOfAFolderToZip)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
