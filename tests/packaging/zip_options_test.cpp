#include "archive_reading.h"
#include "packaging/zip_writer.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

using archivereading::entryNames;
using archivereading::readArchive;
using archivereading::unzipTest;
using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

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

// Relative specs and the archive are found in BasePath, yet the process's
// current folder, which the whole program shares, stays where it was.
TEST_F(ZipOptionsTest, FolderNamesAreKeptRelativeToBasePath) {
    const QString currentBefore = QDir::currentPath();
    cZip zip;
    zip.SetBasePath(dir.path());
    zip.SetZipFile(QStringLiteral("skin.zip"));
    zip.SetStoreFolderNames(true);
    zip.AddFileSpec(QStringLiteral("art/small/icon.bmp"));
    zip.AddFileSpec(dir.file(QStringLiteral("art/back.bmp")));
    zip.AddFileSpec(QStringLiteral("skin.gwy"));
    const Outcome outcome = zip.Zip();
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();

    EXPECT_EQ(QDir::currentPath(), currentBefore);
    const QString archive = dir.file(QStringLiteral("skin.zip"));
    EXPECT_EQ(entryNames(archive), (QStringList{"art/small/icon.bmp", "art/back.bmp", "skin.gwy"}));

    zip.SetStoreDirectories(true);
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

TEST_F(ZipOptionsTest, AppendKeepsEntriesAndReplacesThoseOfTheSameName) {
    cZip first;
    first.SetZipFile(dir.file(QStringLiteral("skin.zip")));
    first.AddFileSpec(dir.file(QStringLiteral("skin.gwy")));
    first.AddFileSpec(dir.file(QStringLiteral("art/back.bmp")));
    ASSERT_TRUE(first.Zip().ok());

    writeBytes(dir.file(QStringLiteral("back.bmp")), "a newer back");
    cZip more;
    more.SetZipFile(first.ZipFile());
    more.SetAllowAppend(true);
    more.AddFileSpec(dir.file(QStringLiteral("back.bmp")));
    more.AddFileSpec(dir.file(QStringLiteral("art/small/icon.bmp")));
    const Outcome outcome = more.Zip();
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();

    const auto entries = readArchive(first.ZipFile());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, QStringLiteral("skin.gwy"));
    EXPECT_EQ(entries[1].name, QStringLiteral("back.bmp"));
    EXPECT_EQ(entries[1].data, QByteArray("a newer back"));
    EXPECT_EQ(entries[2].name, QStringLiteral("icon.bmp"));
}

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

TEST_F(ZipOptionsTest, DeleteRemovesTheNamedEntriesAndLastOneLeavesAnEmptyArchive) {
    cZip zip;
    zip.SetZipFile(dir.file(QStringLiteral("skin.zip")));
    zip.AddFileSpec(dir.file(QStringLiteral("skin.gwy")));
    zip.AddFileSpec(dir.file(QStringLiteral("art/back.bmp")));
    ASSERT_TRUE(zip.Zip().ok());

    cZip remover;
    remover.SetZipFile(zip.ZipFile());
    remover.AddFileSpec(QStringLiteral("/anywhere/back.bmp")); // only its entry name counts
    ASSERT_TRUE(remover.Delete().ok());
    EXPECT_EQ(entryNames(zip.ZipFile()), QStringList{"skin.gwy"});

    const Outcome again = remover.Delete();
    EXPECT_FALSE(again.ok());
    EXPECT_TRUE(again.reason().contains(QStringLiteral("None of the listed files")));

    remover.ClearFileSpecs();
    remover.AddFileSpec(QStringLiteral("skin.gwy"));
    ASSERT_TRUE(remover.Delete().ok());
    ASSERT_TRUE(QFileInfo::exists(zip.ZipFile()));
    EXPECT_TRUE(entryNames(zip.ZipFile()).isEmpty());
}

} // namespace
