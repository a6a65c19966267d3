// Test entry point.  Each test program starts the smallest Qt application its
// layer needs (see tests/support/CMakeLists.txt), and every test runs without a
// display on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#if defined(HUELOOM_TEST_APP_CORE)
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#elif defined(HUELOOM_TEST_APP_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session Qt warns that it has no runtime folder; a
    // private one for the run keeps the tests' output to what they print.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
