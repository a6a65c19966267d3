/*
 * Drives the options dialog the way a user would and checks what ends up in three places: the
 * dialog's controls, the ProgramOptions passed in by reference, and the settings store. OK writes
 * the choices to both the options and the store, while Cancel leaves both alone. Folder and drive
 * are two views of one choice, so changing one has to move the other. Most tests share a fixture
 * with a real folder tree and an INI store kept in a second temporary folder.
 */
#include "platform/options_dialog.h"

#include "doubles/memory_settings_store.h"
#include "doubles/scripted_prompter.h"
#include "platform/platform_texts.h"
#include "platform/qsettings_store.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

namespace {

// Each test gets its own folder tree, its own settings folder and options that already point into
// the tree.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(folders.path() + "skins/blue"));
        // Borders on and auto preserve off: the two differ, so a dialog that mixed them up would
        // show it. The startup folder ends in a separator, as stored options do.
        options = {true, false, folders.path() + "skins/"};
    }

    // The user presses a button of the dialog.
    static void press(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    testsupport::TempFolder folders;
    testsupport::TempFolder config;
    // Built from config's path, so it has to be declared after config.
    QSettingsStore store{config.path()};
    ProgramOptions options;
};

TEST_F(OptionsDialogTest, ShowsItsCaptionControlsAndTheOptionsGiven) {
    frmOptions dlg(store, options);
    EXPECT_EQ(dlg.windowTitle(), "Hueloom Program Options");
    EXPECT_EQ(dlg.chkEnableBorders->text(), "Display border rectangles at startup");
    EXPECT_EQ(dlg.chkEnableAutoPreserve->text(), "Enable Auto Preserve at Startup");
    EXPECT_EQ(dlg.cmdOK->text(), "&OK");
    EXPECT_TRUE(dlg.cmdOK->isDefault());
    EXPECT_EQ(dlg.cmdCancel->text(), "Cancel");
    // The title bar offers no close, minimize or maximize button.
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_GE(dlg.width(), 295);
    EXPECT_GE(dlg.height(), 321);

    EXPECT_TRUE(dlg.chkEnableBorders->isChecked());
    EXPECT_FALSE(dlg.chkEnableAutoPreserve->isChecked());
    // The dialog gives the folder without the trailing separator that the options carry; OK puts
    // it back.
    EXPECT_EQ(dlg.currentFolder(), folders.path() + "skins");
    // The drive list offers the file system's root and holds the folder's volume.
    EXPECT_NE(dlg.Drive1->findData("/"), -1);
    // The drive is a leading part of the folder's path, whichever volume the temporary folder is
    // on.
    EXPECT_TRUE((folders.path() + "skins").startsWith(dlg.currentDrive()));
    EXPECT_EQ(dlg.Drive1->currentData().toString(), dlg.currentDrive());
}

TEST_F(OptionsDialogTest, OkStoresTheChoicesWithATrailingSeparator) {
    frmOptions dlg(store, options);
    dlg.show();
    // Both boxes are flipped from their starting state, borders to off and auto preserve to on, so
    // stored values that were simply left as they were would fail.
    dlg.chkEnableBorders->click();
    dlg.chkEnableAutoPreserve->click();
    ASSERT_TRUE(dlg.chooseFolder(folders.path() + "skins/blue"));
    EXPECT_EQ(dlg.currentFolder(), folders.path() + "skins/blue");
    press(dlg.cmdOK);

    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(options.enableBorders);
    EXPECT_TRUE(options.enableAutoPreserve);
    EXPECT_EQ(options.startupFolder, folders.path() + "skins/blue/");
    // Through the store into the INI file, as the next start reads them.
    const QSettingsStore next(config.path());
    EXPECT_EQ(next.get("Hueloom", "Options", "EnableBorders", ""), "False");
    EXPECT_EQ(next.get("Hueloom", "Options", "EnableAutoPreserve", ""), "True");
    EXPECT_EQ(next.get("Hueloom", "Options", "StartupFolder", ""), folders.path() + "skins/blue/");
    // The fallback folder "/" differs from the stored one, so getting the stored one back proves
    // that it was read.
    const ProgramOptions read = readProgramOptions(next, "/");
    EXPECT_EQ(read.startupFolder, options.startupFolder);
}

// The recovery copies' settling time, "never" at 0, stored with the rest.
TEST_F(OptionsDialogTest, RecoverySecondsAreShownAndStored) {
    options.recoverySeconds = 45;
    frmOptions dlg(store, options);
    dlg.show();
    QSpinBox* spin = dlg.spnRecoverySeconds;
    EXPECT_EQ(spin->value(), 45);
    EXPECT_EQ(spin->text(), "45");
    // At 0 the box shows a word in place of the number, while the value stored is still 0.
    spin->setValue(0);
    EXPECT_EQ(spin->text(), "never");
    press(dlg.cmdOK);
    EXPECT_EQ(options.recoverySeconds, 0);
    EXPECT_EQ(QSettingsStore(config.path()).get("Hueloom", "Options", "RecoverySeconds", ""), "0");
}

TEST_F(OptionsDialogTest, CancelStoresNothingAndKeepsTheOptions) {
    const ProgramOptions before = options;
    frmOptions dlg(store, options);
    dlg.show();
    dlg.chkEnableBorders->click();
    ASSERT_TRUE(dlg.chooseFolder(folders.path() + "skins/blue"));
    press(dlg.cmdCancel);

    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(options.enableBorders, before.enableBorders);
    EXPECT_EQ(options.startupFolder, before.startupFolder);
    // Cancel must not even create the INI file, which did not exist before because the fixture
    // stores nothing.
    EXPECT_FALSE(QFile::exists(store.fileFor("Hueloom")));
}

TEST_F(OptionsDialogTest, AFolderThatIsGoneOpensOnTheRoot) {
    // This folder is never created, so the dialog has to fall back to the root for the folder, the
    // drive and the drive list alike.
    options.startupFolder = folders.path() + "gone/";
    frmOptions dlg(store, options);
    EXPECT_EQ(dlg.currentFolder(), "/");
    EXPECT_EQ(dlg.currentDrive(), "/");
    EXPECT_EQ(dlg.Drive1->currentData().toString(), "/");
    dlg.show();
    press(dlg.cmdOK);
    // The root already ends in a separator, so adding one must not turn it into "//".
    EXPECT_EQ(options.startupFolder, "/");
}

TEST_F(OptionsDialogTest, ChoosingADriveMovesTheFolderToItsRoot) {
    frmOptions dlg(store, options);
    dlg.show();
    // The starting folder lies deep inside the tree, so its move to "/" comes from the choice of
    // drive.
    dlg.chooseDrive("/");
    EXPECT_EQ(dlg.currentDrive(), "/");
    EXPECT_EQ(dlg.currentFolder(), "/");
    // The tree shows the drive's root as its one top item.
    const QModelIndex top = dlg.Dir1->model()->index(0, 0, dlg.Dir1->rootIndex());
    EXPECT_EQ(dlg.Dir1->model()->rowCount(dlg.Dir1->rootIndex()), 1);
    EXPECT_TRUE(top.isValid());
}

TEST_F(OptionsDialogTest, PicksAFolderFromTheTreeAsAUserDoes) {
    frmOptions dlg(store, options);
    dlg.show();
    ASSERT_TRUE(dlg.chooseFolder(folders.path() + "skins"));
    // Persistent: the model rearranges its rows while it fills.
    const QPersistentModelIndex skins = dlg.Dir1->currentIndex();
    dlg.Dir1->expand(skins);
    // The folder model fills in the background.
    QAbstractItemModel* model = dlg.Dir1->model();
    // SetUp made one folder inside skins, so a single row means the model has finished listing it.
    // Waiting runs the event loop, through which the rows arrive.
    const bool filled = QTest::qWaitFor([&] { return model->rowCount(skins) == 1; }, 5000);
    ASSERT_TRUE(filled);
    const QModelIndex blue = model->index(0, 0, skins);
    EXPECT_EQ(blue.data().toString(), "blue");
    // Moving the tree's current item is enough to change the chosen folder; no call to
    // chooseFolder is needed.
    dlg.Dir1->setCurrentIndex(blue);
    EXPECT_EQ(dlg.currentFolder(), folders.path() + "skins/blue");
}

TEST_F(OptionsDialogTest, ToldWhenTheOptionsCannotBeStored) {
    // The fixture's store is left aside for one that refuses writes, and the scripted prompter
    // records the message that would otherwise come up as a box and block the test.
    MemorySettingsStore failing;
    failing.setFailing(true);
    ScriptedPrompter prompter;
    frmOptions dlg(failing, options, nullptr, &prompter);
    dlg.show();
    dlg.chkEnableBorders->click();
    press(dlg.cmdOK);
    // One message for the whole set of options, not one for each value that failed.
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown().first().text, PlatformTexts::kOptionsNotStored);
    EXPECT_EQ(prompter.shown().first().title, "Hueloom");
    // Kept for this session all the same.
    EXPECT_FALSE(options.enableBorders);
}

} // namespace
