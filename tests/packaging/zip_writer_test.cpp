/*
 * Packs files from a temporary folder with cZip, then checks the archive's names, bytes, modes and
 * times by reading it back. The common path is to name the archive, add file specs, call Zip() and
 * look at its Outcome. Failure tests first build an old archive, record its bytes and the folder's
 * listing, and expect both unchanged afterwards. Writers that must run out of room or die half way
 * run in a child process, because the limit and the signal that bring this about act on a whole
 * process.
 */
#include "archive_reading.h"
#include "packaging/archive_folder_lock.h"
#include "packaging/zip_writer.h"
#include "support/test_support.h"
#include "support/unreadable_file.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

using archivereading::entryNames;
using archivereading::listing;
using archivereading::noise;
using archivereading::readArchive;
using archivereading::unzipTest;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

// GoogleTest builds a new fixture for each test, so the files and archives of one test are not
// seen through the `dir` of another.
class ZipWriterTest : public ::testing::Test {
protected:
    // Writes `bytes` to `relative` inside the temporary folder, making its folders.
    QString make(const QString& relative, const QByteArray& bytes) {
        const QString path = dir.file(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
        return path;
    }

    // An archive that later writes must leave whole when they fail.
    QString makeOldArchive(const QString& relative) {
        // The source stays in the folder next to the archive, so a listing meant for comparison
        // must be taken after this call.
        const QString source = make(QStringLiteral("old/keep.txt"), "the old archive's entry");
        QDir().mkpath(QFileInfo(dir.file(relative)).absolutePath());
        cZip zip;
        zip.SetZipFile(dir.file(relative));
        zip.AddFileSpec(source);
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and so cannot
        // stand in a function that gives back a QString.
        EXPECT_TRUE(zip.Zip().ok());
        return dir.file(relative);
    }

    TempFolder dir;
};

TEST_F(ZipWriterTest, NewWriterStoresBareNamesOnly) {
    const cZip zip;
    EXPECT_FALSE(zip.StoreDirectories());
    EXPECT_FALSE(zip.StoreFolderNames());
    EXPECT_FALSE(zip.RecurseSubDirs());
    EXPECT_FALSE(zip.Encrypt() || zip.AllowAppend() || zip.ConvertCRLFToLF() ||
                 zip.ConvertLFToCRLF() || zip.UpdateOnlyIfNewer() || zip.FreshenFiles() ||
                 zip.IncludeSystemAndHiddenFiles() || zip.StoreVolumeLabel());
    EXPECT_EQ(zip.MessageLevel(), 0);
    EXPECT_EQ(zip.FileSpecCount(), 0);
    EXPECT_TRUE(zip.BasePath().isEmpty());
}

TEST_F(ZipWriterTest, FileSpecsAreNumberedFromOneAndCleared) {
    cZip zip;
    zip.AddFileSpec(QStringLiteral("/a/one.bmp"));
    zip.AddFileSpec(QStringLiteral("/b/two.txt"));
    EXPECT_EQ(zip.FileSpecCount(), 2);
    EXPECT_EQ(zip.FileSpec(1), QStringLiteral("/a/one.bmp"));
    EXPECT_EQ(zip.FileSpec(2), QStringLiteral("/b/two.txt"));
    // Numbers run from 1 to the count; the ones just outside, here 0 and 3 for two specs, give an
    // empty string instead of failing.
    EXPECT_TRUE(zip.FileSpec(0).isEmpty());
    EXPECT_TRUE(zip.FileSpec(3).isEmpty());
    zip.ClearFileSpecs();
    EXPECT_EQ(zip.FileSpecCount(), 0);
}

TEST_F(ZipWriterTest, MessageLevelTakesOnlyZeroToTwo) {
    cZip zip;
    // Starting from 2 rather than the default 0 shows that a refused value leaves the level as it
    // was: a reset to 0 or a clamp of -1 to 0 would fail the check below.
    zip.SetMessageLevel(2);
    zip.SetMessageLevel(3);
    zip.SetMessageLevel(-1);
    EXPECT_EQ(zip.MessageLevel(), 2);
}

TEST_F(ZipWriterTest, PacksFilesOfDifferentFoldersUnderBareNamesDeflated) {
    // The noise hardly shrinks while the run of 20000 equal bytes almost vanishes, so the 25000
    // bytes come to a little over 5000. That leaves ample room for the size check below, even with
    // the other two entries and the headers.
    const QByteArray one = noise(5000, 1) + QByteArray(20000, 'a');
    const QByteArray two = "two\r\nlines\r\n";
    cZip zip;
    zip.SetZipFile(dir.file(QStringLiteral("skin.zip")));
    zip.AddFileSpec(make(QStringLiteral("a/one.bmp"), one));
    zip.AddFileSpec(make(QStringLiteral("b/deeper/two.txt"), two));
    // A name outside ASCII must come back letter for letter, which tests the name's encoding on
    // the way in and out.
    zip.AddFileSpec(make(QStringLiteral("b/caf\u00e9.bmp"), "accented"));

    const Outcome outcome = zip.Zip();
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();

    const auto entries = readArchive(zip.ZipFile());
    // The entries are read by index below, so a wrong count has to end the test here. Their order
    // is that of the AddFileSpec calls.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, QStringLiteral("one.bmp"));
    EXPECT_EQ(entries[0].data, one);
    EXPECT_EQ(entries[1].name, QStringLiteral("two.txt"));
    EXPECT_EQ(entries[1].data, two); // line ends untouched
    EXPECT_EQ(entries[2].name, QStringLiteral("caf\u00e9.bmp"));
    for (const auto& entry : entries)
        EXPECT_EQ(entry.method, ZIP_CM_DEFLATE) << entry.name.toStdString();
    EXPECT_LT(QFileInfo(zip.ZipFile()).size(), one.size()); // deflate did its work

    QString output;
    EXPECT_EQ(unzipTest(zip.ZipFile(), &output), 0) << output.toStdString();
}

TEST_F(ZipWriterTest, PacksMoreFilesThanTheOldNamesRecordHeld) {
    // Each file holds its own number as text, so the last entry, f1099.txt with the bytes "1099",
    // shows that the count, the order and the pairing of name and data all held to the end.
    constexpr int kFiles = 1100;
    cZip zip;
    zip.SetZipFile(dir.file(QStringLiteral("many.zip")));
    for (int i = 0; i < kFiles; ++i)
        zip.AddFileSpec(make(QStringLiteral("in/f%1.txt").arg(i), QByteArray::number(i)));
    ASSERT_TRUE(zip.Zip().ok());

    const auto entries = readArchive(zip.ZipFile());
    ASSERT_EQ(entries.size(), static_cast<size_t>(kFiles));
    EXPECT_EQ(entries.back().name, QStringLiteral("f1099.txt"));
    EXPECT_EQ(entries.back().data, QByteArray("1099"));
    EXPECT_EQ(unzipTest(zip.ZipFile()), 0);
}

TEST_F(ZipWriterTest, ReplacesAnExistingArchiveAndLeavesNoTemporaryFile) {
    // The archive gets a folder of its own, apart from the sources, so that the listing of "out"
    // can be compared with a single name.
    const QString archive = makeOldArchive(QStringLiteral("out/skin.zip"));
    cZip zip;
    zip.SetZipFile(archive);
    zip.AddFileSpec(make(QStringLiteral("new.bmp"), "new"));
    ASSERT_TRUE(zip.Zip().ok());

    // The old entry keep.txt is gone: without AllowAppend a write replaces the contents and does
    // not add to them.
    EXPECT_EQ(entryNames(archive), QStringList{QStringLiteral("new.bmp")});
    EXPECT_EQ(listing(dir.file(QStringLiteral("out"))), QStringList{QStringLiteral("skin.zip")});
}

// The archive is written through a buffer of a megabyte, and the writer goes
// back to each entry's header once its data is written: archives of entries
// larger than the buffer, and of many small ones, come out whole, with the
// permissions of the archive they replace.
TEST_F(ZipWriterTest, ArchivesLargerThanTheWriteBufferComeOutWhole) {
    // The first entry is three times a megabyte and the third passes it by 17 bytes, so data
    // crosses the buffer's end both several times and only just. The small ones put many headers
    // inside one buffer.
    const QByteArray sizes[] = {noise(3 * 1024 * 1024, 7), QByteArray("tiny"),
                                noise(1024 * 1024 + 17, 8), noise(2000, 9)};
    const QString archive = makeOldArchive(QStringLiteral("big.zip"));
    // 0640 differs from the 0644 that a new file commonly gets, so the check further down can tell
    // a mode that was kept from a default one.
    ASSERT_EQ(::chmod(QFile::encodeName(archive).constData(), 0640), 0);
    cZip zip;
    zip.SetZipFile(archive);
    for (int i = 0; i < 300; ++i) {
        const QByteArray& bytes = sizes[i % 4];
        // Only the first four files have their full size. From then on the sizes are cut to 500
        // bytes: file 4 takes the first 500 bytes of the 3 MB noise, while file 5 is "tiny" again,
        // as left(500) of four bytes gives all four.
        zip.AddFileSpec(make(QStringLiteral("f%1.bin").arg(i), i < 4 ? bytes : bytes.left(500)));
    }
    ASSERT_TRUE(zip.Zip().ok());

    const auto entries = readArchive(archive);
    ASSERT_EQ(entries.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        const QByteArray& bytes = sizes[i % 4];
        EXPECT_EQ(entries[std::size_t(i)].data, i < 4 ? bytes : bytes.left(500)) << i;
    }
    EXPECT_EQ(unzipTest(archive), 0);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &st), 0);
    // The mask drops the file type bits: 0100640 & 07777 leaves 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Temporary files carry the archive's name as their beginning, so filtering on "big.zip" would
    // show one left behind as a second item.
    EXPECT_EQ(listing(dir.path()).filter(QStringLiteral("big.zip")), QStringList{"big.zip"});

    // A new archive gets the usual permissions, as any new file.
    const mode_t mask = ::umask(022);
    // The 300 file specs are still in the writer after the first Zip(), so changing the name alone
    // is enough to write them again.
    zip.SetZipFile(dir.file(QStringLiteral("new.zip")));
    // The result is kept in a variable because ASSERT_TRUE leaves the test on failure. The umask
    // belongs to the whole process and must be put back before that can happen, or later tests
    // would run with it.
    const bool written = zip.Zip().ok();
    ::umask(mask);
    ASSERT_TRUE(written);
    ASSERT_EQ(::stat(QFile::encodeName(dir.file(QStringLiteral("new.zip"))).constData(), &st), 0);
    // A new file asks for 0666, and the umask 022 takes away the write bits of group and others:
    // 0666 & ~022 is 0644.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// The zip library deletes the archive when asked to write one without entries.
TEST_F(ZipWriterTest, EmptyListReplacesAnArchiveWithAValidEmptyOne) {
    // An old archive with an entry in it is needed here: an empty result then proves that the file
    // was rewritten, and its existence that it was not just deleted.
    const QString archive = makeOldArchive(QStringLiteral("skin.zip"));
    cZip zip;
    zip.SetZipFile(archive);
    ASSERT_TRUE(zip.Zip().ok());

    ASSERT_TRUE(QFileInfo::exists(archive));
    EXPECT_TRUE(entryNames(archive).isEmpty());
    QString output;
    // The exit status is deliberately not compared, since unzip counts an empty archive as a
    // warning; its message is what shows that the file was recognised as a zip.
    unzipTest(archive, &output);
    EXPECT_TRUE(output.contains(QStringLiteral("zipfile is empty"))) << output.toStdString();
}

// An empty archive is written as every file is: it keeps the owner and mode
// of the archive it replaces.
TEST_F(ZipWriterTest, AnEmptyArchiveKeepsTheOwnerAndModeOfTheOneItReplaces) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const QString archive = makeOldArchive(QStringLiteral("skin.zip"));
    // The numbers need not belong to any account, as chown takes plain ids. They only have to
    // differ from root's, which a newly made file would get.
    ASSERT_EQ(::chown(QFile::encodeName(archive).constData(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(archive).constData(), 0640), 0);
    cZip zip;
    zip.SetZipFile(archive);
    ASSERT_TRUE(zip.Zip().ok());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(entryNames(archive).isEmpty());
}

// Every refusal is reported, writes nothing and leaves the old archive whole.
struct Refusal {
    // Also becomes the last part of the test's name through the naming function at the end of the
    // suite, so it must be unique among the cases and made of letters and digits.
    const char* name;
    // Sets the writer up inside the folder; the old archive is dir/skin.zip.
    std::function<void(cZip&, const QString& dir)> setUp;
    // Fragments the reason must hold; "%dir" stands for the folder.
    QStringList reasonHolds;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as a dump of the struct's bytes.
void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

// Joins the temporary folder and its helpers with a parameter, so that a TEST_P body can use
// make() and GetParam() alike.
class ZipRefusalTest : public ZipWriterTest, public ::testing::WithParamInterface<Refusal> {};

// Each case gets the same small tree: two files whose names differ only in case, in folders a and
// b, one more file in a, and an old archive. A case that needs another file or folder either names
// one that does not exist or has to be given it here.
TEST_P(ZipRefusalTest, ReportsAndKeepsTheOldArchive) {
    const QString archive = makeOldArchive(QStringLiteral("skin.zip"));
    make(QStringLiteral("a/back.bmp"), "a back");
    make(QStringLiteral("b/BACK.bmp"), "another back");
    make(QStringLiteral("a/other.bmp"), "other");
    const QByteArray oldBytes = readBytes(archive);
    // Taken once all the files are in place, so that a difference afterwards can only come from
    // the Zip() call.
    const QStringList before = listing(dir.path());

    cZip zip;
    zip.SetZipFile(archive);
    // Runs after SetZipFile, which lets a case put another archive name over the default one. The
    // old skin.zip is still compared then.
    GetParam().setUp(zip, dir.path());
    const Outcome outcome = zip.Zip();

    ASSERT_FALSE(outcome.ok());
    // The fragment is copied because replace() changes the string in place and the parameter is
    // const.
    for (QString fragment : GetParam().reasonHolds) {
        fragment.replace(QStringLiteral("%dir"), dir.path());
        EXPECT_TRUE(outcome.reason().contains(fragment))
            << outcome.reason().toStdString() << "\n lacks " << fragment.toStdString();
    }
    EXPECT_EQ(readBytes(archive), oldBytes);
    EXPECT_EQ(listing(dir.path()), before);
}

// The lambda at the end turns a case's name into its test name, for example
// Cases/ZipRefusalTest.ReportsAndKeepsTheOldArchive/NoArchiveName.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZipRefusalTest,
    ::testing::Values(Refusal{"MissingFilesAllNamed",
                              [](cZip& z, const QString& d) {
                                  // The folder's path ends in a slash, so names are joined to it
                                  // directly and "%dira/gone.bmp" stands for gone.bmp in folder a.
                                  // The file that exists comes first; both missing ones must then
                                  // be named, one to a line in list order, so the check may not
                                  // stop at the first.
                                  z.AddFileSpec(d + "a/back.bmp");
                                  z.AddFileSpec(d + "a/gone.bmp");
                                  z.AddFileSpec(d + "lost.gwy");
                              },
                              {"%dira/gone.bmp\n%dirlost.gwy", "nothing was written"}},
                      Refusal{"AFolderIsNotAFile",
                              [](cZip& z, const QString& d) { z.AddFileSpec(d + "a"); },
                              {"%dira is a folder"}},
                      Refusal{"ADeviceIsNotAFile",
                              [](cZip& z, const QString&) { z.AddFileSpec("/dev/zero"); },
                              {"/dev/zero cannot be added", "is a device, not an ordinary file"}},
                      Refusal{"SameBareNameInAnyCase",
                              [](cZip& z, const QString& d) {
                                  // Entries are stored without their folders, so these two files
                                  // of different folders would share one name once case is
                                  // ignored. The reason gives both full paths, as the bare name
                                  // could not tell them apart.
                                  z.AddFileSpec(d + "a/back.bmp");
                                  z.AddFileSpec(d + "b/BACK.bmp");
                              },
                              {"%dira/back.bmp and %dirb/BACK.bmp", "stored as BACK.bmp"}},
                      Refusal{"ArchiveFolderMissing",
                              [](cZip& z, const QString& d) {
                                  // Only the last folder is missing. The unchanged listing also
                                  // shows that the writer does not create it.
                                  z.SetZipFile(d + "nowhere/skin.zip");
                                  z.AddFileSpec(d + "a/back.bmp");
                              },
                              {"The folder %dirnowhere does not exist."}},
                      Refusal{"ArchiveIsAFolder",
                              [](cZip& z, const QString& d) {
                                  z.SetZipFile(d + "a");
                                  z.AddFileSpec(d + "a/back.bmp");
                              },
                              {"is a folder"}},
                      Refusal{"ArchiveWouldReplaceASource",
                              [](cZip& z, const QString& d) {
                                  // Writing would put the archive in the place of a file it is
                                  // meant to pack, so the clash has to be found before anything is
                                  // written.
                                  z.SetZipFile(d + "a/other.bmp");
                                  z.AddFileSpec(d + "a/back.bmp");
                                  z.AddFileSpec(d + "a/other.bmp");
                              },
                              {"cannot also be one of the files"}},
                      Refusal{"NoArchiveName",
                              [](cZip& z, const QString& d) {
                                  // A name of nothing but spaces counts as no name.
                                  z.SetZipFile(QStringLiteral("  "));
                                  z.AddFileSpec(d + "a/back.bmp");
                              },
                              {"No name was given"}},
                      Refusal{"EncryptionWithoutPassword",
                              [](cZip& z, const QString& d) {
                                  // No password is set, and the request is refused instead of
                                  // being met with an unencrypted archive.
                                  z.SetEncrypt(true);
                                  z.AddFileSpec(d + "a/back.bmp");
                              },
                              {"Encrypt"}},
                      Refusal{"FreshenWithoutAnArchive",
                              [](cZip& z, const QString& d) {
                                  // The name has to change for this case, because the default
                                  // skin.zip exists and could be freshened.
                                  z.SetZipFile(d + "fresh.zip");
                                  z.SetFreshenFiles(true);
                                  z.AddFileSpec(d + "a/back.bmp");
                              },
                              {"The zip file %dirfresh.zip does not exist."}},
                      Refusal{"LineEndConversion",
                              [](cZip& z, const QString& d) {
                                  // The option is refused by name, so a caller does not get an
                                  // archive whose line ends were silently left alone.
                                  z.SetConvertCRLFToLF(true);
                                  z.AddFileSpec(d + "a/back.bmp");
                              },
                              {"ConvertCRLFToLF"}},
                      Refusal{"FolderNameClimbsOutOfBasePath",
                              [](cZip& z, const QString& d) {
                                  // Seen from base path a, the file in b could only be stored with
                                  // a name that begins with "..", which would lead out of the
                                  // folder an archive is unpacked into.
                                  z.SetBasePath(d + "a");
                                  z.SetStoreFolderNames(true);
                                  z.AddFileSpec(d + "b/BACK.bmp");
                              },
                              {"lies outside %dira"}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A file that cannot be read is named, not the archive it was to go into.
TEST_F(ZipWriterTest, AFileThatCannotBeReadIsNamedAndNothingIsWritten) {
    const QString archive = makeOldArchive(QStringLiteral("skin.zip"));
    const QString other = make(QStringLiteral("a/other.bmp"), "other");
    const QString locked = make(QStringLiteral("a/locked.bmp"), "locked");
    const QByteArray oldBytes = readBytes(archive);
    const QStringList before = listing(dir.path());
    // Made after the old bytes and the listing are recorded, and a named object so that it lasts
    // to the end of the test; a temporary would be gone before Zip() runs.
    const testsupport::UnreadableFile unreadable(locked);
    if (!unreadable.active())
        GTEST_SKIP() << "no file can be made unreadable here";

    cZip zip;
    zip.SetZipFile(archive);
    // A readable file goes first, so the failure comes with one good entry already in the list and
    // must still leave nothing behind.
    zip.AddFileSpec(other);
    zip.AddFileSpec(locked);
    const Outcome outcome = zip.Zip();

    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.reason().startsWith(locked + QStringLiteral(" cannot be read")))
        << outcome.reason().toStdString();
    EXPECT_FALSE(outcome.reason().contains(archive)) << outcome.reason().toStdString();
    EXPECT_EQ(readBytes(archive), oldBytes);
    EXPECT_EQ(listing(dir.path()), before);
}

// Runs the child writer with a file-size limit; SIGXFSZ is either ignored, so
// that writes fail with EFBIG as on a full disk, or left to kill the child
// half way through writing.
struct ChildRun {
    // Tells a child ended by a signal (CrashExit) from one that reported an error and left by
    // itself (NormalExit).
    QProcess::ExitStatus status;
    // Means something only after a NormalExit; look at the status first.
    int exitCode;
    QString errors;
};

// The limit and the signal's handling hold for a whole process, so setting them here would strike
// the test runner itself. The first argument is the archive and the rest are the files to pack.
ChildRun packInChild(const QStringList& args, rlim_t sizeLimit, bool ignoreSignal) {
    QProcess child;
    child.setProgram(QStringLiteral(HUELOOM_PACK_CHILD));
    child.setArguments(args);
    // Runs in the child between fork and exec, so the test process keeps its own settings. Both
    // the limit and an ignored or default signal survive the exec and are in force when the
    // packing program starts.
    child.setChildProcessModifier([sizeLimit, ignoreSignal] {
        const rlimit limit{sizeLimit, sizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
    });
    child.start();
    // Waits a minute at most. Being an EXPECT, it notes a child that hangs and still lets the
    // function return a result.
    EXPECT_TRUE(child.waitForFinished(60000));
    return {child.exitStatus(), child.exitCode(),
            QString::fromLocal8Bit(child.readAllStandardError())};
}

class ZipDiskFullTest : public ZipWriterTest {
protected:
    // Runs in the test process, where no limit is set, so the old archive is whole before a child
    // is started.
    void SetUp() override {
        archive = makeOldArchive(QStringLiteral("skin.zip"));
        oldBytes = readBytes(archive);
        args = QStringList{archive};
        // Noise does not deflate, so the archive outgrows the limit.
        for (int i = 0; i < 4; ++i)
            args.append(make(QStringLiteral("in/pic%1.bmp").arg(i), noise(40000, i)));
    }
    // 65536 bytes: one picture of 40000 would fit, but four make about 160000, so the limit is met
    // before the archive is complete.
    static constexpr rlim_t kLimit = 64 * 1024;
    QString archive;
    QByteArray oldBytes;
    // The child's command line: args[0] is the archive, args[1] to args[4] are pic0.bmp to
    // pic3.bmp. Tests take args[1] when they need one small source.
    QStringList args;
};

TEST_F(ZipDiskFullTest, FailedWriteIsReportedAndKeepsTheOldArchive) {
    const QStringList before = listing(dir.path());
    // With the signal ignored, the write past the limit returns an error, and the child lives to
    // report it and tidy up.
    const ChildRun run = packInChild(args, kLimit, true);

    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(archive)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("File too large"))) << run.errors.toStdString();
    EXPECT_EQ(readBytes(archive), oldBytes);
    EXPECT_EQ(listing(dir.path()), before); // the temporary file went with the failure
}

TEST_F(ZipDiskFullTest, KilledWriterKeepsTheOldArchiveAndItsLeftoverGoesLater) {
    const QStringList before = listing(dir.path());
    // With the default handling the signal ends the child inside a write, so none of its own
    // cleaning up can run. The old archive survives only because the new one is written under
    // another name.
    const ChildRun run = packInChild(args, kLimit, false);
    ASSERT_EQ(run.status, QProcess::CrashExit);
    EXPECT_EQ(readBytes(archive), oldBytes);

    QStringList leftovers = listing(dir.path());
    // Taking away what was there before leaves just the files the child added. Removing one at a
    // time keeps any duplicate visible.
    for (const QString& path : before)
        leftovers.removeOne(path);
    ASSERT_EQ(leftovers.size(), 1) << leftovers.join(' ').toStdString();
    // The name of a temporary file is the archive's own name, a dot and more; this is the pattern
    // to keep if the naming changes.
    ASSERT_TRUE(leftovers[0].startsWith(QStringLiteral("skin.zip.")));

    // Once nobody has touched it for a while, the next write clears it away.
    QFile leftover(dir.file(leftovers[0]));
    // Qt sets a file's time through an open file, so it has to be opened although nothing is
    // written to it.
    ASSERT_TRUE(leftover.open(QIODevice::ReadWrite));
    ASSERT_TRUE(leftover.setFileTime(QDateTime::currentDateTime().addSecs(-600),
                                     QFileDevice::FileModificationTime));
    leftover.close();
    cZip zip;
    zip.SetZipFile(archive);
    zip.AddFileSpec(args[1]);
    ASSERT_TRUE(zip.Zip().ok());
    // The leftover is gone and skin.zip was replaced under its own name, so the listing is back to
    // what it was before the child ran.
    EXPECT_EQ(listing(dir.path()), before);
    EXPECT_EQ(entryNames(archive), QStringList{QStringLiteral("pic0.bmp")});
}

// Killed after any number of bytes, even one, a writer's leftover goes with
// the next write to the archive at once, since no writer is at work then, and
// the write says so.
TEST_F(ZipDiskFullTest, KilledWritersLeftoverOfAnySizeGoesWithTheNextWriteAndIsReported) {
    const QStringList before = listing(dir.path());
    // One byte and 64 KB are the two ends: a leftover too short to hold even a zip signature, and
    // one that is mostly real data. Each round ends with the folder as it began, so the same
    // listing serves for both.
    for (const rlim_t limit : {rlim_t{1}, kLimit}) {
        SCOPED_TRACE(limit);
        const ChildRun run = packInChild(args, limit, false);
        ASSERT_EQ(run.status, QProcess::CrashExit);
        QStringList leftovers = listing(dir.path());
        for (const QString& path : before)
            leftovers.removeOne(path);
        ASSERT_EQ(leftovers.size(), 1) << leftovers.join(' ').toStdString();
        const QString leftover = dir.file(leftovers[0]);
        // A write that crosses the limit is cut short at it, and the next one raises the signal,
        // so the file stops at exactly the limit.
        EXPECT_EQ(QFileInfo(leftover).size(), static_cast<qint64>(limit));

        cZip zip;
        zip.SetZipFile(archive);
        zip.AddFileSpec(args[1]);
        // The leftover's time is not changed here, so it is only moments old; that nobody holds
        // the folder's lock is enough for it to go.
        ASSERT_TRUE(zip.Zip().ok());
        EXPECT_EQ(zip.LeftoversRemoved(), QStringList{leftover});
        EXPECT_EQ(listing(dir.path()), before);
    }
}

// While another writer is at work in the folder, a new temporary file may be
// its own and stays; one unchanged for long is a leftover all the same.
TEST_F(ZipWriterTest, WhileAnotherWriterIsAtWorkOnlyOldLeftoversGo) {
    const QString archive = makeOldArchive(QStringLiteral("skin.zip"));
    // Starts with the signature of a zip entry's header, as an archive broken off in the middle
    // would.
    const QByteArray partial = QByteArray("PK\3\4", 4) + QByteArray(100, 'x');
    const QString fresh = make(QStringLiteral("skin.zip.New123"), partial);
    const QString old = make(QStringLiteral("skin.zip.Old123"), partial);
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadWrite));
    // Ten minutes back, so the two files differ in age alone and not in the form of their names or
    // in their bytes.
    ASSERT_TRUE(oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-600),
                                    QFileDevice::FileModificationTime));
    oldFile.close();

    cZip zip;
    zip.SetZipFile(archive);
    zip.AddFileSpec(make(QStringLiteral("a/back.bmp"), "back"));
    {
        // Plays the other writer by holding the folder's lock until the end of this block. Zip()
        // must still succeed beside it; the lock decides only which leftovers may go.
        const ArchiveFolderLock otherWriter(dir.path());
        ASSERT_TRUE(zip.Zip().ok());
        EXPECT_EQ(zip.LeftoversRemoved(), QStringList{old});
        EXPECT_TRUE(QFileInfo::exists(fresh));
    }
    // The lock is free again, so the new file can no longer belong to a writer at work and goes in
    // spite of its age.
    ASSERT_TRUE(zip.Zip().ok());
    // The list covers the latest Zip() alone: the old file removed by the first call is not in it,
    // although the writer is the same object.
    EXPECT_EQ(zip.LeftoversRemoved(), QStringList{fresh});
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

} // namespace

// Entries keep each file's mode, its time (to the two seconds a zip entry
// holds) and its bytes, whether the file is deflated beside the writing or,
// being very large, streamed through the zip library; an empty file too.
TEST_F(ZipWriterTest, EntriesKeepTheirFilesModeTimeAndBytesWhateverTheirSize) {
    struct File {
        const char* name;
        QByteArray bytes;
        mode_t mode;
    };
    // The sizes run from nothing to 17 MB and 1000 bytes, and the modes all differ, so an entry
    // given another file's mode would be noticed. The order matters, as entry i is compared with
    // files[i].
    const File files[] = {
        {"small.bmp", noise(3000, 3), 0640},
        {"empty.txt", QByteArray(), 0600},
        {"read-only.gif", noise(100, 4), 0444},
        {"huge.bmp", QByteArray(17 * 1024 * 1024, 'h') + noise(1000, 5), 0644},
    };
    cZip zip;
    zip.SetZipFile(dir.file(QStringLiteral("kept.zip")));
    // Three days back, so that the time of packing cannot pass for the file's own.
    const QDateTime when = QDateTime::currentDateTime().addDays(-3);
    for (const File& f : files) {
        const QString path = make(QString::fromLatin1(f.name), f.bytes);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), f.mode), 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(when, QFileDevice::FileModificationTime));
        zip.AddFileSpec(path);
    }
    ASSERT_TRUE(zip.Zip().ok());

    const auto entries = readArchive(zip.ZipFile());
    ASSERT_EQ(entries.size(), std::size(files));
    // Opened a second time through libzip for the attributes and times, which are asked for by
    // entry index.
    zip_t* archive = zip_open(QFile::encodeName(zip.ZipFile()).constData(), ZIP_RDONLY, nullptr);
    ASSERT_NE(archive, nullptr);
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i].name);
        EXPECT_EQ(entries[i].data, files[i].bytes);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        ASSERT_EQ(zip_file_get_external_attributes(archive, i, 0, &system, &attributes), 0);
        EXPECT_EQ(system, ZIP_OPSYS_UNIX);
        // For an entry made on Unix the upper 16 bits of the attributes hold the file's mode with
        // its type, so small.bmp gives 0100640: S_IFREG together with 0640.
        EXPECT_EQ(attributes >> 16, S_IFREG | files[i].mode);
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(archive, i, 0, &stat), 0);
        EXPECT_LE(std::abs(static_cast<qint64>(stat.mtime) - when.toSecsSinceEpoch()), 2);
    }
    // Closes the archive without writing, which fits one that was only read.
    zip_discard(archive);
    EXPECT_EQ(unzipTest(zip.ZipFile()), 0);
}
