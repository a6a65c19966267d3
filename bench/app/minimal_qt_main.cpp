// The smallest Qt programs, the yardsticks for hueloom-cli's start-up:
// minimal_qt_core starts a QCoreApplication and ends; minimal_qt_gui a
// QGuiApplication on the offscreen platform, as hueloom-cli's painting
// commands do.
#if defined(MINIMAL_QT_GUI)
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif

int main(int argc, char** argv) {
#if defined(MINIMAL_QT_GUI)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return 0;
}
