/*
 * Packs small real files with the writer's options switched on one by one or together, then reads
 * the archive back to see which entries it holds, under which names, in which order and with which
 * contents. Options and file specs stay on a writer between runs, so several tests change one
 * setting and call Zip again. Expected failures are checked twice, by the reason given and by what
 * is left on disk. The update and freshen tests also depend on file times, which they set
 * themselves.
 */
#include "archive_reading.h"
#include "packaging/zip_writer.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using archivereading::entryNames;
using archivereading::readArchive;
using archivereading::unzipTest;
using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

// Makes a skin file and two pictures, one folder and two folders deep, anew for each test. The
// contents are short and different, so an entry's data tells which file it came from.
class ZipOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(dir.file(QStringLiteral("art/small")));
        writeBytes(dir.file(QStringLiteral("skin.gwy")), "[Name]\n");
        writeBytes(dir.file(QStringLiteral("art/back.bmp")), "back");
        writeBytes(dir.file(QStringLiteral("art/small/icon.bmp")), "icon");
    }
    TempFolder dir;
};

// Relative file specs and the archive are found in BasePath, yet the process's
// current folder, which the whole program shares, stays where it was.
TEST_F(ZipOptionsTest, FolderNamesAreKeptRelativeToBasePath) {
    const QString currentBefore = QDir::currentPath();
    cZip zip;
    zip.SetBasePath(dir.path());
    zip.SetZipFile(QStringLiteral("skin.zip"));
    zip.SetStoreFolderNames(true);
    zip.AddFileSpec(QStringLiteral("art/small/icon.bmp"));
    // An absolute path below BasePath is stored relative to it as well, as art/back.bmp.
    zip.AddFileSpec(dir.file(QStringLiteral("art/back.bmp")));
    zip.AddFileSpec(QStringLiteral("skin.gwy"));
    const Outcome outcome = zip.Zip();
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();

    EXPECT_EQ(QDir::currentPath(), currentBefore);
    const QString archive = dir.file(QStringLiteral("skin.zip"));
    EXPECT_EQ(entryNames(archive), (QStringList{"art/small/icon.bmp", "art/back.bmp", "skin.gwy"}));

    zip.SetStoreDirectories(true);
    // Without append the second run writes the archive anew, so the three earlier entries are not
    // doubled. Folder entries come before the first file that needs them and only once: back.bmp
    // adds no second art/.
    ASSERT_TRUE(zip.Zip().ok());
    EXPECT_EQ(entryNames(archive), (QStringList{"art/", "art/small/", "art/small/icon.bmp",
                                                "art/back.bmp", "skin.gwy"}));
    EXPECT_EQ(unzipTest(archive), 0);
}

// Folder entries belong to kept folder names; bare names have no folders.
TEST_F(ZipOptionsTest, StoreDirectoriesAloneAddsNoFolderEntries) {
    cZip zip;
    zip.SetZipFile(dir.file(QStringLiteral("skin.zip")));
    zip.SetStoreDirectories(true);
    zip.AddFileSpec(dir.file(QStringLiteral("art/small/icon.bmp")));
    ASSERT_TRUE(zip.Zip().ok());
    EXPECT_EQ(entryNames(zip.ZipFile()), QStringList{"icon.bmp"});
}

// Names are compared as stored, without folders here, so BACK.bmp from the top folder replaces the
// back.bmp that came from art. Having the two files in different folders also keeps them apart on
// a file system that ignores case.
TEST_F(ZipOptionsTest, AppendKeepsEntriesAndReplacesThoseOfTheSameNameInAnyCase) {
    cZip first;
    first.SetZipFile(dir.file(QStringLiteral("skin.zip")));
    first.AddFileSpec(dir.file(QStringLiteral("skin.gwy")));
    first.AddFileSpec(dir.file(QStringLiteral("art/back.bmp")));
    ASSERT_TRUE(first.Zip().ok());

    // The same name in other letters is the same file to the device.
    writeBytes(dir.file(QStringLiteral("BACK.bmp")), "a newer back");
    cZip more;
    more.SetZipFile(first.ZipFile());
    more.SetAllowAppend(true);
    more.AddFileSpec(dir.file(QStringLiteral("BACK.bmp")));
    more.AddFileSpec(dir.file(QStringLiteral("art/small/icon.bmp")));
    const Outcome outcome = more.Zip();
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();

    const auto entries = readArchive(first.ZipFile());
    // Two old entries and two new files make three, since one replaces another. The new one keeps
    // its own spelling and comes after the entry that was kept.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, QStringLiteral("skin.gwy"));
    EXPECT_EQ(entries[1].name, QStringLiteral("BACK.bmp"));
    EXPECT_EQ(entries[1].data, QByteArray("a newer back"));
    EXPECT_EQ(entries[2].name, QStringLiteral("icon.bmp"));
}

// Append has to read what is there first, so a file that cannot be read as an archive stops the
// run instead of being overwritten.
TEST_F(ZipOptionsTest, AppendToAFileThatIsNoArchiveFailsAndKeepsIt) {
    const QString notZip = dir.file(QStringLiteral("notes.zip"));
    writeBytes(notZip, "just some notes");
    cZip zip;
    zip.SetZipFile(notZip);
    zip.SetAllowAppend(true);
    zip.AddFileSpec(dir.file(QStringLiteral("skin.gwy")));
    const Outcome outcome = zip.Zip();
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.reason().contains(QStringLiteral("Not a zip archive")))
        << outcome.reason().toStdString();
    EXPECT_EQ(testsupport::readBytes(notZip), QByteArray("just some notes"));
}

// A hidden file and a visible file in a hidden folder are both added, because either can be missed
// separately: thumb.bmp counts as hidden only through .cache.
TEST_F(ZipOptionsTest, RecursionPacksTheFilesBelowAFolderAndHiddenOnesOnRequest) {
    writeBytes(dir.file(QStringLiteral("art/.hidden.bmp")), "hidden");
    QDir().mkpath(dir.file(QStringLiteral("art/.cache")));
    writeBytes(dir.file(QStringLiteral("art/.cache/thumb.bmp")), "thumb");
    cZip zip;
    zip.SetBasePath(dir.path());
    zip.SetZipFile(QStringLiteral("skin.zip"));
    zip.AddFileSpec(QStringLiteral("art"));
    const QString archive = dir.file(QStringLiteral("skin.zip"));

    // A folder given without recursion fails the whole run rather than being skipped, and no
    // archive is made.
    const Outcome unasked = zip.Zip();
    ASSERT_FALSE(unasked.ok());
    EXPECT_TRUE(unasked.reason().contains(QStringLiteral("is a folder")));
    EXPECT_FALSE(QFileInfo::exists(archive));

    zip.SetRecurseSubDirs(true);
    ASSERT_TRUE(zip.Zip().ok());
    // Neither .hidden.bmp nor thumb.bmp is here, and without folder names the files from both
    // levels are stored side by side.
    EXPECT_EQ(entryNames(archive), (QStringList{"back.bmp", "icon.bmp"}));

    zip.SetStoreFolderNames(true);
    zip.SetIncludeSystemAndHiddenFiles(true);
    ASSERT_TRUE(zip.Zip().ok());
    // Names within a folder come sorted, those with a leading dot first. No folder entries appear,
    // since StoreDirectories is off.
    EXPECT_EQ(entryNames(archive), (QStringList{"art/.cache/thumb.bmp", "art/.hidden.bmp",
                                                "art/back.bmp", "art/small/icon.bmp"}));
}

// Call this after the last write to the file, because writing sets the time again. ReadWrite opens
// the file without emptying it. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// The archive holds back.bmp and skin.gwy; back.bmp then changes on disk, and
// icon.bmp is new.
class ZipUpdateTest : public ZipOptionsTest {
protected:
    // The base SetUp must run first, as it writes the files dated here. An hour's distance is far
    // more than the two seconds to which zip's basic time field is rounded, so the rewritten
    // back.bmp is clearly newer than its entry.
    void SetUp() override {
        ZipOptionsTest::SetUp();
        const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
        setModified(dir.file(QStringLiteral("art/back.bmp")), earlier);
        setModified(dir.file(QStringLiteral("skin.gwy")), earlier);
        cZip first;
        first.SetZipFile(archive);
        first.AddFileSpec(dir.file(QStringLiteral("art/back.bmp")));
        first.AddFileSpec(dir.file(QStringLiteral("skin.gwy")));
        ASSERT_TRUE(first.Zip().ok());

        writeBytes(dir.file(QStringLiteral("art/back.bmp")), "a newer back");
        writeBytes(dir.file(QStringLiteral("skin.gwy")), "changed, but dated as before");
        // Puts the old time back after the write, so contents and time disagree and a test can
        // tell which of them the writer goes by.
        setModified(dir.file(QStringLiteral("skin.gwy")), earlier);
        zip.SetZipFile(archive);
        for (const char* path : {"art/back.bmp", "skin.gwy", "art/small/icon.bmp"})
            zip.AddFileSpec(dir.file(QString::fromLatin1(path)));
    }

    // The text for a missing entry differs from all contents used here, so absence cannot be
    // mistaken for an empty entry.
    QByteArray stored(const QString& name) const {
        for (const auto& entry : readArchive(archive)) {
            if (entry.name == name)
                return entry.data;
        }
        return "(absent)";
    }

    QString archive = dir.file(QStringLiteral("skin.zip"));
    // Has its archive and files but no mode yet; each test chooses update or freshen before
    // calling Zip.
    cZip zip;
};

TEST_F(ZipUpdateTest, UpdateAddsNewFilesAndReplacesOnlyNewerOnes) {
    zip.SetUpdateOnlyIfNewer(true);
    const Outcome outcome = zip.Zip();
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();
    EXPECT_EQ(stored("back.bmp"), QByteArray("a newer back"));
    // The file on disk has other contents but the same time as its entry, so the old text stays:
    // the time decides.
    EXPECT_EQ(stored("skin.gwy"), QByteArray("[Name]\n"));
    EXPECT_EQ(stored("icon.bmp"), QByteArray("icon"));
}

TEST_F(ZipUpdateTest, FreshenReplacesOnlyNewerEntriesAndAddsNone) {
    zip.SetFreshenFiles(true);
    ASSERT_TRUE(zip.Zip().ok());
    EXPECT_EQ(stored("back.bmp"), QByteArray("a newer back"));
    EXPECT_EQ(stored("skin.gwy"), QByteArray("[Name]\n"));
    EXPECT_EQ(stored("icon.bmp"), QByteArray("(absent)"));
    EXPECT_EQ(unzipTest(archive), 0);

    // With no archive there is nothing to freshen, so the same writer now fails and must not
    // create one.
    QFile::remove(archive);
    const Outcome nothing = zip.Zip();
    EXPECT_FALSE(nothing.ok());
    EXPECT_TRUE(nothing.reason().contains(QStringLiteral("does not exist")));
    EXPECT_FALSE(QFileInfo::exists(archive));
}

// Freshening only replaces entries that are there, so with folder names kept
// the folders of the files it takes get no entries either.
TEST_F(ZipOptionsTest, FreshenWithFolderEntriesAddsNoFolders) {
    const QString archive = dir.file(QStringLiteral("skin.zip"));
    // Dated back before the first run, so that the rewrite below is newer than the stored entry.
    setModified(dir.file(QStringLiteral("art/back.bmp")),
                QDateTime::currentDateTime().addSecs(-3600));
    cZip first;
    first.SetBasePath(dir.path());
    first.SetZipFile(archive);
    first.SetStoreFolderNames(true);
    first.AddFileSpec(QStringLiteral("art/back.bmp"));
    first.AddFileSpec(QStringLiteral("skin.gwy"));
    ASSERT_TRUE(first.Zip().ok());
    writeBytes(dir.file(QStringLiteral("art/back.bmp")), "a newer back");

    cZip fresh;
    fresh.SetBasePath(dir.path());
    fresh.SetZipFile(archive);
    fresh.SetStoreFolderNames(true);
    fresh.SetStoreDirectories(true);
    fresh.SetFreshenFiles(true);
    fresh.AddFileSpec(QStringLiteral("art/back.bmp"));
    fresh.AddFileSpec(QStringLiteral("art/small/icon.bmp"));
    const Outcome outcome = fresh.Zip();
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();

    // A replaced entry goes to the end.
    const auto entries = readArchive(archive);
    // Neither icon.bmp nor a folder entry such as art/ was added, although StoreDirectories is on.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, QStringLiteral("skin.gwy"));
    EXPECT_EQ(entries[1].name, QStringLiteral("art/back.bmp"));
    EXPECT_EQ(entries[1].data, QByteArray("a newer back"));
}

TEST_F(ZipOptionsTest, DeleteRemovesTheNamedEntriesAndLastOneLeavesAnEmptyArchive) {
    cZip zip;
    zip.SetZipFile(dir.file(QStringLiteral("skin.zip")));
    zip.AddFileSpec(dir.file(QStringLiteral("skin.gwy")));
    zip.AddFileSpec(dir.file(QStringLiteral("art/back.bmp")));
    ASSERT_TRUE(zip.Zip().ok());

    cZip remover;
    remover.SetZipFile(zip.ZipFile());
    // The file need not exist, since Delete matches back.bmp against the entries and not against
    // the disk.
    remover.AddFileSpec(QStringLiteral("/anywhere/back.bmp")); // only its entry name counts
    ASSERT_TRUE(remover.Delete().ok());
    EXPECT_EQ(entryNames(zip.ZipFile()), QStringList{"skin.gwy"});

    // The entry is gone by now, and a run that matches nothing is a failure, not a silent success.
    const Outcome again = remover.Delete();
    EXPECT_FALSE(again.ok());
    EXPECT_TRUE(again.reason().contains(QStringLiteral("None of the listed files")));

    remover.ClearFileSpecs();
    remover.AddFileSpec(QStringLiteral("skin.gwy"));
    ASSERT_TRUE(remover.Delete().ok());
    // Checked before the names are read, because entryNames also gives an empty list for a file it
    // cannot open.
    ASSERT_TRUE(QFileInfo::exists(zip.ZipFile()));
    EXPECT_TRUE(entryNames(zip.ZipFile()).isEmpty());
}

} // namespace
