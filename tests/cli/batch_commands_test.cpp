// dump, render and pack with several skins: one run for all, a skin that
// fails told and the others done, and a progress line only for a person
// watching a long batch.
#include "cli_run.h"
#include "tide_skin.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <zip.h>

namespace {

using testsupport::TempFolder;

// Two skins in folders of their own, each with a picture, and one that
// cannot be read.
struct Skins {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // three paths below write their files into this folder.
    TempFolder dir;
    QString first = skinIn("one");
    QString second = skinIn("two");
    // The lambda is called at once, so the file is written and its path kept in a single
    // initialiser.
    QString broken = [this] {
        testsupport::writeBytes(dir.file("broken.gwy"), "not a skin");
        return dir.file("broken.gwy");
    }();

    // Folder and skin share a name, as in one/one.gwy. The tests below build on that name when
    // they expect one-tasks.png or one.zip.
    QString skinIn(const char* name) {
        const QString folder = dir.file(QString::fromLatin1(name) + "/");
        QDir().mkpath(folder);
        return copyOfTideTo(folder + QString::fromLatin1(name) + ".gwy");
    }
};

QStringList archiveNames(const QString& path) {
    QStringList names;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    // An archive that cannot be opened gives an empty list, so the caller's check for a name fails
    // without a crash.
    if (archive == nullptr)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names.append(QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0)));
    // The names were copied into Qt strings first, as libzip's own belong to the archive.
    // Discarding closes it without writing anything.
    zip_discard(archive);
    return names;
}

struct BatchTest : testing::Test {
    // A fixed locale keeps text that follows the default one from changing with the machine. It is
    // set for the whole process, so TearDown puts the system's back.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    Skins skins;
};

} // namespace

TEST_F(BatchTest, DumpOfSeveralSkinsHoldsEachUnderItsNameAndLeavesOutOneThatFails) {
    // The broken skin stands in the middle, so the second good one shows that the run goes on
    // after a failure.
    const CliRun run = runCliCaptured({"dump", skins.first, skins.broken, skins.second});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(skins.broken)) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonObject all = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    // QJsonObject gives its keys sorted, whatever their order in the text. That is why the order
    // of the skins is checked on the raw output further down.
    EXPECT_EQ(all.keys(), (QStringList{skins.first, skins.second}));
    EXPECT_EQ(all[skins.first].toObject(), dumpOf(skins.first));
    EXPECT_EQ(all[skins.second].toObject(), dumpOf(skins.second));
    // The skins stand in the order given.
    EXPECT_LT(run.out.indexOf(skins.first), run.out.indexOf(skins.second));

    const CliRun none = runCliCaptured({"dump", skins.broken, skins.broken + ".gone"});
    EXPECT_EQ(none.status, 1);
    // With no skin left to dump, the output is still a valid, empty JSON object.
    EXPECT_EQ(none.out, "{\n}\n");
}

TEST_F(BatchTest, RenderIntoAFolderWritesNameAndViewForEachSkin) {
    const QString out = skins.dir.file("pictures/");
    // The folder is made beforehand; the last check of UsageErrorsOfBatches shows that a render
    // into one that does not exist fails.
    QDir().mkpath(out);
    const CliRun one = runCliCaptured({"render", skins.first, skins.broken, skins.second, "--view",
                                       "tasks", "--out-dir", out, "--date", "2001-07-05"});
    EXPECT_EQ(one.status, 1);
    EXPECT_TRUE(one.err.contains(skins.broken)) << one.err.toStdString();
    // An exact list, so the broken skin must not leave a file behind either.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"one-tasks.png", "two-tasks.png"}));
    const CliRun single = runCliCaptured({"render", skins.first, "--view", "tasks", "--out",
                                          skins.dir.file("single.png"), "--date", "2001-07-05"});
    ASSERT_EQ(single.status, 0) << single.err.toStdString();
    // A skin rendered in a batch must give the same pixels as when it is rendered alone.
    EXPECT_EQ(QImage(out + "one-tasks.png"), QImage(skins.dir.file("single.png")));

    // The folder already holds one-tasks.png from the first run, so this one must not stop at a
    // picture that is there.
    const CliRun all =
        runCliCaptured({"render", skins.first, "--all-views", "--out-dir", out, "--borders"});
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    for (const char* view : {"agenda", "email", "tasks", "launcher", "myglance"})
        EXPECT_TRUE(QFileInfo::exists(out + "one-" + view + ".png")) << view;
}

TEST_F(BatchTest, TheSheetShowsEachViewAsItsOwnRenderWithItsName) {
    const QString sheetPath = skins.dir.file("sheet.png");
    const CliRun run = runCliCaptured(
        {"render", skins.first, "--all-views", "--out", sheetPath, "--date", "2001-07-05"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Comparing two QImages also compares their formats, so the sheet and the single renders are
    // brought to the same one.
    const QImage sheet = QImage(sheetPath).convertToFormat(QImage::Format_RGB32);
    // Across: a margin of 16, five views of 240, four gaps of 16 and a margin, 1296 in all. Down:
    // a margin, the view's 320, a gap of 8, a strip of 20 for the name and a margin, 380 in all.
    ASSERT_EQ(sheet.size(), QSize(16 + 5 * 240 + 4 * 16 + 16, 16 + 320 + 8 + 20 + 16));
    const char* views[] = {"agenda", "email", "tasks", "launcher", "myglance"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(views[i]);
        const QString single = skins.dir.file(QStringLiteral("view%1.png").arg(i));
        ASSERT_EQ(runCliCaptured({"render", skins.first, "--view", views[i], "--out", single,
                                  "--date", "2001-07-05"})
                      .status,
                  0);
        // Each view starts 256 pixels after the one before: 16, 272 and so on to 1040. The last
        // ends at 1280, which leaves the right margin of 16.
        const int left = 16 + i * (240 + 16);
        EXPECT_EQ(sheet.copy(left, 16, 240, 320),
                  QImage(single).convertToFormat(QImage::Format_RGB32));
        // The name is drawn in the strip under the picture.
        const QImage name = sheet.copy(left, 16 + 320 + 8, 240, 20);
        int ink = 0;
        // Counts the dark pixels, each comparison adding 0 or 1. A low limit shows that something
        // is written there without tying the test to the shapes of a font.
        for (int y = 0; y < name.height(); ++y)
            for (int x = 0; x < name.width(); ++x)
                ink += qGray(name.pixel(x, y)) < 128;
        EXPECT_GT(ink, 10);
    }
}

TEST_F(BatchTest, PackOfSeveralSkinsWritesAnArchiveForEachAndGoesOnPastAFailure) {
    const CliRun beside =
        runCliCaptured({"pack", skins.first, skins.broken, skins.second, "--skip-missing"});
    EXPECT_EQ(beside.status, 1);
    // Without --out-dir each archive goes beside its skin, under the skin's base name.
    const QString oneZip = QFileInfo(skins.first).absolutePath() + "/one.zip";
    const QString twoZip = QFileInfo(skins.second).absolutePath() + "/two.zip";
    EXPECT_TRUE(archiveNames(oneZip).contains("one.gwy"));
    EXPECT_TRUE(archiveNames(twoZip).contains("two.gwy"));
    // Each archive's path heads its own list, with the entries indented by two blanks.
    EXPECT_TRUE(beside.out.startsWith(oneZip + ":\n  ")) << beside.out.toStdString();
    EXPECT_TRUE(beside.out.contains("\n" + twoZip + ":\n  two.gwy\n")) << beside.out.toStdString();

    const QString out = skins.dir.file("archives/");
    QDir().mkpath(out);
    const CliRun into =
        runCliCaptured({"pack", skins.first, skins.second, "--out-dir", out, "--skip-missing"});
    EXPECT_EQ(into.status, 0) << into.err.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"one.zip", "two.zip"}));

    // Two skins of one name would write one archive twice: the second fails.
    const QString again = skins.dir.file("again/");
    QDir().mkpath(again);
    // Another folder but the same base name, so both skins would go to again/one.zip.
    const QString sameName = copyOfTideTo(skins.dir.file("one.gwy"));
    // --force does not help here: it must not let one run write over an archive it has just made.
    // The check after it shows that the first archive is still there and readable.
    const CliRun clash = runCliCaptured(
        {"pack", skins.first, sameName, "--out-dir", again, "--skip-missing", "--force"});
    EXPECT_EQ(clash.status, 1);
    EXPECT_TRUE(clash.err.contains("would be written again")) << clash.err.toStdString();
    EXPECT_TRUE(archiveNames(again + "one.zip").contains("one.gwy"));
}

TEST_F(BatchTest, UsageErrorsOfBatches) {
    const QString out = skins.dir.file("x.png");
    const QString folder = skins.dir.path();
    // Among the rows are outputs that exclude each other, one output file for two skins, and no
    // output at all. The first and last give one skin twice; the last spells its path another way,
    // by going up and back into the same folder, so comparing the arguments as text would not find
    // it.
    const std::vector<QStringList> cases{
        {"dump", skins.first, skins.first},
        {"render", skins.first, skins.second, "--view", "agenda", "--out", out},
        {"render", skins.first, "--view", "agenda", "--all-views", "--out", out},
        {"render", skins.first, "--view", "agenda", "--out", out, "--out-dir", folder},
        {"render", skins.first, "--all-views"},
        {"render", skins.first, "--view", "agenda", "--out-dir", ""},
        {"pack", skins.first, skins.second, "-o", skins.dir.file("x.zip")},
        {"pack", skins.first, "-o", skins.dir.file("x.zip"), "--out-dir", folder},
        {"pack", skins.first, QFileInfo(skins.first).absolutePath() + "/../one/one.gwy"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCliCaptured(args);
        // Status 2 means the command was called wrongly, while 1, as in the tests above, means
        // that some of the work failed.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains("usage: hueloom-cli " + args.front()))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The arguments are refused before any work begins, so no picture has been written.
    EXPECT_FALSE(QFileInfo::exists(out));
    // These arguments are well formed and only the folder is missing, so the status is 1 and not
    // 2.
    const CliRun missing = runCliCaptured(
        {"render", skins.first, "--view", "agenda", "--out-dir", skins.dir.file("none/")});
    EXPECT_EQ(missing.status, 1);
}

TEST_F(BatchTest, AProgressLineOnlyForATerminalAndGoneAtTheEnd) {
    const QStringList args{"dump", skins.first, skins.second, skins.broken};
    // With true the command behaves as if a person were watching its error output at a terminal;
    // with false, as if that output were piped.
    const CliRun watched = runCliCaptured(args, true);
    EXPECT_TRUE(watched.err.contains("hueloom-cli dump: 1 of 3 skins done"))
        << watched.err.toStdString();
    EXPECT_TRUE(watched.err.contains("2 of 3 skins done"));
    // Taken away before the failure is told, and at the end.
    const qsizetype failure = watched.err.indexOf("hueloom-cli: " + skins.broken);
    ASSERT_GE(failure, 0) << watched.err.toStdString();
    // The carriage return goes back to the start of the line and the escape sequence erases to its
    // end. They must come right before the message, or the two texts would run together.
    EXPECT_TRUE(watched.err.mid(0, failure).endsWith("\r\x1b[K"));
    EXPECT_FALSE(watched.err.endsWith("done"));

    const CliRun piped = runCliCaptured(args, false);
    EXPECT_EQ(piped.status, watched.status);
    // The progress goes to the error output, so the dump itself is the same whether or not someone
    // watches.
    EXPECT_EQ(piped.out, watched.out);
    EXPECT_FALSE(piped.err.contains("skins done"));
    EXPECT_FALSE(piped.err.contains('\r'));
    // One skin is no batch.
    EXPECT_FALSE(runCliCaptured({"dump", skins.first}, true).err.contains("skins done"));
}
