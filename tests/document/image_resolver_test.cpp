// Names not found as given are looked up in a list of the folder's names,
// kept while the folder stays as it was: these tests change the folder in
// every way that matters and look again.
#include "document/image_resolver.h"

#include "support/test_support.h"

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <thread>

namespace {

using testsupport::TempFolder;
using testsupport::writeBytes;

// Gives the folder a change time long past, as a skin folder has that nobody
// has touched for a while; each call a time of its own.
void settle(const QString& folder) {
    static std::time_t past = 1'000'000'000;
    past += 10;
    const timespec times[2] = {{past, 0}, {past, 123}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

} // namespace

TEST(ImageResolver, ASettledFolderIsListedOnceForManyMissingNames) {
    TempFolder dir;
    for (int i = 0; i < 20; ++i)
        writeBytes(dir.file(QStringLiteral("picture%1.bmp").arg(i)), "BM");
    settle(dir.path());
    const int before = ImageResolver::folderListings();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ImageResolver::resolve(dir.file(QStringLiteral("missing%1.bmp").arg(i))), "");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ImageResolver::resolve(dir.file(QStringLiteral("PICTURE%1.BMP").arg(i))),
                  dir.file(QStringLiteral("picture%1.bmp").arg(i)));
    EXPECT_EQ(ImageResolver::folderListings() - before, 1);
}

TEST(ImageResolver, AFileAddedRenamedOrDeletedIsSeen) {
    TempFolder dir;
    writeBytes(dir.file("sky.bmp"), "BM");
    settle(dir.path());
    EXPECT_EQ(ImageResolver::resolve(dir.file("Sea.bmp")), "");

    writeBytes(dir.file("sea.bmp"), "BM");
    settle(dir.path());
    EXPECT_EQ(ImageResolver::resolve(dir.file("Sea.bmp")), dir.file("sea.bmp"));

    ASSERT_TRUE(QFile::rename(dir.file("sea.bmp"), dir.file("ocean.bmp")));
    settle(dir.path());
    EXPECT_EQ(ImageResolver::resolve(dir.file("Sea.bmp")), "");
    EXPECT_EQ(ImageResolver::resolve(dir.file("OCEAN.BMP")), dir.file("ocean.bmp"));

    ASSERT_TRUE(QFile::remove(dir.file("ocean.bmp")));
    settle(dir.path());
    EXPECT_EQ(ImageResolver::resolve(dir.file("OCEAN.BMP")), "");
    EXPECT_EQ(ImageResolver::resolve(dir.file("SKY.BMP")), dir.file("sky.bmp"));
}

// The folder's change time moves in ticks, so a change made just after a
// listing may leave it as it was: here the time is set back to what it was
// after each change, as such a change leaves it.  A listing taken within the
// tick of the folder's last change serves the lookups of that tick (the
// folder is listed once for all of them) and is taken again once the tick is
// over, when the change is seen.
TEST(ImageResolver, AChangeThatLeavesTheFolderTimeAsItWasIsSeenOnceItsTickIsOver) {
    TempFolder dir;
    using Clock = std::chrono::system_clock;
    const auto tick = Clock::now() + std::chrono::milliseconds(300); // not yet over
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(tick);
    const timespec when{static_cast<std::time_t>(seconds.time_since_epoch().count()),
                        static_cast<long>((tick - seconds) / std::chrono::nanoseconds(1)) | 1};
    const timespec times[2] = {when, when};
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.constData(), times, 0), 0);

    const int before = ImageResolver::folderListings();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ImageResolver::resolve(dir.file(QStringLiteral("MISSING%1.BMP").arg(i))), "");
    EXPECT_EQ(ImageResolver::folderListings() - before, 1) << "one listing in the tick";

    writeBytes(dir.file("sky.bmp"), "BM");
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.constData(), times, 0), 0);
    std::this_thread::sleep_until(tick + std::chrono::milliseconds(200));
    EXPECT_EQ(ImageResolver::resolve(dir.file("SKY.BMP")), dir.file("sky.bmp"));
}

TEST(ImageResolver, OfNamesThatDifferInCaseTheFirstInOrderIsFound) {
    TempFolder dir;
    writeBytes(dir.file("sea.bmp"), "BM");
    writeBytes(dir.file("SEA.bmp"), "BM");
    writeBytes(dir.file("Sea.bmp"), "BM");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sky.bmp"));
    writeBytes(dir.file("SKY.BMP"), "BM");
    settle(dir.path());
    for (int i = 0; i < 2; ++i) { // listed, then from the kept list
        EXPECT_EQ(ImageResolver::resolve(dir.file("sea.BMP")), dir.file("SEA.bmp"));
        EXPECT_EQ(ImageResolver::resolve(dir.file("sea.bmp")), dir.file("sea.bmp"));
        // A folder of the name is passed over for the file.
        EXPECT_EQ(ImageResolver::resolve(dir.file("Sky.bmp")), dir.file("SKY.BMP"));
    }
    // The folder itself is no picture: its name finds the file.
    EXPECT_EQ(ImageResolver::resolve(dir.file("sky.bmp")), dir.file("SKY.BMP"));
    EXPECT_EQ(ImageResolver::resolve(dir.file("nowhere/sea.bmp")), "");
}

// Names are compared as the device compares them, beyond plain letters too.
TEST(ImageResolver, NamesOutsideAsciiAreFoldedAlike) {
    TempFolder dir;
    writeBytes(dir.file(QStringLiteral("\u00e9t\u00e9.bmp")), "BM");
    writeBytes(dir.file(QStringLiteral("\u0394elta.bmp")), "BM");
    settle(dir.path());
    EXPECT_EQ(ImageResolver::resolve(dir.file(QStringLiteral("\u00c9T\u00c9.BMP"))),
              dir.file(QStringLiteral("\u00e9t\u00e9.bmp")));
    EXPECT_EQ(ImageResolver::resolve(dir.file(QStringLiteral("\u03b4ELTA.bmp"))),
              dir.file(QStringLiteral("\u0394elta.bmp")));
}
