// hueloom-cli beside its yardsticks, each pair timed in turn in one run with
// their ratio as a counter:
//   - dump of a 100,000-line skin beside LoadFile of it, in one process;
//   - pack of 200 small pictures, and of 20 pictures of the preview's size,
//     beside `zip -q -6` of the same files, with both archives' sizes; and
//     of 32,767 small pictures, with both programs' peak memory;
//   - render of one view beside a Qt GUI program that only starts;
//   - dump, render and pack of 200 skins, in batches and one run per skin,
//     beside two Qt programs that only start and `zip -q -6`, for each skin.
// The whole runs are timed by the clock on the wall, as they run in processes
// of their own.
#include "../bench_pair.h"
#include "../bench_pictures.h"
#include "../bench_process.h"
#include "../bench_skins.h"

#include "cli/cli_dispatch.h"
#include "document/new_skin.h"
#include "packaging/skin_pack_list.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <string>
#include <vector>

namespace {

std::string cli() {
    const QByteArray other = qgetenv("HUELOOM_CLI");
    return other.isEmpty() ? std::string(HUELOOM_CLI) : other.toStdString();
}

std::string str(const QString& s) {
    return s.toStdString();
}

// A skin naming `count` pictures of `width` x `height` as shared backgrounds,
// saved by the editor in a folder of its own, with the pictures.
struct PictureSkin {
    QTemporaryDir dir;
    QString skin = dir.filePath(QStringLiteral("pictures.gwy"));
    QStringList files; // the skin and its pictures

    PictureSkin(int count, int width, int height) {
        CGlanceway s;
        ApplyNewSkinValues(s);
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("picture%1.bmp").arg(i, 5, 10, QLatin1Char('0'));
            if (!skinPicture(i, width, height).save(dir.filePath(name), "BMP") ||
                !s.AddBackground(name).ok())
                std::abort();
            files.append(dir.filePath(name));
        }
        if (!s.SaveFile(skin).ok())
            std::abort();
        files.append(skin);
    }
};

// The example skin in a folder of its own: its pictures are all it holds.
struct ExampleCopy : PictureSkin {
    ExampleCopy() : PictureSkin(0, 0, 0) {
        const QDir example = QFileInfo(exampleSkinPath()).absoluteDir();
        files.clear();
        for (const QString& name : example.entryList(QDir::Files)) {
            const QString copy = dir.filePath(name);
            if (!QFile::remove(copy) && QFileInfo::exists(copy))
                std::abort();
            if (!QFile::copy(example.filePath(name), copy))
                std::abort();
            files.append(copy);
        }
        skin = dir.filePath(QFileInfo(exampleSkinPath()).fileName());
    }
};

const PictureSkin& picturesOf(int which) {
    static const PictureSkin small(200, 24, 24);
    static const PictureSkin large(20, 240, 269);
    static const ExampleCopy example;
    return which == 0 ? small : which == 1 ? large : example;
}

void BM_PackToZip(benchmark::State& state) {
    const PictureSkin& p = picturesOf(static_cast<int>(state.range(0)));
    const QString ours = p.dir.filePath(QStringLiteral("ours.zip"));
    const QString theirs = p.dir.filePath(QStringLiteral("theirs.zip"));
    std::vector<std::string> zip{"zip", "-q", "-6", "-j", str(theirs)};
    for (const QString& f : p.files)
        zip.push_back(str(f));
    bool ran = true;
    runPaired(
        state,
        [&] {
            ran = runProgram({cli(), "pack", str(p.skin), "-o", str(ours), "--force"}) == 0 && ran;
        },
        [&] {
            QFile::remove(theirs); // zip would otherwise update the last run's archive
            ran = runProgram(zip) == 0 && ran;
        },
        "pack_us", "zip_us");
    if (!ran)
        state.SkipWithError("a program did not run");
    const double oursBytes = static_cast<double>(QFile(ours).size());
    const double zipBytes = static_cast<double>(QFile(theirs).size());
    state.counters["pack_bytes"] = oursBytes;
    state.counters["zip_bytes"] = zipBytes;
    state.counters["size_ratio"] = oursBytes / zipBytes;
    const char* labels[] = {"200 pictures of 24 x 24", "20 pictures of 240 x 269",
                            "the example skin"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_PackToZip)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// pack of a skin naming 32,767 small pictures (the most a skin holds)
// beside zip of the same files: the time, and how large each grew in
// memory; ours should stay within 64 MiB.  Made once, as making the
// pictures takes a while.
void BM_PackOf32767PicturesToZip(benchmark::State& state) {
    static const PictureSkin p(32767, 24, 24);
    const QString ours = p.dir.filePath(QStringLiteral("ours.zip"));
    const QString theirs = p.dir.filePath(QStringLiteral("theirs.zip"));
    // Too many names for one command line: zip reads them from its input.
    const QString list = p.dir.filePath(QStringLiteral("files.txt"));
    {
        QFile names(list);
        if (!names.open(QIODevice::WriteOnly))
            std::abort();
        for (const QString& f : p.files)
            names.write(QFile::encodeName(f) + '\n');
    }
    bool ran = true;
    long oursPeak = 0;
    long zipPeak = 0;
    runPaired(
        state,
        [&] {
            ran = runProgram({cli(), "pack", str(p.skin), "-o", str(ours), "--force"}, &oursPeak) ==
                      0 &&
                  ran;
        },
        [&] {
            QFile::remove(theirs);
            ran = runProgram(
                      {"sh", "-c", "exec zip -q -6 -j \"$0\" -@ < \"$1\"", str(theirs), str(list)},
                      &zipPeak) == 0 &&
                  ran;
        },
        "pack_us", "zip_us");
    if (!ran)
        state.SkipWithError("a program did not run");
    state.counters["pack_peak_MiB"] = static_cast<double>(oursPeak) / 1024;
    state.counters["zip_peak_MiB"] = static_cast<double>(zipPeak) / 1024;
}
BENCHMARK(BM_PackOf32767PicturesToZip)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderToBareGuiProgram(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string out = str(dir.filePath(QStringLiteral("agenda.png")));
    bool ran = true;
    runPaired(
        state,
        [&] {
            ran = runProgram({cli(), "render", str(exampleSkinPath()), "--view", "agenda", "--date",
                              "2026-12-21", "--out", out}) == 0 &&
                  ran;
        },
        [&] { ran = runProgram({HUELOOM_MINIMAL_QT_GUI}) == 0 && ran; }, "render_us",
        "bare_gui_us");
    if (!ran)
        state.SkipWithError("a program did not run");
    state.counters["above_bare_us"] =
        state.counters["render_us"].value - state.counters["bare_gui_us"].value;
}
BENCHMARK(BM_RenderToBareGuiProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

// dump in one process: the command as it runs, its text written to a file of
// nothing, beside LoadFile alone.
void BM_DumpToLoadFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString skin = dir.filePath(QStringLiteral("huge.gwy"));
    writeLargeSkin(skin, 30000, 35000);
    QFile nothing(QStringLiteral("/dev/null"));
    if (!nothing.open(QIODevice::WriteOnly))
        std::abort();
    QTextStream out(&nothing);
    QString err;
    QTextStream errors(&err);
    CliIo io{out, errors};
    runPaired(
        state,
        [&] {
            if (runCli({QStringLiteral("dump"), skin}, io) != CliIo::kOk)
                std::abort();
        },
        [&] {
            CGlanceway s;
            if (!s.LoadFile(skin).ok())
                std::abort();
            benchmark::DoNotOptimize(s);
        },
        "dump_us", "load_us");
    state.SetLabel("100,000 lines, 30,000 backgrounds");
}
BENCHMARK(BM_DumpToLoadFile)->Unit(benchmark::kMillisecond);

// 200 copies of the example skin beside its pictures.
struct ManySkins {
    static constexpr int kCount = 200;
    QTemporaryDir dir;
    QTemporaryDir out;
    QStringList skins;
    std::vector<std::vector<std::string>> zipCommands; // one per skin

    ManySkins() {
        const QString folder = QFileInfo(exampleSkinPath()).absolutePath() + QLatin1Char('/');
        for (const QString& f : QDir(folder).entryList(QDir::Files))
            QFile::copy(folder + f, dir.filePath(f));
        for (int i = 0; i < kCount; ++i) {
            const QString copy = dir.filePath(QStringLiteral("skin_%1.gwy").arg(i));
            QFile::copy(exampleSkinPath(), copy);
            skins.append(copy);
            CGlanceway s;
            const QString skinDir = dir.path() + QLatin1Char('/');
            s.SetWorkingDirectoryProvider([skinDir] { return skinDir; });
            if (!s.LoadFile(copy).ok())
                std::abort();
            std::vector<std::string> zip{"zip", "-q", "-6", "-j",
                                         str(out.filePath(QStringLiteral("zip_%1.zip").arg(i)))};
            for (const QString& f : SkinPackList::build(s, skinDir, QFileInfo(copy).fileName()))
                zip.push_back(str(f));
            zipCommands.push_back(std::move(zip));
        }
    }

    // The yardstick for one skin: a Qt core program for dump, a Qt GUI
    // program for render, and zip for pack.
    bool reference(int i) const {
        QFile::remove(QString::fromStdString(zipCommands[i][4]));
        return runProgram({HUELOOM_MINIMAL_QT_CORE}) == 0 &&
               runProgram({HUELOOM_MINIMAL_QT_GUI}) == 0 && runProgram(zipCommands[i]) == 0;
    }

    std::vector<std::string> command(std::vector<std::string> head, const QStringList& of,
                                     std::vector<std::string> tail) const {
        for (const QString& skin : of)
            head.push_back(str(skin));
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }

    // Ours for the skins `of`: dump, render of the Agenda view and pack.  One
    // skin is given the forms of one skin, which older builds know too.
    bool ours(const QStringList& of) const {
        const std::string outDir = str(out.path());
        if (of.size() == 1) {
            const std::string base = str(out.filePath(QFileInfo(of.front()).completeBaseName()));
            return runProgram(command({cli(), "dump"}, of, {})) == 0 &&
                   runProgram(command({cli(), "render"}, of,
                                      {"--view", "agenda", "--date", "2026-12-21", "--out",
                                       base + "-agenda.png"})) == 0 &&
                   runProgram(command({cli(), "pack"}, of, {"-o", base + ".zip", "--force"})) == 0;
        }
        return runProgram(command({cli(), "dump"}, of, {})) == 0 &&
               runProgram(command(
                   {cli(), "render"}, of,
                   {"--view", "agenda", "--date", "2026-12-21", "--out-dir", outDir})) == 0 &&
               runProgram(command({cli(), "pack"}, of, {"--out-dir", outDir, "--force"})) == 0;
    }
};

const ManySkins& manySkins() {
    static const ManySkins skins;
    return skins;
}

// Ours beside the yardstick of every skin, with both times for one skin.
template <class Ours> void runBeside200Yardsticks(benchmark::State& state, Ours&& ours) {
    const ManySkins& m = manySkins();
    bool ran = true;
    runPaired(
        state, [&] { ran = ours(m) && ran; },
        [&] {
            for (int i = 0; i < ManySkins::kCount; ++i)
                ran = m.reference(i) && ran;
        });
    if (!ran)
        state.SkipWithError("a program did not run");
    state.counters["ours_per_skin_ms"] = state.counters["ours_us"].value / 1000 / ManySkins::kCount;
    state.counters["reference_per_skin_ms"] =
        state.counters["reference_us"].value / 1000 / ManySkins::kCount;
}

void BM_BatchOf200ToMinimalPrograms(benchmark::State& state) {
    runBeside200Yardsticks(state, [](const ManySkins& m) { return m.ours(m.skins); });
}
BENCHMARK(BM_BatchOf200ToMinimalPrograms)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same work with a run of each command for each skin, as before there
// were batches.
void BM_RunsPerSkinOf200ToMinimalPrograms(benchmark::State& state) {
    runBeside200Yardsticks(state, [](const ManySkins& m) {
        bool ran = true;
        for (const QString& skin : m.skins)
            ran = m.ours({skin}) && ran;
        return ran;
    });
}
BENCHMARK(BM_RunsPerSkinOf200ToMinimalPrograms)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // The skins are made with the document layer; pictures need Qt's GUI.
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
