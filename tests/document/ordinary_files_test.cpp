// Skins and pictures are read only from ordinary files: a device never ends
// and a pipe waits for a writer, so either would flood or hang every command.
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/image_resolver.h"
#include "document/new_skin.h"
#include "document/regular_file.h"
#include "document/safe_file.h"

#include "support/qt_printers.h"
#include "support/test_fifo.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The whole message is compared, so a case also fails when the reason names the wrong kind or
// gives a link's target in place of the path asked for.
QString notAFile(const QString& path, const QString& kind) {
    return DocumentTexts::kIsNotAFile.arg(path, kind);
}

void writeSkin(const QString& path) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    // An ASSERT ends only this helper, not the test that called it; the load that follows would
    // then fail in its turn.
    ASSERT_TRUE(skin.SaveFile(path).ok());
}

} // namespace

TEST(OrdinaryFiles, OnlyAnOrdinaryFileIsReadAsASkin) {
    testsupport::TempFolder dir;
    // Nobody writes to this pipe, so code that opened it for reading before looking at its kind
    // would hang the test instead of failing it.
    const testsupport::TestFifo fifo(dir.file("pipe.gwy"));
    // A link puts a device into the folder without the rights that making a device node needs.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.file("zero.gwy")));
    ASSERT_TRUE(QFile::link(dir.file("pipe.gwy"), dir.file("to-pipe.gwy")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.gwy")));

    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.file("pipe.gwy"), notAFile(dir.file("pipe.gwy"), DocumentTexts::kKindPipe)},
        {QStringLiteral("/dev/zero"), notAFile("/dev/zero", DocumentTexts::kKindDevice)},
        // Links are followed, and named as given.
        {dir.file("zero.gwy"), notAFile(dir.file("zero.gwy"), DocumentTexts::kKindDevice)},
        {dir.file("to-pipe.gwy"), notAFile(dir.file("to-pipe.gwy"), DocumentTexts::kKindPipe)},
        {dir.file("folder.gwy"), notAFile(dir.file("folder.gwy"), DocumentTexts::kKindFolder)},
    };
    for (const auto& c : cases) {
        CGlanceway skin;
        const Outcome read = skin.LoadFile(c.path);
        EXPECT_FALSE(read.ok()) << c.path;
        EXPECT_EQ(read.reason(), c.reason);
    }

    // A link to an ordinary skin file is read through.
    writeSkin(dir.file("real.gwy"));
    // The counterpart to the refusals above: being a link is no reason to refuse, only what it
    // leads to.
    ASSERT_TRUE(QFile::link(dir.file("real.gwy"), dir.file("link.gwy")));
    CGlanceway skin;
    EXPECT_TRUE(skin.LoadFile(dir.file("link.gwy")).ok());
}

TEST(OrdinaryFiles, ASaveNeverReplacesWhatIsNotAFile) {
    testsupport::TempFolder dir;
    const testsupport::TestFifo fifo(dir.file("pipe.gwy"));
    ASSERT_TRUE(QFile::link(dir.file("pipe.gwy"), dir.file("to-pipe.gwy")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.gwy")));
    const struct {
        const char* name;
        const QString& kind;
    } cases[] = {
        {"pipe.gwy", DocumentTexts::kKindPipe},
        {"to-pipe.gwy", DocumentTexts::kKindPipe},
        {"folder.gwy", DocumentTexts::kKindFolder},
    };
    for (const auto& c : cases) {
        CGlanceway skin;
        // The document itself can be saved, as writeSkin shows with the same values, so a refusal
        // here comes from what lies at the path.
        ApplyNewSkinValues(skin);
        const QString path = dir.file(QString::fromUtf8(c.name));
        const Outcome saved = skin.SaveFile(path);
        EXPECT_FALSE(saved.ok()) << c.name;
        EXPECT_EQ(saved.reason(), DocumentTexts::kCannotSaveOver.arg(path, c.kind));
    }
    // Renaming a finished file over the path would succeed for the pipe and for the link and put
    // an ordinary file in their place. These checks look at the entries themselves after the
    // refusals.
    EXPECT_FALSE(QFileInfo(dir.file("pipe.gwy")).isFile());
    EXPECT_TRUE(QFileInfo(dir.file("to-pipe.gwy")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.file("folder.gwy")).isDir());
    // Pipe, link and folder make three, so a fourth entry would be a temporary file left behind.
    // QDir::System is needed because Qt leaves pipes out of a listing without it.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
        3);
}

TEST(OrdinaryFiles, TheCheckNamesWhatThePathIs) {
    testsupport::TempFolder dir;
    testsupport::writeBytes(dir.file("a.bmp"), "BM");
    EXPECT_TRUE(regularFileCheck(dir.file("a.bmp")).ok());
    const Outcome missing = regularFileCheck(dir.file("none.bmp"));
    EXPECT_FALSE(missing.ok());
    // A missing file has the system's own words as its reason, not one of the kinds, so it can be
    // told from a path that is there but is no file.
    EXPECT_EQ(missing.reason(),
              DocumentTexts::kCannotOpen.arg(dir.file("none.bmp"), "No such file or directory"));
    // An empty path is a failure too, not a check with nothing to do.
    EXPECT_EQ(regularFileCheck(QString()).ok(), false);
}

TEST(OrdinaryFiles, ThePictureResolverFindsOnlyOrdinaryFiles) {
    testsupport::TempFolder dir;
    // The name matches exactly, yet the result is empty, the same as for a missing picture.
    const testsupport::TestFifo exact(dir.file("sky.bmp"));
    EXPECT_EQ(ImageResolver::resolve(dir.file("sky.bmp")), "");

    // Looking a name up in another case skips a pipe for the picture.
    const testsupport::TestFifo pipe(dir.file("SEA.BMP"));
    testsupport::writeBytes(dir.file("sea.bmp"), "BM");
    EXPECT_EQ(ImageResolver::resolve(dir.file("Sea.bmp")), dir.file("sea.bmp"));
    // Here the pipe has the very name asked for. The exact match is passed over and the lookup in
    // other letter case still finds the picture.
    EXPECT_EQ(ImageResolver::resolve(dir.file("SEA.BMP")), dir.file("sea.bmp"));
}

// A file is read whole into memory of the size it tells; some files (those
// of /proc) tell none and are longer, and the limit holds for what is read.
TEST(OrdinaryFiles, AFileLongerThanItTellsIsReadWholeAndWithinTheLimit) {
    testsupport::TempFolder dir;
    const QByteArray bytes(70000, 'x');
    testsupport::writeBytes(dir.file("skin.gwy"), bytes);
    QByteArray read;
    // The limit is inclusive: 70000 bytes pass with a limit of 70000 and fail with 69999.
    ASSERT_TRUE(SafeFile::read(dir.file("skin.gwy"), read, 70000).ok());
    EXPECT_EQ(read, bytes);
    EXPECT_FALSE(SafeFile::read(dir.file("skin.gwy"), read, 69999).ok());

    const QString status = QStringLiteral("/proc/self/status");
    // The rest of the test rests on this: with a told size of 0, a reader that trusted it would
    // return nothing and still report success.
    ASSERT_EQ(QFileInfo(status).size(), 0) << "a file that tells no size";
    ASSERT_TRUE(SafeFile::read(status, read, 1 << 20).ok());
    // The first field and the final line end together show that both ends of the text arrived,
    // without relying on its length, which may vary.
    EXPECT_TRUE(read.startsWith("Name:")) << read.left(40).toStdString();
    EXPECT_TRUE(read.endsWith('\n'));
    // The told size of 0 is within any limit, so only counting the bytes as they are read can
    // refuse this one. The reason has to name the limit of 100.
    const Outcome limited = SafeFile::read(status, read, 100);
    EXPECT_FALSE(limited.ok());
    EXPECT_TRUE(limited.reason().contains("100")) << limited.reason().toStdString();
}
