// hueloom: the skin editor's window.
#include "document/file_size_signal.h"
#include "editor/editor_services.h"
#include "editor/frm_main.h"
#include "editor/program_arguments.h"
#include "editor/program_icon.h"
#include "editor/test_steps.h"
#include "hueloom_version.h"
#include "platform/answer_list_prompter.h"
#include "platform/help_file_location.h"
#include "platform/qsettings_store.h"
#include "platform/qt_dialog_backend.h"
#include "platform/qt_help_launcher.h"
#include "platform/qt_prompter.h"
#include "platform/quiet_runtime_warning.h"
#include "platform/state_folder.h"

#include <cstdlib>
#include <QApplication>
#include <QTextBrowser>
#include <QTextStream>
#include <QTimer>

namespace {

// For measuring start-up: the program ends as soon as its window has been
// painted once.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    // Answered before Qt's GUI side starts, which wants a display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<QString> reply = commandLineReply(args)) {
        QTextStream(stdout) << *reply;
        return 0;
    }
    InstallQuietRuntimeWarning();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hueloom"));
    QApplication::setApplicationVersion(QString::fromLatin1(kHueloomVersion));
    // Task bars group the window with the desktop entry of that name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.hueloom.Hueloom"));
    QApplication::setWindowIcon(programIcon(64));

    // The skin to open is the whole text after the program's name, as typed.
    const QString argument = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));

    const QString programFolder = QCoreApplication::applicationDirPath();
    QtPrompter prompter;
    // Tests of the whole program answer its questions in advance.
    const bool answered = qEnvironmentVariableIsSet("HUELOOM_TEST_ANSWERS");
    AnswerListPrompter answers(qEnvironmentVariable("HUELOOM_TEST_ANSWERS"));
    QtDialogBackend dialogs;
    QSettingsStore settings;
    QtHelpLauncher help;
    const EditorServices services{answered ? static_cast<Prompter&>(answers) : prompter,
                                  dialogs,
                                  settings,
                                  help,
                                  [] { return QDate::currentDate(); },
                                  programFolder,
                                  findHelpFile(programFolder),
                                  {},
                                  {},
                                  userStateFolder() + QLatin1String("recovery/")};
    frmMain window(services);
    prompter.setOwner(&window);
    window.startup(argument);

    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("HUELOOM_QUIT_AFTER_FIRST_PAINT"))
        window.installEventFilter(&quitter);
    window.show();
    if (qEnvironmentVariableIsSet("HUELOOM_TEST_STEPS"))
        runTestSteps(window, qEnvironmentVariable("HUELOOM_TEST_STEPS"));
    const int status = app.exec();
    // Start-up is measured to the first painted frame; taking the window
    // down is not part of it.
    if (qEnvironmentVariableIsSet("HUELOOM_QUIT_AFTER_FIRST_PAINT"))
        std::_Exit(status);
    return status;
}
