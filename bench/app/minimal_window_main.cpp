// A main window with a menu and a label, ending after its first paint when
// HUELOOM_QUIT_AFTER_FIRST_PAINT is set: what any Qt Widgets program pays to
// start.
#include <cstdlib>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.resize(613, 444);
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("HUELOOM_QUIT_AFTER_FIRST_PAINT"))
        window.installEventFilter(&quitter);
    window.show();
    const int status = app.exec();
    // Measured to the first painted frame, as the editor is.
    if (qEnvironmentVariableIsSet("HUELOOM_QUIT_AFTER_FIRST_PAINT"))
        std::_Exit(status);
    return status;
}
