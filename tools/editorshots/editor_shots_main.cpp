// Pictures of the editor window on each of its panels, for the user guide
// and for looking at the layout:  editorshots SKIN OUTDIR
#include "controls/light_tab.h"
#include "editor/editor_services.h"
#include "editor/frm_main.h"
#include "platform/qsettings_store.h"
#include "platform/qt_dialog_backend.h"
#include "platform/qt_help_launcher.h"
#include "platform/qt_prompter.h"
#include "picture_shots.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: editorshots SKIN OUTDIR [SCALE]\n";
        return 2;
    }
    const QString out = args[2];
    QDir().mkpath(out);
    QTemporaryDir settingsFolder;
    QtPrompter prompter;
    QtDialogBackend dialogs;
    QSettingsStore settings(settingsFolder.path());
    QtHelpLauncher help;
    const EditorServices services{prompter, dialogs, settings, help,
                                  [] { return QDate(2026, 3, 14); },
                                  QDir::tempPath(), QString()};
    frmMain window(services);
    window.startup(QFileInfo(args[1]).absoluteFilePath());
    window.show();
    QApplication::processEvents();
    const QStringList names{QStringLiteral("bitmaps"), QStringLiteral("toolbars"),
                            QStringLiteral("areas"), QStringLiteral("text"),
                            QStringLiteral("maintext")};
    auto* tabs = window.findChild<LightTab*>(QStringLiteral("LightTab1"));
    for (int i = 0; i < names.size(); ++i) {
        tabs->SetActiveTab(i);
        QApplication::processEvents();
        window.grab().save(out + QLatin1Char('/') + names[i] + QStringLiteral(".png"));
    }
    shootPictureControls(window, out);
    QTextStream(stdout) << "window " << window.width() << "x" << window.height() << "\n";
    return 0;
}
