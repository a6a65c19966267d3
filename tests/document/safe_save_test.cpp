/*
 * Checks that a save either puts a whole new file in place or leaves the old one byte for byte,
 * and that it carries over or reports the owner, group, mode and hard links. Saves that need a
 * lasting limit, another user or a sudden death run in the program HUELOOM_SAVE_CHILD names; the
 * tests judge them by exit code, stderr and what is left in a temporary folder. The other saves
 * run in the test process, where a scoped limit stands in for a full disk. Most tests first write
 * a small skin, so that old and new contents can be told apart.
 */
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "document/safe_file.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString childProgram() {
    return QStringLiteral(HUELOOM_SAVE_CHILD);
}

// The ASSERT returns from this helper only; the calling test goes on after a failure here.
void writeSmallSkin(const QString& path) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    skin.SetSkinName(QStringLiteral("Small"));
    ASSERT_TRUE(skin.SaveFile(path).ok());
}

// Returns the child's exit code: 0 for a finished save, 1 for a failed one, 2 when its setup or
// arguments were wrong. Tests compare with the exact number, so a setup error cannot pass as the
// failure they expect. After a timeout the function still goes on, and the QProcess destructor
// kills the child.
int runChild(const QStringList& args, QString* err = nullptr) {
    QProcess child;
    child.start(childProgram(), args);
    EXPECT_TRUE(child.waitForFinished(60000));
    if (err)
        *err = QString::fromLocal8Bit(child.readAllStandardError());
    return child.exitCode();
}

struct stat statOf(const QString& path) {
    // Zeroed first, so a failed stat() returns zeros rather than leftover stack contents.
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st;
}

// The skin at path, read and saved again by this process.
Outcome resave(const QString& path) {
    CGlanceway skin;
    EXPECT_TRUE(skin.LoadFile(path).ok());
    // The new name makes the saved bytes differ from the old file, which the hard link test relies
    // on.
    skin.SetSkinName(QStringLiteral("Resaved"));
    return skin.SaveFile(path);
}

} // namespace

TEST(SafeSave, AFullDiskLeavesTheOldFileWhole) {
    testsupport::TempFolder dir;
    const QString path = dir.file("skin.gwy");
    writeSmallSkin(path);
    const QByteArray before = testsupport::readBytes(path);

    // The large skin is about 150 KB; the limit lets 20 KB be written.
    QString reason;
    EXPECT_EQ(runChild({"limit", "20000", path}, &reason), 1);
    EXPECT_FALSE(reason.trimmed().isEmpty());
    EXPECT_EQ(testsupport::readBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"skin.gwy"});

    // Under a limit it fits, the same save works.
    EXPECT_EQ(runChild({"limit", "10000000", path}), 0);
    CGlanceway read;
    ASSERT_TRUE(read.LoadFile(path).ok());
    // The child's large skin has 5000 backgrounds, so this count shows that the small skin was
    // replaced by a complete large one.
    EXPECT_EQ(read.Backgrounds().size(), 5000);
}

TEST(SafeSave, AFailedNewFileLeavesNothingBehind) {
    testsupport::TempFolder dir;
    const QString path = dir.file("new.gwy");
    EXPECT_EQ(runChild({"limit", "20000", path}), 1);
    // With no old file to fall back on, not even a truncated new.gwy may remain.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(SafeSave, AKillMidSaveLeavesOneWholeSkin) {
    testsupport::TempFolder dir;
    const QString path = dir.file("skin.gwy");
    writeSmallSkin(path);
    // The rounds share one path, so each starts from whatever the previous kill left there.
    for (int round = 0; round < 8; ++round) {
        QProcess child;
        child.start(childProgram(), {"loop", path});
        ASSERT_TRUE(child.waitForStarted());
        // The delay grows from 150 ms to 409 ms, so that the kills land at different points of the
        // child's save loop.
        QThread::msleep(150 + 37 * round);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        // Wait until the child is gone, so that nothing writes the file while it is read below.
        child.waitForFinished();

        CGlanceway read;
        const Outcome r = read.LoadFile(path);
        ASSERT_TRUE(r.ok()) << round << ": " << r.reason().toStdString();
        // Small is still right if the kill came before the first save was done; after that the
        // child alternates between First and Second.
        EXPECT_TRUE(read.SkinName() == "Small" || read.SkinName() == "First" ||
                    read.SkinName() == "Second")
            << read.SkinName().toStdString();
        if (read.SkinName() != "Small") {
            EXPECT_EQ(read.Backgrounds().size(), 5000) << round;
        }
    }
}

TEST(SafeSave, TheNewFileKeepsTheOldOwnerGroupAndPermissions) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const struct {
        uid_t owner;
        gid_t group;
        mode_t mode;
    } cases[] = {
        {12345, 23456, 0600},                // only its owner may read it: root must not take it
        {12345, 12345, 0640},  {0, 0, 0444}, // read-only stays read-only
        {12345, 12345, 02775},               // set-group-ID, cleared by a change of owner
        {12345, 12345, 01644},               // sticky
    };
    testsupport::TempFolder dir;
    const QString path = dir.file("skin.gwy");
    for (const auto& c : cases) {
        // The trace shows the mode in decimal: 0600 appears as 384, 02775 as 1533.
        SCOPED_TRACE(c.mode);
        writeSmallSkin(path);
        // The owner is set before the mode because chown can clear the set-group-ID bit, which
        // would turn 02775 into 0775 before the save is even tried.
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        const Outcome saved = resave(path);
        ASSERT_TRUE(saved.ok()) << saved.reason().toStdString();
        EXPECT_EQ(saved.warning(), "");
        const struct stat st = statOf(path);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        // The mask drops the file type bits but keeps set-user-ID, set-group-ID and sticky:
        // 0102775 becomes 02775.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        CGlanceway read;
        ASSERT_TRUE(read.LoadFile(path).ok());
        EXPECT_EQ(read.SkinName(), "Resaved");
    }
}

TEST(SafeSave, AnOwnerThatCannotBeKeptIsToldAsAWarning) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to prepare a file of another user";
    testsupport::TempFolder dir;
    // The child runs as user 23456 and needs write permission in the folder to put a new file in
    // the old one's place.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.file("shared.gwy");
    writeSmallSkin(path);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 12345, 12345), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);

    // Another ordinary user, who may write the file but not give it away.
    QString warning;
    EXPECT_EQ(runChild({"as", "23456", path}, &warning), 0) << warning.toStdString();
    const struct stat st = statOf(path);
    // The file now belongs to the user who saved it, since an ordinary user cannot give a file to
    // 12345.
    EXPECT_EQ(st.st_uid, 23456u);
    // The mode has to survive in full; a umask of 022 alone would leave a new file with 0644.
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    // The owner the file has now comes first, then the one it had. The check uses contains()
    // because the child ends its message with a newline.
    const QString expected =
        DocumentTexts::kOwnerNotKept.arg(path, DocumentTexts::kUserAndGroup.arg("23456", "23456"),
                                         DocumentTexts::kUserAndGroup.arg("12345", "12345"));
    EXPECT_TRUE(warning.contains(expected)) << warning.toStdString();
}

TEST(SafeSave, OtherHardLinksKeepTheOldContentsAndTheSaveSaysSo) {
    testsupport::TempFolder dir;
    const QString path = dir.file("skin.gwy");
    writeSmallSkin(path);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir.file("other name.gwy")).constData()),
              0);
    const QByteArray before = testsupport::readBytes(path);

    const Outcome saved = resave(path);
    ASSERT_TRUE(saved.ok()) << saved.reason().toStdString();
    // The 1 counts the other names only: the file had two links, and one of them is path itself.
    EXPECT_EQ(saved.warning(), DocumentTexts::kLinksSeparated.arg(path).arg(1));
    EXPECT_EQ(testsupport::readBytes(dir.file("other name.gwy")), before);
    EXPECT_NE(testsupport::readBytes(path), before);

    // Now a file of its own: the next save has nothing to tell.
    const Outcome again = resave(path);
    EXPECT_EQ(again.warning(), "");
}

namespace {

// A file size limit for this process, with the signal that would end it
// ignored, for the time of a scope.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object should live only around the write under
    // test. The signal is ignored before the limit drops, because SIGXFSZ ends a process by
    // default; once ignored, write() fails with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again,
        // so the destructor could not restore that.
        small.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    // Undone in reverse order: the old limit returns first, so the small one is never in force
    // with the signal's old handling.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit old_{};
    void (*handler_)(int) = nullptr;
};

} // namespace

// Whatever the writer does with a short write, the file is whole or the old
// one; a writer that fails writes nothing.
TEST(SafeWrite, AShortWriteOrAFailedWriterKeepsTheOldFile) {
    testsupport::TempFolder dir;
    const QString path = dir.file("out.bin");
    const QByteArray big(200 * 1024, 'n');
    const struct {
        const char* name;
        SafeFile::Fill fill;
        QString reason;
    } cases[] = {
        // Like an encoder that never looks at what write() returned.
        {"a writer that ignores short writes",
         [&](QIODevice& out) {
             // Four pieces of 50 KB make 200 KB against a limit of 64 KB, so the second piece
             // already crosses it. The lambda still reports success, which leaves SafeFile::write
             // to notice the error itself.
             for (int i = 0; i < 4; ++i)
                 out.write(big.constData() + i * 50 * 1024, 50 * 1024);
             return Outcome::success();
         },
         "Cannot write " + path + ": File too large"},
        {"a writer that fails after writing",
         [](QIODevice& out) {
             // Four bytes stay far below the limit, so the only failure here is the one the writer
             // returns, and its reason must come back unchanged.
             out.write("half");
             return Outcome::failure("the picture cannot be encoded");
         },
         "the picture cannot be encoded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::writeBytes(path, "the old file");
        // Declared outside the block so that the limit is lifted before the checks run and report.
        Outcome written = Outcome::success();
        {
            const FileSizeLimit limit(64 * 1024);
            written = SafeFile::write(path, c.fill);
        }
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.reason(), c.reason);
        EXPECT_EQ(testsupport::readBytes(path), "the old file");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.bin"});
    }
    // Without the limit the same 200 KB go through, this time passed as bytes instead of a writer.
    ASSERT_TRUE(SafeFile::write(path, big).ok());
    EXPECT_EQ(testsupport::readBytes(path), big);
}
