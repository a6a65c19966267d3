// Test entry point: widget tests need a QApplication, and every test runs
// without a display on the offscreen platform unless told otherwise.
#ifdef HUELOOM_QUIET_RUNTIME_WARNING
#include "platform/quiet_runtime_warning.h"
#endif

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef HUELOOM_QUIET_RUNTIME_WARNING
    InstallQuietRuntimeWarning();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
