// The Create Zip File dialog, driven by its buttons with scripted dialogs and
// answers; the archives it writes are read back with the zip library and
// checked with unzip -t.
#include "editor/zip_dialog.h"

#include "document/glanceway.h"
#include "doubles/scripted_dialog_backend.h"
#include "doubles/scripted_prompter.h"
#include "editor/zip_progress.h"
#include "packaging/archive_reading.h"
#include "platform/file_filter.h"
#include "support/test_support.h"
#include "when_ready.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;
using archivereading::listing;
using archivereading::noise;
using archivereading::readArchive;
using archivereading::unzipTest;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

class ZipDialogTest : public ::testing::Test {
protected:
    ZipDialogTest() {
        const QString folder = dir.path();
        skin.SetWorkingDirectoryProvider([folder] { return folder; });
    }

    QString picture(const QString& name, const QByteArray& bytes = "picture") {
        writeBytes(dir.file(name), bytes);
        return dir.file(name);
    }

    // Saves the skin as `skinFile` in the folder and opens the dialog on it.
    frmZip& open(const QString& skinFile = u"blue.gwy"_s) {
        const Outcome saved = skin.SaveFile(dir.file(skinFile), false);
        EXPECT_TRUE(saved.ok()) << saved.reason();
        dialog = std::make_unique<frmZip>(skin, dir.path(), skinFile, prompter, dialogs, nullptr);
        dialog->show();
        return *dialog;
    }

    void typeName(const QString& text) {
        dialog->txtFileName->selectAll();
        QTest::keyClicks(dialog->txtFileName, text);
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The dialog is still there for another try.
    bool stillOpen() const { return dialog->isVisible() && dialog->result() != QDialog::Accepted; }

    TempFolder dir;
    CGlanceway skin;
    ScriptedPrompter prompter;
    ScriptedDialogBackend dialogs;
    std::unique_ptr<frmZip> dialog;
};

} // namespace

TEST_F(ZipDialogTest, LooksAsGivenAndEscapeCancels) {
    frmZip& d = open();
    EXPECT_EQ(d.objectName(), u"frmZip"_s);
    EXPECT_EQ(d.windowTitle(), u"Create Zip File"_s);
    const std::pair<QAbstractButton*, QString> buttons[] = {{d.cmdAdd, u"Add"_s},
                                                            {d.cmdRemove, u"Remove"_s},
                                                            {d.cmdSaveAs, u"..."_s},
                                                            {d.cmdOK, u"&OK"_s},
                                                            {d.cmdCancel, u"Cancel"_s}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(d.Label1->text(), u"These files will be included in your zip archive."_s);
    EXPECT_EQ(d.Label2->text(), u"Save your zip file as:"_s);
    for (const char* name :
         {"lstFiles", "cmdAdd", "cmdRemove", "txtFileName", "cmdSaveAs", "cmdOK", "cmdCancel"})
        EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(d.cmdOK->isDefault());
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "a fixed size";
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint));

    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(QFile::exists(dir.file(u"blue.zip"_s)));
}

TEST_F(ZipDialogTest, TheArchiveIsNamedAfterTheSkinUpToItsFirstDot) {
    for (const auto& [skinFile, archive] :
         {std::pair{u"my.blue.gwy"_s, u"my.zip"_s}, std::pair{u"Blue.gwy"_s, u"Blue.zip"_s}}) {
        SCOPED_TRACE(skinFile.toStdString());
        EXPECT_EQ(open(skinFile).txtFileName->text(), dir.file(archive));
    }
}

TEST_F(ZipDialogTest, ListsTheSkinsFilesInOrderGreysTheMissingAndMarksThoseFromOutside) {
    TempFolder elsewhere;
    writeBytes(elsewhere.file(u"dawn.bmp"_s), "another dawn");
    picture(u"dawn.bmp"_s);
    picture(u"dusk.jpg"_s);
    picture(u"mail.bmp"_s);
    picture(u"bar.bmp"_s);
    picture(u"DefaultTool.bmp"_s);
    picture(u"defaultpage.BMP"_s);
    picture(u"poom.gif"_s);
    ASSERT_TRUE(skin.AddBackground(u"dusk.jpg"_s).ok());
    ASSERT_TRUE(skin.AddBackground(elsewhere.file(u"dawn.bmp"_s)).ok());
    ASSERT_TRUE(skin.AddBackground(u"dawn.bmp"_s).ok()); // the same name again: left out
    ASSERT_TRUE(skin.AddBackground(u"gone.bmp"_s).ok()); // missing, but listed
    skin.SetBackgroundAgenda(u"absent.bmp"_s);           // missing, listed too
    skin.SetBackgroundEmail(u"mail.bmp"_s);
    skin.SetImagesToolbar(u"bar.bmp"_s);
    skin.SetImagesSecondBar(u"DefaultTool.bmp"_s);  // the built-in strip's name
    skin.SetImagesPageSelect(u"defaultpage.BMP"_s); // likewise, in other letters
    skin.SetImagesPOOM(u"poom.gif"_s);
    frmZip& d = open();

    EXPECT_EQ(d.files(), QStringList({dir.file(u"dusk.jpg"_s), elsewhere.file(u"dawn.bmp"_s),
                                      dir.file(u"gone.bmp"_s), dir.file(u"absent.bmp"_s),
                                      dir.file(u"mail.bmp"_s), dir.file(u"bar.bmp"_s),
                                      dir.file(u"poom.gif"_s), dir.file(u"blue.gwy"_s)}));
    const QColor grey = d.palette().color(QPalette::Disabled, QPalette::Text);
    const QString fromOutside = u"This file comes from outside the skin's folder: "_s +
                                QFileInfo(elsewhere.file(u"dawn.bmp"_s)).canonicalFilePath();
    for (int i = 0; i < d.lstFiles->count(); ++i) {
        const QListWidgetItem* item = d.lstFiles->item(i);
        SCOPED_TRACE(item->text().toStdString());
        const bool missing =
            item->text().endsWith(u"gone.bmp"_s) || item->text().endsWith(u"absent.bmp"_s);
        const bool outside = item->text() == elsewhere.file(u"dawn.bmp"_s);
        EXPECT_EQ(item->toolTip(), missing   ? u"This file does not exist."_s
                                   : outside ? fromOutside
                                             : QString());
        EXPECT_EQ(item->foreground().color() == grey, missing);
        EXPECT_TRUE(item->flags() & Qt::ItemIsSelectable) << "a missing file can be removed";
    }
    EXPECT_TRUE(d.lstFiles->selectedItems().isEmpty());
}

// A picture whose link leads out of the skin's folder shows the file it is:
// packing it publishes that file.
TEST_F(ZipDialogTest, AFileALinkTakesFromOutsideTheFolderIsMarkedWithTheFileItIs) {
    TempFolder elsewhere;
    writeBytes(elsewhere.file(u"private.bmp"_s), "BM private");
    ASSERT_TRUE(QFile::link(elsewhere.file(u"private.bmp"_s), dir.file(u"bg.bmp"_s)));
    picture(u"dawn.bmp"_s);
    ASSERT_TRUE(skin.AddBackground(u"dawn.bmp"_s).ok());
    skin.SetBackgroundEmail(u"bg.bmp"_s);
    frmZip& d = open();

    ASSERT_EQ(d.files(), QStringList({dir.file(u"dawn.bmp"_s), dir.file(u"bg.bmp"_s),
                                      dir.file(u"blue.gwy"_s)}));
    const QListWidgetItem* linked = d.lstFiles->item(1);
    const QString tip = u"This file comes from outside the skin's folder: "_s +
                        QFileInfo(elsewhere.file(u"private.bmp"_s)).canonicalFilePath();
    EXPECT_EQ(linked->toolTip(), tip);
    EXPECT_EQ(linked->data(Qt::AccessibleDescriptionRole).toString(), tip);
    EXPECT_FALSE(linked->icon().isNull());
    for (const int i : {0, 2}) {
        const QListWidgetItem* inside = d.lstFiles->item(i);
        EXPECT_EQ(inside->toolTip(), QString()) << i;
        EXPECT_NE(inside->icon().cacheKey(), linked->icon().cacheKey()) << i;
    }
}

TEST_F(ZipDialogTest, AddTakesOneFileThroughTheOpenDialog) {
    TempFolder elsewhere;
    writeBytes(elsewhere.file(u"notes.txt"_s), "notes");
    writeBytes(elsewhere.file(u"BLUE.GWY"_s), "another skin of the same name");
    frmZip& d = open();

    dialogs.chooseFile(elsewhere.file(u"notes.txt"_s));
    click(d.cmdAdd);
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    const FileDialogRequest& r = dialogs.fileRequests[0];
    EXPECT_EQ(r.mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(r.title, u"Add File to Zip"_s);
    EXPECT_EQ(r.nameFilters,
              qtNameFilters(u"Image/Text Files (*.txt;*.jpg;*.gif;*.bmp)|*.txt;*.jpg;"
                            "*.gif;*.bmp|All Files (*.*)|*.*"_s));
    EXPECT_EQ(r.initDir, dir.path());
    EXPECT_TRUE(r.fileName.isEmpty());
    EXPECT_TRUE(r.defaultExt.isEmpty());
    EXPECT_TRUE(r.mustExist);
    EXPECT_TRUE(r.readOnlyBoxShown);
    EXPECT_EQ(d.files(), QStringList({dir.file(u"blue.gwy"_s), elsewhere.file(u"notes.txt"_s)}));

    // A second file of a listed name would meet the first in the archive.
    dialogs.chooseFile(elsewhere.file(u"BLUE.GWY"_s));
    click(d.cmdAdd);
    EXPECT_EQ(d.files().size(), 2);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].title, u"Add File to Zip"_s);
    EXPECT_TRUE(prompter.shown()[0].text.contains(dir.file(u"blue.gwy"_s)))
        << prompter.shown()[0].text;

    dialogs.cancel();
    click(d.cmdAdd);
    EXPECT_EQ(d.files().size(), 2);
    EXPECT_EQ(prompter.shown().size(), 1);
}

TEST_F(ZipDialogTest, RemoveTakesTheSelectedEntryThenSelectsTheFirst) {
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
        picture(QString::fromLatin1(name));
        ASSERT_TRUE(skin.AddBackground(QString::fromLatin1(name)).ok());
    }
    frmZip& d = open();
    ASSERT_EQ(d.files().size(), 4);

    click(d.cmdRemove); // nothing selected: nothing goes
    EXPECT_EQ(d.files().size(), 4);

    d.lstFiles->setCurrentRow(2);
    click(d.cmdRemove);
    EXPECT_EQ(d.files(),
              QStringList({dir.file(u"a.bmp"_s), dir.file(u"b.bmp"_s), dir.file(u"blue.gwy"_s)}));
    ASSERT_EQ(d.lstFiles->selectedItems().size(), 1);
    EXPECT_EQ(d.lstFiles->selectedItems()[0]->text(), dir.file(u"a.bmp"_s));

    for (int i = 0; i < 3; ++i)
        click(d.cmdRemove);
    EXPECT_EQ(d.lstFiles->count(), 0);
    EXPECT_TRUE(d.lstFiles->selectedItems().isEmpty());

    // An empty list still makes an archive: an empty one.
    click(d.cmdOK);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(readArchive(dir.file(u"blue.zip"_s)).empty());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text,
              u"The zip file %1 was written.  It holds no files."_s.arg(dir.file(u"blue.zip"_s)));
}

TEST_F(ZipDialogTest, TheDotsButtonChoosesWhereTheArchiveGoes) {
    frmZip& d = open();
    typeName(u"draft.zip"_s);
    dialogs.chooseFile(dir.file(u"final.zip"_s));
    click(d.cmdSaveAs);
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    const FileDialogRequest& r = dialogs.fileRequests[0];
    EXPECT_EQ(r.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(r.title, u"Create Zip File"_s);
    EXPECT_EQ(r.nameFilters, qtNameFilters(u"Zip Files (*.zip)|*.zip"_s));
    EXPECT_EQ(r.defaultExt, u"zip"_s);
    EXPECT_EQ(r.initDir, dir.path());
    EXPECT_EQ(r.fileName, u"draft.zip"_s);
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(d.txtFileName->text(), dir.file(u"final.zip"_s));

    dialogs.cancel();
    click(d.cmdSaveAs);
    EXPECT_EQ(d.txtFileName->text(), dir.file(u"final.zip"_s));
    EXPECT_FALSE(QFile::exists(dir.file(u"final.zip"_s))) << "nothing is written before OK";
}

TEST_F(ZipDialogTest, OkPacksEveryListedFileUnderItsBareName) {
    TempFolder elsewhere;
    picture(u"dusk.jpg"_s, "dusk's bytes");
    writeBytes(elsewhere.file(u"far.bmp"_s), "far's bytes");
    ASSERT_TRUE(skin.AddBackground(u"dusk.jpg"_s).ok());
    ASSERT_TRUE(skin.AddBackground(elsewhere.file(u"far.bmp"_s)).ok());
    frmZip& d = open();
    // A bare name goes into the skin's folder.
    typeName(u"pack.zip"_s);
    click(d.cmdOK);

    const QString archive = dir.file(u"pack.zip"_s);
    EXPECT_EQ(d.txtFileName->text(), archive);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto entries = readArchive(archive);
    ASSERT_EQ(entries.size(), 3u);
    const QStringList sources = {dir.file(u"dusk.jpg"_s), elsewhere.file(u"far.bmp"_s),
                                 dir.file(u"blue.gwy"_s)};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, StripPath(sources[qsizetype(i)]));
        EXPECT_EQ(entries[i].data, readBytes(sources[qsizetype(i)]));
    }
    QString output;
    EXPECT_EQ(unzipTest(archive, &output), 0) << output;
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].title, u"Create Zip File"_s);
    EXPECT_EQ(prompter.shown()[0].text,
              u"The zip file %1 was written.  It holds 3 files."_s.arg(archive));
}

TEST_F(ZipDialogTest, AFolderThatDoesNotExistIsToldAndNothingIsWritten) {
    for (const QString& typed :
         {u"/no/such/folder/pack.zip"_s, u"gone/pack.zip"_s, u"C:\\Skins\\pack.zip"_s}) {
        SCOPED_TRACE(typed.toStdString());
        prompter.clear();
        frmZip& d = open();
        const QStringList before = listing(dir.path());
        typeName(typed);
        click(d.cmdOK);

        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown()[0].title, u"No Directory"_s);
        EXPECT_EQ(prompter.shown()[0].text,
                  u"You have specified a directory that does not exist.  Please check this and "
                  "try again."_s);
        EXPECT_EQ(prompter.shown()[0].icon, PromptIcon::Information);
        EXPECT_TRUE(stillOpen());
        EXPECT_EQ(listing(dir.path()), before);
        EXPECT_EQ(d.txtFileName->selectedText(), d.txtFileName->text());
        EXPECT_EQ(d.focusWidget(), d.txtFileName);
    }
}

TEST_F(ZipDialogTest, AnOldArchiveIsReplacedOnlyWhenTheUserSaysSo) {
    const QString archive = dir.file(u"blue.zip"_s);
    const QByteArray old = "the old archive";
    writeBytes(archive, old);
    frmZip& d = open();

    prompter.queue(PromptAnswer::No);
    click(d.cmdOK);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].title, u"Overwrite Zip File?"_s);
    EXPECT_EQ(prompter.shown()[0].text,
              u"There is already a zip file by that name in this directory.  Would you like to "
              "overwrite this file?"_s);
    EXPECT_EQ(prompter.shown()[0].kind, ScriptedPrompter::Kind::YesNo);
    EXPECT_EQ(readBytes(archive), old);
    EXPECT_TRUE(stillOpen());

    prompter.queue(PromptAnswer::Yes);
    click(d.cmdOK);
    EXPECT_EQ(archivereading::entryNames(archive), QStringList({u"blue.gwy"_s}));
    EXPECT_EQ(listing(dir.path()), QStringList({u"blue.gwy"_s, u"blue.zip"_s}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(ZipDialogTest, MissingFilesAreAskedAboutBeforeAnythingIsWritten) {
    picture(u"dawn.bmp"_s);
    ASSERT_TRUE(skin.AddBackground(u"dawn.bmp"_s).ok());
    ASSERT_TRUE(skin.AddBackground(u"gone.bmp"_s).ok());
    ASSERT_TRUE(skin.AddBackground(u"lost.jpg"_s).ok());
    skin.SetBackgroundAgenda(u"absent.bmp"_s); // a view's own background counts as much
    frmZip& d = open();
    const QString archive = dir.file(u"blue.zip"_s);

    // No: back to the list, on the first missing file.
    prompter.queue(PromptAnswer::No);
    click(d.cmdOK);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].title, u"Missing Files"_s);
    EXPECT_EQ(prompter.shown()[0].text,
              u"These files are listed but do not exist:\n\n%1\n%2\n%3\n\nWould you like to "
              "leave them out of the zip file?  Choose No to go back to the list."_s.arg(
                  dir.file(u"gone.bmp"_s), dir.file(u"lost.jpg"_s), dir.file(u"absent.bmp"_s)));
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(d.lstFiles->currentItem()->text(), dir.file(u"gone.bmp"_s));

    // Yes: packed without them.
    prompter.queue(PromptAnswer::Yes);
    click(d.cmdOK);
    EXPECT_EQ(archivereading::entryNames(archive), QStringList({u"dawn.bmp"_s, u"blue.gwy"_s}));
    EXPECT_TRUE(prompter.shown().last().text.endsWith(u"It holds 2 files."_s));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(ZipDialogTest, AFailedWriteIsToldAndTheOldArchiveStaysWhole) {
    const QString archive = dir.file(u"blue.zip"_s);
    const QByteArray old = "the old archive";
    writeBytes(archive, old);
    picture(u"big.bmp"_s, noise(256 * 1024, 7));
    ASSERT_TRUE(skin.AddBackground(u"big.bmp"_s).ok());
    frmZip& d = open();
    const QStringList before = listing(dir.path());

    // Files may grow to 64 KiB only, as on a full disk.
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = was;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    prompter.queue(PromptAnswer::Yes);
    click(d.cmdOK);
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(prompter.shown().size(), 2);
    const ScriptedPrompter::Shown& told = prompter.shown()[1];
    EXPECT_EQ(told.title, u"Zip File Not Written"_s);
    EXPECT_EQ(told.icon, PromptIcon::Critical);
    // The writer's own reason, naming the archive.
    EXPECT_TRUE(told.text.contains(u"The zip file %1 could not be written: "_s.arg(archive)))
        << told.text;
    EXPECT_EQ(readBytes(archive), old);
    EXPECT_EQ(listing(dir.path()), before) << "no half-written archive is left";
    EXPECT_TRUE(stillOpen());

    // Another try, with room to write, succeeds.
    prompter.queue(PromptAnswer::Yes);
    click(d.cmdOK);
    EXPECT_EQ(archivereading::entryNames(archive), QStringList({u"big.bmp"_s, u"blue.gwy"_s}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(ZipDialogTest, ALargeArchiveShowsItsProgressAndCancelThereStopsIt) {
    // Large enough that the writing outlasts the window's answer to the bar,
    // also on a machine busy with other work.
    constexpr int kPictures = 6;
    for (int i = 0; i < kPictures; ++i) {
        const QString name = u"big%1.bmp"_s.arg(i);
        picture(name, noise(8 * 1024 * 1024, quint32(i + 1)));
        ASSERT_TRUE(skin.AddBackground(name).ok());
    }
    const QString archive = dir.file(u"blue.zip"_s);
    const QByteArray old = "the old archive";
    writeBytes(archive, old);
    frmZip& d = open();
    d.setProgressDelay(std::chrono::milliseconds(0));
    const QStringList before = listing(dir.path());

    // Cancel once the bar has moved.
    auto moving = [] {
        const auto* p = shownWindow<ZipProgressDialog>(u"frmZipProgress"_s);
        return p != nullptr && p->prgZip->value() > 0;
    };
    int seenAt = 0;
    WhenReady stop(moving, [&seenAt] {
        auto* p = shownWindow<ZipProgressDialog>(u"frmZipProgress"_s);
        seenAt = p->prgZip->value();
        QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
    });
    prompter.queue(PromptAnswer::Yes);
    click(d.cmdOK);
    ASSERT_TRUE(stop.ran());
    EXPECT_LT(seenAt, 1000);
    EXPECT_EQ(readBytes(archive), old);
    EXPECT_EQ(listing(dir.path()), before);
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(prompter.shown().size(), 1) << "stopping is not a failure to tell about";
    EXPECT_EQ(shownWindow<ZipProgressDialog>(u"frmZipProgress"_s), nullptr);

    // Left to run, the bar rises while the window goes on answering.
    QList<int> values;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&values] {
        if (const auto* p = shownWindow<ZipProgressDialog>(u"frmZipProgress"_s))
            values.append(p->prgZip->value());
    });
    watch.start(5);
    prompter.queue(PromptAnswer::Yes);
    click(d.cmdOK);
    watch.stop();
    ASSERT_GT(values.size(), 3) << "events are handled while the archive is written";
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.last(), values.first());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    QString output;
    EXPECT_EQ(unzipTest(archive, &output), 0) << output;
    EXPECT_EQ(readArchive(archive).size(), std::size_t(kPictures + 1));
}
