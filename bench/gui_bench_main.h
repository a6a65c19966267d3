#pragma once

#include <benchmark/benchmark.h>
#include <cstring>
#include <QGuiApplication>
#include <QString>

// The main() of a benchmark that paints or lays out text: Qt's GUI side on
// the offscreen platform unless another is asked for, as hueloom-cli runs.
// With `skinPath`, a first argument that is not an option names the skin to
// measure on instead of the one it holds.
inline int runGuiBenchmarks(int argc, char** argv, QString* skinPath = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (skinPath != nullptr && argc > 1 && std::strncmp(argv[1], "--", 2) != 0)
        *skinPath = QString::fromLocal8Bit(argv[1]);
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
