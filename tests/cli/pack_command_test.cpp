/*
 * Runs hueloom-cli pack in-process on a small skin in a temporary folder and reads the archive
 * back with libzip. The fixture's skin names a shared background that does not exist, so a test
 * either passes --skip-missing, takes that background out or expects a refusal. Status 1 stands
 * for a pack that was refused or failed and 2 for a wrong command line; in both cases the tests
 * also look for the archive, which must not be there. Two tests have the unzip program check the
 * archive as well, so it has to be installed.
 */
#include "cli_run.h"
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "support/picture_forms.h"
#include "support/test_support.h"
#include "support/unreadable_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <zip.h>

using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

CliRun pack(const QStringList& args) {
    return runCliCaptured(QStringList{QStringLiteral("pack")} + args);
}

// Gives the names in the order they are stored, which the tests compare as it stands. An archive
// that cannot be opened records a failure and gives an empty list, so a test should not take an
// empty result alone for an empty archive.
QStringList archiveNames(const QString& path) {
    QStringList names;
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return names;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names.append(QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0)));
    // Closes the archive without writing anything back, which is right for one that was opened to
    // be read.
    zip_discard(archive);
    return names;
}

// An archive or entry that cannot be opened gives empty bytes and records no failure, so the
// caller has to compare with content that is not empty.
QByteArray entryBytes(const QString& path, const QString& name) {
    QByteArray bytes;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (archive == nullptr)
        return bytes;
    if (zip_file_t* file = zip_fopen(archive, name.toUtf8().constData(), 0)) {
        char buffer[4096];
        // zip_fread gives 0 at the end and -1 on an error, and the loop stops at either. An entry
        // that fails halfway comes back short and the caller's comparison finds it.
        for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<qsizetype>(n));
        zip_fclose(file);
    }
    zip_discard(archive);
    return bytes;
}

// A skin in its own folder naming two pictures that exist (one in another
// letter case) and a shared background that does not.
class PackCommandTest : public ::testing::Test {
protected:
    // The folder and its pictures come first, because the skin is given that folder as its working
    // directory and is saved into it. Tests that need other pictures load the saved skin, change
    // it and save it again.
    void SetUp() override {
        folder = dir.file(QStringLiteral("blue/"));
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("back.bmp"), "BM back");
        writeBytes(folder + QStringLiteral("bar.bmp"), "BM bar");
        writeBytes(folder + QStringLiteral("unrelated.bmp"), "BM not part of the skin");
        // The second dot is there for the archive's default name, which keeps what stands before
        // the first dot: my.blue.gwy gives my.zip, not my.blue.zip.
        skinPath = folder + QStringLiteral("my.blue.gwy");

        CGlanceway skin;
        skin.SetWorkingDirectoryProvider([this] { return folder; });
        ApplyNewSkinValues(skin);
        // The file on disk is back.bmp. The tests expect the archive to use the disk's spelling,
        // while the skin inside keeps its own bytes.
        skin.SetBackgroundAgenda(QStringLiteral("Back.BMP"));
        skin.SetImagesToolbar(QStringLiteral("bar.bmp"));
        // A background can be added without its file being there; it is the pack that objects.
        EXPECT_TRUE(skin.AddBackground(QStringLiteral("gone.bmp")).ok());
        const Outcome saved = skin.SaveFile(skinPath);
        ASSERT_TRUE(saved.ok()) << saved.reason().toStdString();
        defaultArchive = folder + QStringLiteral("my.zip");
    }

    // A pack that failed with `message` alone and wrote nothing.
    void expectRefused(const CliRun& run, const QString& message) const {
        // The whole of stderr is compared, so a stray warning fails the check too. The last check
        // looks for the default archive, so a test that has packed before has to remove it first.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "hueloom-cli: " + message + "\n");
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(defaultArchive));
    }

    TempFolder dir;
    QString folder;
    QString skinPath;
    QString defaultArchive;
};

TEST_F(PackCommandTest, SkippingTheMissingFilePacksTheRestBesideTheSkin) {
    const CliRun run = pack({skinPath, QStringLiteral("--skip-missing")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    // Names in alphabetical order, printed one to a line in that same order. unrelated.bmp lies in
    // the folder but the skin does not name it, so it stays out.
    const QStringList expected{"back.bmp", "bar.bmp", "my.blue.gwy"};
    EXPECT_EQ(archiveNames(defaultArchive), expected);
    EXPECT_EQ(run.out, expected.join('\n') + '\n');
    EXPECT_TRUE(run.err.contains(QStringLiteral("warning")));
    EXPECT_TRUE(run.err.contains(folder + QStringLiteral("gone.bmp"))) << run.err.toStdString();
    EXPECT_EQ(entryBytes(defaultArchive, QStringLiteral("back.bmp")), QByteArray("BM back"));
    // The skin goes in byte for byte, still naming gone.bmp, which was left out.
    EXPECT_EQ(entryBytes(defaultArchive, QStringLiteral("my.blue.gwy")), readBytes(skinPath));

    QProcess unzip;
    // With -t unzip reads each entry and checks its sum without writing files. This is a second
    // opinion from a program that does not share the packer's code.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), defaultArchive});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAll().toStdString();
}

TEST_F(PackCommandTest, OutputNameAndForceReplaceAnExistingArchive) {
    const QString out = dir.file(QStringLiteral("out.zip"));
    writeBytes(out, "an old archive");
    // Options are given both before and after the skin, so their place on the command line does
    // not matter.
    const CliRun run = pack({QStringLiteral("-o"), out, QStringLiteral("--force"), skinPath,
                             QStringLiteral("--skip-missing")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(archiveNames(out).size(), 3);
    // With -o the archive goes to the named place alone and none is left beside the skin.
    EXPECT_FALSE(QFileInfo::exists(defaultArchive));
}

// Each refusal fails with status 1, says why, and writes nothing.
TEST_F(PackCommandTest, RefusalsWriteNothing) {
    const QString existing = dir.file(QStringLiteral("existing.zip"));
    writeBytes(existing, "keep me");
    struct Case {
        const char* name;
        QStringList args;
        QString says;
    };
    // The first command line appears twice because its message has to hold two things, the full
    // path of the picture and the option that would let the pack go on. The cases about the output
    // pass --skip-missing, or gone.bmp would stop them before the output mattered. --force does
    // not help against a folder.
    const Case cases[] = {
        {"missing file", {skinPath}, folder + "gone.bmp"},
        {"missing file", {skinPath}, "--skip-missing"},
        {"archive exists", {skinPath, "-o", existing, "--skip-missing"}, "already exists"},
        {"folder missing",
         {skinPath, "-o", dir.file("nowhere/x.zip"), "--skip-missing"},
         "the folder " + dir.file("nowhere") + " does not exist"},
        {"archive is a folder",
         {skinPath, "-o", folder, "--force", "--skip-missing"},
         "is a folder"},
        {"unreadable skin", {dir.file("absent.gwy")}, "absent.gwy"},
    };
    // The list of files is compared as a whole afterwards, so a temporary file left beside the
    // skin would be found as well as an archive.
    const QStringList before = QDir(folder).entryList(QDir::Files);
    for (const Case& c : cases) {
        const CliRun run = pack(c.args);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("hueloom-cli: "))) << c.name;
        EXPECT_TRUE(run.err.contains(c.says)) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
    EXPECT_EQ(readBytes(existing), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("nowhere"))));
}

// Every picture the skin names must be there and be a picture, a view's own
// background and a strip as much as a shared one; --skip-missing packs the
// rest and names each left out.
TEST_F(PackCommandTest, APictureMissingOrNoneFailsThePackUnlessSkipped) {
    // The fixture's pictures are no more than "BM" and a word, yet they pass as pictures. This
    // file has no such start and is refused although it exists.
    writeBytes(folder + QStringLiteral("notes.bmp"), "plain text, not a picture");
    CGlanceway skin;
    ASSERT_TRUE(skin.LoadFile(skinPath).ok());
    skin.SetBackgroundEmail(QStringLiteral("lost.bmp"));
    skin.SetImagesPOOM(QStringLiteral("poom.bmp"));
    skin.SetBackgroundTasks(QStringLiteral("notes.bmp"));
    ASSERT_TRUE(skin.SaveFile(skinPath).ok());
    // The four names stand in the order the message has to list them, which is not the order the
    // test sets them in: poom.bmp is set before notes.bmp and comes last.
    const QStringList problems{
        folder + "gone.bmp: it does not exist", folder + "lost.bmp: it does not exist",
        folder + "notes.bmp: it is not a picture", folder + "poom.bmp: it does not exist"};

    expectRefused(pack({skinPath}), "these pictures of the skin cannot be packed; "
                                    "--skip-missing leaves them out:\n  " +
                                        problems.join("\n  "));

    const CliRun skipped = pack({skinPath, QStringLiteral("--skip-missing")});
    ASSERT_EQ(skipped.status, 0) << skipped.err.toStdString();
    for (const QString& problem : problems)
        EXPECT_TRUE(skipped.err.contains("hueloom-cli: warning: leaving out " + problem + "\n"))
            << skipped.err.toStdString();
    EXPECT_EQ(archiveNames(defaultArchive), (QStringList{"back.bmp", "bar.bmp", "my.blue.gwy"}));

    // The checker finds the same pictures missing.
    const CliRun checked = runCliCaptured({QStringLiteral("check"), skinPath});
    // Three and not four: notes.bmp is there, so the checker does not count it as missing, whereas
    // pack refuses it for its content.
    EXPECT_EQ(checked.out.count(QStringLiteral("error[missing-picture]")), 3)
        << checked.out.toStdString();
    for (const char* name : {"gone.bmp", "lost.bmp", "poom.bmp"})
        EXPECT_TRUE(checked.out.contains(QStringLiteral("the picture \"%1\" is not in").arg(name)))
            << name << ": " << checked.out.toStdString();
}

// Files from outside the skin's folder are packed and named with the file
// each is, links followed; --inside-only refuses them.
TEST_F(PackCommandTest, FilesFromOutsideTheFolderAreNamedOrRefused) {
    TempFolder elsewhere;
    // The temporary folder may itself lie behind a link. The messages give the path with links
    // followed, so the expected one has to be resolved in the same way.
    const QString away = QFileInfo(elsewhere.path()).canonicalFilePath() + "/";
    writeBytes(away + QStringLiteral("private.bmp"), "BM private");
    writeBytes(away + QStringLiteral("far.bmp"), "BM far");
    writeBytes(dir.file(QStringLiteral("up.bmp")), "BM up");
    ASSERT_TRUE(QFile::link(away + QStringLiteral("private.bmp"), folder + "bg.bmp"));
    CGlanceway skin;
    ASSERT_TRUE(skin.LoadFile(skinPath).ok());
    // With the background that does not exist taken out, the pack can run without --skip-missing,
    // and stderr can be compared whole.
    EXPECT_TRUE(skin.RemoveBackground(QStringLiteral("gone.bmp")).ok());
    skin.SetBackgroundEmail(QStringLiteral("bg.bmp"));
    // The three ways out of the folder are a link inside it, a relative path that climbs, and an
    // absolute path. Each file is packed under its bare name, so ../up.bmp becomes up.bmp at the
    // top of the archive.
    skin.SetBackgroundTasks(QStringLiteral("../up.bmp"));
    skin.SetBackgroundLaunch(away + QStringLiteral("far.bmp"));
    ASSERT_TRUE(skin.SaveFile(skinPath).ok());
    const QString up = QFileInfo(dir.file(QStringLiteral("up.bmp"))).canonicalFilePath();
    const QStringList outside{away + "private.bmp (as bg.bmp)", up + " (as up.bmp)",
                              away + "far.bmp (as far.bmp)"};

    const CliRun packed = pack({skinPath});
    ASSERT_EQ(packed.status, 0) << packed.err.toStdString();
    EXPECT_EQ(packed.err, "hueloom-cli: warning: packing " + away +
                              "private.bmp, from outside the skin's folder, as bg.bmp\n"
                              "hueloom-cli: warning: packing " +
                              up +
                              ", from outside the skin's folder, as up.bmp\n"
                              "hueloom-cli: warning: packing " +
                              away + "far.bmp, from outside the skin's folder, as far.bmp\n");
    // The entry holds the bytes of the file the link leads to, not the link itself.
    EXPECT_EQ(entryBytes(defaultArchive, QStringLiteral("bg.bmp")), QByteArray("BM private"));
    // The next pack has to be seen to write nothing, which an archive left from this one would
    // hide.
    QFile::remove(defaultArchive);

    expectRefused(pack({skinPath, QStringLiteral("--inside-only")}),
                  "these files are outside the skin's folder; --inside-only refuses them:\n  " +
                      outside.join("\n  "));

    // A link inside the folder is no file from outside.
    skin.SetBackgroundEmail(QString());
    skin.SetBackgroundTasks(QString());
    skin.SetBackgroundLaunch(QString());
    // Here both the link and the file it leads to are in the skin's folder. The three pictures
    // from outside are taken out of the skin first, as any of them would still have it refused.
    ASSERT_TRUE(QFile::link(folder + "back.bmp", folder + "alias.bmp"));
    skin.SetBackgroundMyGlance(QStringLiteral("alias.bmp"));
    ASSERT_TRUE(skin.SaveFile(skinPath).ok());
    // Links are judged by where they lead, so this pack passes without even a warning.
    const CliRun inside = pack({skinPath, QStringLiteral("--inside-only")});
    EXPECT_EQ(inside.status, 0) << inside.err.toStdString();
    EXPECT_EQ(inside.err, "");
}

// A picture that exists but cannot be read is named; no archive is written.
TEST_F(PackCommandTest, APictureThatCannotBeReadIsNamed) {
    const QString picture = folder + QStringLiteral("back.bmp");
    // Kept in a named variable so that it lasts until the pack below has run; a temporary would be
    // gone at the end of this line.
    const testsupport::UnreadableFile unreadable(picture);
    if (!unreadable.active())
        GTEST_SKIP() << "no file can be made unreadable here";
    // --skip-missing is for gone.bmp and does not excuse a picture that exists and cannot be read:
    // the pack fails instead of leaving it out.
    const CliRun run = pack({skinPath, QStringLiteral("--skip-missing")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("hueloom-cli: ") + picture +
                                 QStringLiteral(" cannot be read")))
        << run.err.toStdString();
    // The message has to blame the picture, not the archive that was being written when the read
    // failed.
    EXPECT_FALSE(run.err.contains(defaultArchive)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(defaultArchive));
}

// A picture cut short is packed as it is, with a warning naming it; a whole
// one gives none.
TEST_F(PackCommandTest, APictureThatEndsEarlyIsPackedWithAWarning) {
    const QImage picture = testpictures::picture(22 * 10, 16);
    const QByteArray whole = testpictures::bmp(picture, {40, 8, testpictures::BmpForm::Rows::Rle});
    // Keeps the first six tenths of the bytes, so the start of the file is intact and the end is
    // lost. The file still passes as a picture and is not left out.
    const QByteArray cut = whole.left(whole.size() * 6 / 10);
    writeBytes(folder + QStringLiteral("back.bmp"), cut);
    // A whole GIF under a .bmp name. It gives no warning, so neither the other format nor the name
    // that does not fit it counts as a file cut short.
    writeBytes(folder + QStringLiteral("bar.bmp"), testpictures::gif(picture, {}));
    const CliRun run = pack({skinPath, QStringLiteral("--skip-missing")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("hueloom-cli: warning: ") + folder +
                                 QStringLiteral("back.bmp ends early: the file is cut short; it "
                                                "is packed as it is\n")))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("bar.bmp"))) << run.err.toStdString();
    // The bytes are compared with the cut file, as the packer must not repair or fill up what it
    // read.
    EXPECT_EQ(entryBytes(defaultArchive, QStringLiteral("back.bmp")), cut);
}

// What an interrupted pack left beside the archive goes, and pack says so.
TEST_F(PackCommandTest, ALeftoverOfAnInterruptedPackIsRemovedAndNamed) {
    // The name is the archive's own with a dot and six characters after it, here my.zip.a1B2c3,
    // and the content starts with the signature of a zip entry. Both are made to look like an
    // archive left half written.
    const QString leftover = defaultArchive + QStringLiteral(".a1B2c3");
    writeBytes(leftover, QByteArray("PK\3\4", 4) + QByteArray(200, 'x'));
    const CliRun run = pack({skinPath, QStringLiteral("--skip-missing")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("hueloom-cli: warning: removed ") + leftover))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    // The removal is a warning beside a pack that succeeds, and the archive still holds its three
    // entries.
    EXPECT_EQ(archiveNames(defaultArchive).size(), 3);
}

// The sample skin that ships with the editor names no missing picture, and
// every entry holds the file of its name.
TEST(PackExampleTest, TheSampleSkinPacksWhole) {
    const QString folder = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/");
    TempFolder out;
    const QString archive = out.file(QStringLiteral("aurora.zip"));
    // The archive goes to a temporary folder so that the source tree stays as it is. Without
    // --skip-missing a picture that was not there would fail the pack, and the empty stderr below
    // rules out any warning.
    const CliRun run = pack({folder + QStringLiteral("aurora.gwy"), QStringLiteral("-o"), archive});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    const QStringList names = archiveNames(archive);
    EXPECT_TRUE(names.contains(QStringLiteral("aurora.gwy")));
    // The skin by itself would make one entry, so more than one proves that pictures came along.
    EXPECT_GT(names.size(), 1);
    // Each entry's name is used as a path in the example's folder, so this also checks that the
    // pictures come from there and keep their names. An entry that could not be read would come
    // back empty and differ from its file.
    for (const QString& name : names)
        EXPECT_EQ(entryBytes(archive, name), readBytes(folder + name)) << name.toStdString();

    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAll().toStdString();
}

TEST_F(PackCommandTest, UsageErrors) {
    // In turn: no skin at all, an option without its value, an option pack does not know, and two
    // skins where one is wanted.
    const QStringList cases[] = {
        {},
        {skinPath, QStringLiteral("-o")},
        {skinPath, QStringLiteral("--zip-level")},
        {skinPath, skinPath},
    };
    for (const QStringList& args : cases) {
        const CliRun run = pack(args);
        // A wrong command line gives 2 and the usage line, unlike the refusals above, which give 1
        // for a command that was understood.
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: hueloom-cli pack SKIN")))
            << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(defaultArchive));
}

} // namespace
