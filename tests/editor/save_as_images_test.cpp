// Bringing a skin's pictures along when it is saved into another folder.
#include "editor/save_as_images.h"

#include "document/glanceway.h"
#include "support/test_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QFile>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::TempFolder;

namespace {

// Each test gets its own three folders: from is where the skin's pictures are, to is the target,
// and elsewhere holds a picture that is reached by its full path.
struct Folders {
    TempFolder from;
    TempFolder to;
    TempFolder elsewhere;
};

} // namespace

TEST(CopyImageToFolder, WhatIsCopiedAndWhatStays) {
    Folders f;
    testsupport::writeBytes(f.from.file(u"back.bmp"_s), "back");
    testsupport::writeBytes(f.from.file(u"case.bmp"_s), "case");
    testsupport::writeBytes(f.elsewhere.file(u"far.bmp"_s), "far");
    // The two files named taken.bmp differ in content, so the last check can tell whether the
    // target's own file survived.
    testsupport::writeBytes(f.from.file(u"taken.bmp"_s), "ours");
    testsupport::writeBytes(f.to.file(u"taken.bmp"_s), "theirs");

    struct Case {
        QString name;
        QString stored;
        QString copiedAs; // the file that must now be in the target, if any
    };
    // The cases run in order into one target folder, so each one that copies uses a file name of
    // its own. An empty name, a bracketed name and a missing picture come back as given and do not
    // count as failures.
    const Case cases[] = {
        {QString(), QString(), QString()},
        {u"[Default]"_s, u"[Default]"_s, QString()},
        {u"[DEFAULTTOOL]"_s, u"[DEFAULTTOOL]"_s, QString()},
        {u"missing.bmp"_s, u"missing.bmp"_s, QString()},
        {u"back.bmp"_s, u"back.bmp"_s, u"back.bmp"_s},
        // The device finds pictures without regard to case; so do we.
        {u"CASE.BMP"_s, u"CASE.BMP"_s, u"CASE.BMP"_s},
        {f.elsewhere.file(u"far.bmp"_s), u"far.bmp"_s, u"far.bmp"_s},
        // A picture of that name is in the target already: it is used and
        // left as it is.
        {u"taken.bmp"_s, u"taken.bmp"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const CopiedImage r = CopyImageToFolder(c.name, f.to.path(), f.from.path());
        EXPECT_EQ(r.name, c.stored);
        EXPECT_TRUE(r.failure.isEmpty()) << r.failure;
        // An empty copiedAs only skips this check. For taken.bmp the file is in the target anyway,
        // and its content is compared after the loop.
        if (!c.copiedAs.isEmpty()) {
            EXPECT_TRUE(QFile::exists(f.to.file(c.copiedAs)));
        }
    }
    EXPECT_EQ(testsupport::readBytes(f.to.file(u"taken.bmp"_s)), "theirs");
}

TEST(CopyImageToFolder, AFailedCopyKeepsPointingAtThePicture) {
    Folders f;
    // At 256 KiB the picture is four times the limit set below, so the copy starts and then breaks
    // off partway.
    testsupport::writeBytes(f.from.file(u"big.bmp"_s), QByteArray(256 * 1024, 'x'));
    // Files may grow to 64 KiB only, as on a full disk; the copy fails.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an
    // error that the copy can report, so this must come before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit goes down. The hard limit keeps its old value, so the process may raise
    // the soft one again afterwards.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const CopiedImage r = CopyImageToFolder(u"big.bmp"_s, f.to.path(), f.from.path());
    // The limit holds for the whole process, so it is put back before any check can leave the
    // test. The signal handler follows once the limit no longer bites.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // The full path of the original comes back instead of the bare name, which would point at a
    // file that is not in the target.
    EXPECT_EQ(r.name, f.from.file(u"big.bmp"_s));
    EXPECT_FALSE(r.failure.isEmpty());
    EXPECT_FALSE(QFile::exists(f.to.file(u"big.bmp"_s))) << "no half picture is left behind";
}

TEST(CopyImagesToFolder, EverySlotAndTheSharedListInOrder) {
    Folders f;
    for (const char* n : {"a.bmp", "b.bmp", "c.jpg", "bar.bmp"})
        testsupport::writeBytes(f.from.file(QString::fromLatin1(n)), "picture");
    CGlanceway skin;
    const QString target = f.to.path();
    skin.SetWorkingDirectoryProvider([target] { return target; });
    skin.AddBackground(u"b.bmp"_s);
    skin.AddBackground(f.from.file(u"a.bmp"_s));
    // The same picture a second time: its file is in the target by then and is used as it is, and
    // the list must keep both entries in their places.
    skin.AddBackground(u"b.bmp"_s);
    skin.SetBackgroundTasks(f.from.file(u"c.jpg"_s));
    skin.SetImagesToolbar(f.from.file(u"bar.bmp"_s));
    skin.SetImagesPOOM(u"[Default]"_s);

    const QStringList failures = copyImagesToFolder(skin, target, f.from.path());
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    EXPECT_EQ(skin.Backgrounds(), QStringList({u"b.bmp"_s, u"a.bmp"_s, u"b.bmp"_s}));
    EXPECT_EQ(skin.BackgroundTasks(), u"c.jpg"_s);
    EXPECT_EQ(skin.ImagesToolbar(), u"bar.bmp"_s);
    EXPECT_EQ(skin.ImagesPOOM(), u"[Default]"_s);
    for (const char* n : {"a.bmp", "b.bmp", "c.jpg", "bar.bmp"})
        EXPECT_TRUE(QFile::exists(f.to.file(QString::fromLatin1(n)))) << n;
}
