// Whole runs of the editor's start-up (to its first painted frame),
// hueloom-cli check and hueloom-cli pack on skin folders of thousands of
// pictures, each beside a yardstick in turn in one run:
//   - the editor on the example skin beside the smallest Qt window;
//   - the example skin in a folder of 2,000 other pictures, naming 0, 100 or
//     1,000 more that are not there, beside the smallest Qt window, the
//     smallest Qt GUI program and `zip -q -6` of the files that are there.
//     A name not found is looked up in a list of the folder kept while the
//     folder stays as it was, so the times should barely grow;
//   - a skin naming 2,000 pictures in another letter case than their files
//     (the device finds them), beside the same skin naming them exactly.
#include "../bench_pair.h"
#include "../bench_pictures.h"
#include "../bench_process.h"
#include "../bench_skins.h"
#include "../gui_bench_main.h"

#include "document/glanceway.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

constexpr int kPictures = 2000; // in the folder, not named by the skin

std::string str(const QString& s) {
    return s.toStdString();
}

// Copies the example skin's folder into `dir`; returns the files copied.
std::vector<std::string> copyExample(const QTemporaryDir& dir) {
    std::vector<std::string> files;
    const QDir exampleFolder = QFileInfo(exampleSkinPath()).absoluteDir();
    for (const QString& name : exampleFolder.entryList(QDir::Files)) {
        if (!QFile::copy(exampleFolder.filePath(name), dir.filePath(name)))
            std::abort();
        files.push_back(str(dir.filePath(name)));
    }
    return files;
}

// The folder: the example skin and its pictures, kPictures pictures of
// 24 x 24 that it does not name, and `missing` names more in its shared
// list.
struct PictureFolder {
    QTemporaryDir dir;
    QString skin = dir.filePath(QStringLiteral("aurora.gwy"));
    std::vector<std::string> files; // those the skin names that exist

    explicit PictureFolder(int missing) {
        files = copyExample(dir);
        const QImage picture = skinPicture(0, 24, 24);
        for (int i = 0; i < kPictures; ++i) {
            const QString name = QStringLiteral("other%1.bmp").arg(i, 4, 10, QLatin1Char('0'));
            if (!picture.save(dir.filePath(name), "BMP"))
                std::abort();
        }
        CGlanceway s;
        const QString folder = dir.path() + QLatin1Char('/');
        s.SetWorkingDirectoryProvider([folder] { return folder; });
        if (!s.LoadFile(skin).ok())
            std::abort();
        for (int i = 0; i < missing; ++i) {
            if (!s.AddBackground(QStringLiteral("missing%1.bmp").arg(i)).ok())
                std::abort();
        }
        if (!s.SaveFile(skin).ok())
            std::abort();
    }
};

const PictureFolder& folderMissing(int missing) {
    static std::map<int, std::unique_ptr<PictureFolder>> folders;
    auto& folder = folders[missing];
    if (!folder)
        folder = std::make_unique<PictureFolder>(missing);
    return *folder;
}

// The example skin naming kPictures pictures of 24 x 24 more as shared
// backgrounds, in their own letter case or in capitals.
struct NamedFolder {
    QTemporaryDir dir;
    QString skin = dir.filePath(QStringLiteral("aurora.gwy"));

    explicit NamedFolder(bool otherCase) {
        copyExample(dir);
        CGlanceway s;
        const QString folder = dir.path() + QLatin1Char('/');
        s.SetWorkingDirectoryProvider([folder] { return folder; });
        if (!s.LoadFile(skin).ok())
            std::abort();
        const QImage picture = skinPicture(0, 24, 24);
        for (int i = 0; i < kPictures; ++i) {
            const QString name = QStringLiteral("picture%1.bmp").arg(i, 4, 10, QLatin1Char('0'));
            if (!picture.save(dir.filePath(name), "BMP") ||
                !s.AddBackground(otherCase ? name.toUpper() : name).ok())
                std::abort();
        }
        if (!s.SaveFile(skin).ok())
            std::abort();
    }
};

const NamedFolder& namedFolder(bool otherCase) {
    static const NamedFolder exact(false);
    static const NamedFolder upper(true);
    return otherCase ? upper : exact;
}

template <class Ours, class Reference>
void runBeside(benchmark::State& state, Ours&& ours, Reference&& reference, const char* oursName,
               const char* referenceName, const std::string& label) {
    bool ran = true;
    runPaired(
        state, [&] { ran = ours() && ran; }, [&] { ran = reference() && ran; }, oursName,
        referenceName);
    if (!ran)
        state.SkipWithError("a program did not run as it should");
    state.SetLabel(label);
}

std::string missingLabel(const benchmark::State& state) {
    return std::to_string(state.range(0)) + " names missing";
}

// 0, 100 and 1,000 names missing, timed whole.
void missingNames(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The example skin where it lies, beside the smallest Qt window; on an X
// server when QT_QPA_PLATFORM says xcb.
void BM_EditorStartUpOnTheExampleToMinimalWindow(benchmark::State& state) {
    runBeside(
        state,
        [] {
            return runProgram({HUELOOM_EDITOR, str(exampleSkinPath())}) == 0;
        },
        [] { return runProgram({HUELOOM_MINIMAL_WINDOW}) == 0; }, "editor_us", "window_us",
        qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
}
BENCHMARK(BM_EditorStartUpOnTheExampleToMinimalWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_EditorStartUpToMinimalWindow(benchmark::State& state) {
    const PictureFolder& f = folderMissing(static_cast<int>(state.range(0)));
    runBeside(
        state,
        [&] {
            return runProgram({HUELOOM_EDITOR, str(f.skin)}) == 0;
        },
        [] { return runProgram({HUELOOM_MINIMAL_WINDOW}) == 0; }, "editor_us", "window_us",
        missingLabel(state));
}
BENCHMARK(BM_EditorStartUpToMinimalWindow)->Apply(missingNames);

// check finds every missing name (and exits 1 for them).
void BM_CheckToBareGuiProgram(benchmark::State& state) {
    const int missing = static_cast<int>(state.range(0));
    const PictureFolder& f = folderMissing(missing);
    runBeside(
        state,
        [&] {
            return runProgram({HUELOOM_CLI, "check", str(f.skin)}) == (missing > 0 ? 1 : 0);
        },
        [] { return runProgram({HUELOOM_MINIMAL_QT_GUI}) == 0; }, "check_us", "bare_gui_us",
        missingLabel(state));
}
BENCHMARK(BM_CheckToBareGuiProgram)->Apply(missingNames);

void BM_PackSkipMissingToZip(benchmark::State& state) {
    const PictureFolder& f = folderMissing(static_cast<int>(state.range(0)));
    const std::string ours = str(f.dir.filePath(QStringLiteral("ours.zip")));
    const std::string theirs = str(f.dir.filePath(QStringLiteral("theirs.zip")));
    std::vector<std::string> zip{"zip", "-q", "-6", "-j", theirs};
    zip.insert(zip.end(), f.files.begin(), f.files.end());
    runBeside(
        state,
        [&] {
            return runProgram({HUELOOM_CLI, "pack", str(f.skin), "-o", ours, "--force",
                               "--skip-missing"}) == 0;
        },
        [&] {
            std::remove(theirs.c_str()); // zip would otherwise update the last run's archive
            return runProgram(zip) == 0;
        },
        "pack_us", "zip_us", missingLabel(state));
}
BENCHMARK(BM_PackSkipMissingToZip)->Apply(missingNames);

// The command the argument numbers on a folder: 0 the editor's start-up, 1
// check, 2 pack.
bool runOn(int command, const NamedFolder& f) {
    switch (command) {
    case 0:
        return runProgram({HUELOOM_EDITOR, str(f.skin)}) == 0;
    case 1:
        return runProgram({HUELOOM_CLI, "check", str(f.skin)}) >= 0;
    default:
        return runProgram({HUELOOM_CLI, "pack", str(f.skin), "-o",
                           str(f.dir.filePath(QStringLiteral("out.zip"))), "--force"}) == 0;
    }
}

void BM_OtherCaseToExactNames(benchmark::State& state) {
    const int command = static_cast<int>(state.range(0));
    const NamedFolder& upper = namedFolder(true);
    const NamedFolder& exact = namedFolder(false);
    const char* names[] = {"editor start-up", "check", "pack"};
    runBeside(
        state, [&] { return runOn(command, upper); }, [&] { return runOn(command, exact); },
        "other_case_us", "exact_us", std::string(names[command]) + ", 2,000 names in another case");
}
BENCHMARK(BM_OtherCaseToExactNames)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The programs end the editor at its first painted frame and keep their
    // settings in a folder of their own; the pictures are made with Qt's GUI
    // side.
    QTemporaryDir home;
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("HUELOOM_QUIT_AFTER_FIRST_PAINT", "1");
    return runGuiBenchmarks(argc, argv);
}
