// Start-up: the options, the command line's skin, the window's place, and
// what the window shows before and after a skin is open.
#include "editor_harness.h"

#include "controls/uc_rect.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// Starts the window in an EditorHarness and checks what it shows, which folder it works in and
// what it stores. Files, settings and the program's folder must be in place before h.start(),
// because the window takes them in as it starts. The harness keeps the messages and file dialogs
// that were asked for, so a test can tell a silent start from one that complained. Its settings
// outlast a start, which lets one test start the window twice and see the first start's values
// used.
const QString kApp = QStringLiteral("Hueloom");

QString statusText(EditorHarness& h) {
    return h.find<QLabel>(QStringLiteral("lblStatus"))->text();
}

} // namespace

TEST(EditorStartup, WithoutArgumentShowsOnlyTheMenuAndToolbar) {
    EditorHarness h;
    frmMain& w = h.start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Glanceway Hueloom"));
    EXPECT_FALSE(h.skinShown());
    for (const QString& id : {Id::kSave, Id::kSaveAs, Id::kCreateZipFile, Id::kCompareWithSaved,
                              Id::kCompareWith, Id::kBorders, Id::kAutoPreserve})
        EXPECT_FALSE(h.toolEnabled(id)) << id;
    EXPECT_TRUE(h.toolEnabled(Id::kNew));
    EXPECT_TRUE(h.toolEnabled(Id::kOpen));
    EXPECT_EQ(statusText(h), QStringLiteral("Working Directory: ") + h.folder.path());
    EXPECT_EQ(w.state().workingDirectory(), h.folder.path());
    EXPECT_FALSE(w.state().DataChanged());
    // Starting without a skin is a normal case and must not raise a message.
    EXPECT_TRUE(h.prompter.shown().isEmpty());
}

TEST(EditorStartup, ArgumentRules) {
    struct Case {
        const char* what;
        // The argument, given the example's folder and the program's folder.
        std::function<QString(const QString& example)> argument;
        // False means that the window starts without a skin, not that the start fails.
        bool opens;
    };
    const Case cases[] = {
        {"a full path opens where it is", [](const QString& ex) { return ex + u"aurora.gwy"_s; },
         true},
        {"a bare name opens from the default folder",
         [](const QString&) { return u"aurora.gwy"_s; }, true},
        {"quotes stay part of the name",
         [](const QString& ex) { return u'"' + ex + u"aurora.gwy\""_s; }, false},
        {"a name that names nothing", [](const QString& ex) { return ex + u"nothing.gwy"_s; },
         false},
        {"a bare name that is not there", [](const QString&) { return u"nothing.gwy"_s; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorHarness h;
        const QString example = h.copyExample();
        // The default folder is the program's folder; a bare name is looked
        // for there.
        copyFolder(example, h.folder.path());
        frmMain& w = h.start(c.argument(example));
        EXPECT_EQ(h.skinShown(), c.opens);
        // Holds for the failing cases too: a name that leads to no file is passed over silently,
        // unlike a file that is there but cannot be read.
        EXPECT_TRUE(h.prompter.shown().isEmpty());
        if (c.opens) {
            // The "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it
            // was set, so it is there even though the skin is unchanged.
            EXPECT_EQ(w.windowTitle(), QStringLiteral("aurora.gwy[*] - Glanceway Hueloom"));
            EXPECT_FALSE(w.isWindowModified());
            EXPECT_EQ(h.find<QLineEdit>(QStringLiteral("txtSkinName"))->text(),
                      QStringLiteral("Aurora"));
            for (const QString& id : {Id::kSave, Id::kSaveAs, Id::kCreateZipFile, Id::kBorders})
                EXPECT_TRUE(h.toolEnabled(id)) << id;
            EXPECT_EQ(statusText(h),
                      QStringLiteral("Working Directory: ") + w.state().workingDirectory());
            // Recent files count from 1, the newest first, and opening from the command line adds
            // to them as well.
            EXPECT_EQ(w.recentFiles().entry(1), w.state().skinPath());
        } else {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Glanceway Hueloom"));
        }
    }
}

TEST(EditorStartup, UnreadableSkinOnTheCommandLineIsToldAndNothingOpens) {
    EditorHarness h;
    // The file exists but has no NbrBackgroundAll line, and the message must name both the file
    // and that key.
    testsupport::writeBytes(h.folder.file(QStringLiteral("broken.gwy")),
                            QByteArray("[Areas]\r\nMain = 1,2,3\r\n"));
    frmMain& w = h.start(h.folder.file(QStringLiteral("broken.gwy")));
    // An ASSERT, since the next lines read the first message and would run past the end of an
    // empty list.
    ASSERT_EQ(h.prompter.shown().size(), 1);
    EXPECT_TRUE(h.prompter.shown()[0].text.contains(QStringLiteral("broken.gwy")));
    EXPECT_TRUE(h.prompter.shown()[0].text.contains(QStringLiteral("NbrBackgroundAll")));
    EXPECT_FALSE(h.skinShown());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Glanceway Hueloom"));
}

TEST(EditorStartup, OptionsSetBordersAutoPreserveAndTheWorkingFolder) {
    EditorHarness h;
    const QString example = h.copyExample();
    // Switches are stored as the words "True" and "False".
    ASSERT_TRUE(h.settings.set(kApp, u"Options"_s, u"EnableBorders"_s, u"True"_s));
    ASSERT_TRUE(h.settings.set(kApp, u"Options"_s, u"EnableAutoPreserve"_s, u"False"_s));
    // Stored without its trailing separator.
    ASSERT_TRUE(h.settings.set(kApp, u"Options"_s, u"StartupFolder"_s, example.chopped(1)));
    frmMain& w = h.start(QStringLiteral("aurora.gwy"));

    EXPECT_TRUE(h.skinShown()) << "the bare name is looked for in the stored folder";
    // The stored folder lacked its last separator and the working folder has it again. File names
    // are appended to it directly, so it has to be there.
    EXPECT_EQ(w.state().workingDirectory(), example);
    // One option shows in three places, the tool, the check box and the preview, and they must
    // agree from the start.
    EXPECT_TRUE(w.tools().isChecked(Id::kBorders));
    EXPECT_TRUE(h.find<QCheckBox>(QStringLiteral("chkShowBorders"))->isChecked());
    EXPECT_TRUE(w.preview().showBorders());
    EXPECT_FALSE(w.tools().isChecked(Id::kAutoPreserve));
    // These seven rectangles follow the auto-preserve option, which is off here. The five below
    // keep their automatic size whatever the option says.
    for (const char* name : {"ucRectDateLoc", "ucRectMain", "ucRectOptionBtn", "ucRectPageSelect",
                             "ucRectSecondBar", "ucRectTbLoc", "ucRectToolbar"})
        EXPECT_FALSE(w.rectEditor(QLatin1String(name))->AutoSizeRect()) << name;
    for (const char* name :
         {"ucRectAgenda", "ucRectMail", "ucRectTasks", "ucRectLauncher", "ucRectMyGlance"})
        EXPECT_TRUE(w.rectEditor(QLatin1String(name))->AutoSizeRect()) << name;
}

TEST(EditorStartup, DefaultsWhenNothingIsStored) {
    EditorHarness h;
    frmMain& w = h.start();
    EXPECT_FALSE(w.tools().isChecked(Id::kBorders));
    EXPECT_TRUE(w.tools().isChecked(Id::kAutoPreserve));
    // One of the rectangles that follow the option, so it shows that the default reaches them and
    // not just the tool.
    EXPECT_TRUE(w.rectEditor(QStringLiteral("ucRectMain"))->AutoSizeRect());
}

TEST(EditorStartup, FirstStartStoresThePlaceAndLaterStartsUseIt) {
    EditorHarness h;
    h.start();
    // The last argument is what get() returns when nothing is stored. With "0" there, a "1" proves
    // that the first start wrote it.
    EXPECT_EQ(h.settings.get(kApp, u"WindowPos"_s, u"Init"_s, u"0"_s), QStringLiteral("1"));

    // Positions are stored at 15 units to the pixel: 120 pixels are written as 1800 and must come
    // back as 120.
    ASSERT_TRUE(h.settings.set(kApp, u"WindowPos"_s, u"Left"_s, QString::number(120 * 15)));
    // -3000 units are -200 pixels, which would put the title bar out of reach.
    ASSERT_TRUE(h.settings.set(kApp, u"WindowPos"_s, u"Top"_s, QString::number(-200 * 15)));
    frmMain& w = h.start();
    EXPECT_EQ(w.pos(), QPoint(120, 0)) << "an edge above the screen is put at 0";

    w.move(300, 200);
    // Closing stores the place, so the settings are read only after it: 300 and 200 pixels become
    // 4500 and 3000.
    ASSERT_TRUE(h.close());
    EXPECT_EQ(h.settings.get(kApp, u"WindowPos"_s, u"Left"_s, u""_s), QString::number(300 * 15));
    EXPECT_EQ(h.settings.get(kApp, u"WindowPos"_s, u"Top"_s, u""_s), QString::number(200 * 15));
}

TEST(EditorStartup, TheWindowIsAtLeastItsDefaultSize) {
    EditorHarness h;
    frmMain& w = h.start();
    EXPECT_GE(w.width(), 613);
    EXPECT_GE(w.height(), 444);
    // The minimum is checked as well as the width, so that the window cannot be made narrower
    // later.
    EXPECT_GE(w.minimumWidth(), 613);
}

TEST(EditorStartup, TheProgramsFolderIsTheWorkingFolderOnlyWhereItIsPortable) {
    struct Case {
        const char* what;
        const char* program;  // the program's folder, in the tree
        bool installedFiles;  // share/hueloom beside it
        const char* lastSkin; // the newest recent file, "" for none
        const char* expected; // in the tree; "" for the documents folder
    };
    // A "bin" folder counts as installed only with share/hueloom beside it. Then the last skin's
    // folder is used if it still exists, and otherwise the documents folder. In the other cases
    // the program's own folder wins, even over a last skin whose folder is there.
    const Case cases[] = {
        {"installed, with a last skin", "bin", true, "skins/blue.gwy", "skins/"},
        {"installed, no last skin", "bin", true, "", ""},
        {"installed, the last skin's folder gone", "bin", true, "gone/blue.gwy", ""},
        {"a bin folder of the user's own", "bin", false, "skins/blue.gwy", "bin/"},
        {"an unpacked folder", "hueloom-0.1", false, "skins/blue.gwy", "hueloom-0.1/"},
    };
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The fallback expected of the program: without a usable documents folder, the home folder
    // takes its place.
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorHarness h;
        const QString tree = h.folder.file(u"tree"_s) + u'/';
        QDir().mkpath(tree + QString::fromLatin1(c.program));
        // Only the folder is made, never blue.gwy itself, so the folder's existence is what
        // counts. No case makes "gone".
        QDir().mkpath(tree + u"skins"_s);
        if (c.installedFiles)
            QDir().mkpath(tree + u"share/hueloom"_s);
        h.services.programFolder = tree + QString::fromLatin1(c.program);
        // An empty name must leave MRU1 unset; storing it would make the tree itself look like a
        // recent file.
        if (*c.lastSkin != '\0') {
            ASSERT_TRUE(
                h.settings.set(kApp, u"MRU"_s, u"MRU1"_s, tree + QString::fromLatin1(c.lastSkin)));
        }
        frmMain& w = h.start();
        const QString expected =
            *c.expected != '\0' ? tree + QString::fromLatin1(c.expected) : documents + u'/';
        EXPECT_EQ(w.state().workingDirectory(), expected);
        EXPECT_EQ(statusText(h), u"Working Directory: "_s + expected);
        w.toolClicked(Id::kOpen);
        // Stops here if no dialog was asked for, since last() needs a list with something in it.
        ASSERT_FALSE(h.dialogs.fileRequests.isEmpty());
        EXPECT_EQ(h.dialogs.fileRequests.last().initDir, expected)
            << "the Open dialog starts there";
    }
}
