// Pictures of the editor window on each of its panels, for the user guide
// and for looking at the layout:  editorshots SKIN OUTDIR
#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "document/skin_members.h"
#include "editor/about_dialog.h"
#include "editor/compare_dialog.h"
#include "editor/editor_services.h"
#include "editor/frm_main.h"
#include "editor/undo_history.h"
#include "editor/zip_dialog.h"
#include "editor/zip_progress.h"
#include "picture_shots.h"
#include "platform/qsettings_store.h"
#include "platform/qt_dialog_backend.h"
#include "platform/qt_help_launcher.h"
#include "platform/qt_prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextStream>

// The pictures are one sequence on a single window: a shot starts from the tab, pane and skin
// contents that the steps before it left behind. When adding or moving a shot, check which state
// the later ones count on.
int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. A value already in the environment is kept, which allows a run on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program's own name is args[0], so a size of 3 means both SKIN and OUTDIR were given.
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: editorshots SKIN OUTDIR [SCALE]\n";
        return 2;
    }
    const QString out = args[2];
    QDir().mkpath(out);
    // Settings live in a fresh folder that is removed on exit, so the pictures do not depend on
    // the user's own settings. It is declared before the store and the window and so outlives
    // both.
    QTemporaryDir settingsFolder;
    QtPrompter prompter;
    QtDialogBackend dialogs;
    QSettingsStore settings(settingsFolder.path());
    QtHelpLauncher help;
    // The date is a constant, so whatever takes it from the services looks the same in every run.
    const EditorServices services{
        prompter,         dialogs,  settings, help, [] { return QDate(2026, 3, 14); },
        QDir::tempPath(), QString()};
    frmMain window(services);
    window.startup(QFileInfo(args[1]).absoluteFilePath());
    window.show();
    QApplication::processEvents();
    // The position in this list is also the tab index on LightTab1, so the order must match the
    // tabs: i = 2 selects the third tab and writes areas.png.
    const QStringList names{QStringLiteral("bitmaps"), QStringLiteral("toolbars"),
                            QStringLiteral("areas"), QStringLiteral("text"),
                            QStringLiteral("maintext")};
    auto* tabs = window.findChild<LightTab*>(QStringLiteral("LightTab1"));
    for (int i = 0; i < names.size(); ++i) {
        tabs->SetActiveTab(i);
        QApplication::processEvents();
        window.grab().save(out + QLatin1Char('/') + names[i] + QStringLiteral(".png"));
    }
    // The Mail colours, the per-button areas, and the check report.
    tabs->SetActiveTab(4);
    window.findChild<LightTab*>(QStringLiteral("LightTab2"))->SetActiveTab(2);
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/maintext-mail.png"));
    tabs->SetActiveTab(2);
    window.findChild<LightTab*>(QStringLiteral("tabAreas"))->SetActiveTab(1);
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/areas-toolbar1.png"));
    // The Source pane following the main area's editor, then with a check
    // finding beside its line.
    tabs->SetActiveTab(2);
    window.findChild<LightTab*>(QStringLiteral("tabAreas"))->SetActiveTab(0);
    window.toolClicked(QStringLiteral("miSource"));
    // The drop is made by a direct call, without mouse input. What it records in the undo history
    // is taken back by the loop below.
    window.preview().areaDropped(Area::Main, QPoint(5, 43));
    QApplication::processEvents();
    window.rectEditor(QStringLiteral("ucRectMain"))->box(RectEdge::Left)->setFocus();
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/source.png"));
    tabs->SetActiveTab(0);
    window.findChild<QComboBox*>(QStringLiteral("cboEmailBackground"))
        ->setEditText(QStringLiteral("sea.bmp"));
    // The check runs after the background name is changed, so that it sees sea.bmp. Focus goes
    // back to the box afterwards, to bring the Source pane to that line before the grab.
    window.checkSkin();
    window.findChild<QWidget*>(QStringLiteral("cboEmailBackground"))->setFocus();
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/source-check.png"));
    // The skin as it was for the pictures after these.
    while (window.undoHistory().stack().canUndo())
        window.undoHistory().stack().undo();
    window.toolClicked(QStringLiteral("miSource"));

    window.toolClicked(QStringLiteral("miBorders"));
    // The check is run again because the skin has been restored since the last one; the report
    // would otherwise still be about the edited skin.
    window.checkSkin();
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/check.png"));

    // The dialogs from here on are stack objects with the window as parent. They are declared
    // after it, so they are destroyed first and detach themselves before the window deletes its
    // children.
    frmAbout about(help, &window);
    about.show();
    QApplication::processEvents();
    about.grab().save(out + QStringLiteral("/about.png"));
    // The Create Zip File dialog on the same skin, and the progress of a long write.
    frmZip zip(window.state().skin(), window.state().workingDirectory(),
               window.state().skinFileName(), prompter, dialogs, &window);
    zip.show();
    QApplication::processEvents();
    zip.grab().save(out + QStringLiteral("/createzip.png"));
    ZipProgressDialog progress(zip.txtFileName->text(), &window);
    progress.setProgress(420);
    progress.show();
    QApplication::processEvents();
    progress.grab().save(out + QStringLiteral("/zipprogress.png"));
    shootPictureControls(window, out);

    // Compare with Saved after two edits: what differs, and the views.
    CGlanceway& skin = window.state().skin();
    // These edits write straight to the skin instead of going through the editor's controls, so
    // the state is told of the change by hand before comparing. They are not undone, which is why
    // this picture comes last.
    skin.RectMain().Top += 8;
    (void)findSkinMember(u"ColorExMail.High")->setFromText(skin, QStringLiteral("255,230,120"));
    window.state().SetDataChanged(true);
    window.compareWithSaved();
    if (auto* compare = window.findChild<frmCompare*>()) {
        compare->tabCompareViews->setCurrentIndex(1);
        QApplication::processEvents();
        compare->grab().save(out + QStringLiteral("/compare.png"));
    }
    QTextStream(stdout) << "window " << window.width() << "x" << window.height() << "\n";
    return 0;
}
