// The writer's progress and cancel hooks.
#include "archive_reading.h"
#include "packaging/zip_writer.h"
#include "support/test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <vector>

using archivereading::listing;
using archivereading::noise;
using archivereading::readArchive;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

// Three files of incompressible bytes in a temporary folder, which lives as long as this object.
// Tests put the archive in the same folder, so a leftover beside it would show in a listing.
struct Sources {
    TempFolder dir;
    QStringList files;

    explicit Sources(qsizetype size) {
        for (const char* name : {"one.bmp", "two.bmp", "three.bmp"}) {
            const QString path = dir.file(QString::fromLatin1(name));
            // files grows with each turn, so the seeds are 1, 2 and 3 and the contents differ.
            writeBytes(path, noise(size, quint32(files.size() + 1)));
            files.append(path);
        }
    }
    cZip writerTo(const QString& archive) const {
        cZip zip;
        zip.SetZipFile(archive);
        for (const QString& file : files)
            zip.AddFileSpec(file);
        return zip;
    }
};

} // namespace

TEST(ZipHooks, ProgressRisesToTheEndOfTheWrite) {
    Sources s(1024 * 1024);
    cZip zip = s.writerTo(s.dir.file(QStringLiteral("out.zip")));
    std::vector<double> told;
    zip.SetProgressHook([&told](double done) { told.push_back(done); });
    bool asked = false;
    // Returning false lets the write go on; the flag only proves that the hook was called.
    zip.SetCancelHook([&asked] {
        asked = true;
        return false;
    });
    const Outcome written = zip.Zip();
    ASSERT_TRUE(written.ok()) << written.reason();

    ASSERT_GT(told.size(), 10u) << "three megabytes are told in many steps";
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_GE(told.front(), 0.0);
    EXPECT_LT(told.front(), 0.1);
    EXPECT_DOUBLE_EQ(told.back(), 1.0);
    EXPECT_TRUE(asked);
    EXPECT_EQ(readArchive(s.dir.file(QStringLiteral("out.zip"))).size(), 3u);
}

// The files are equally large, so the second spans about one third to two thirds of the progress,
// and 0.5 falls inside it.
TEST(ZipHooks, CancellingLeavesTheOldArchiveWholeAndNoTemporaryFile) {
    // Stopped before the first entry, and in the middle of the second.
    for (const double stopAt : {0.0, 0.5}) {
        SCOPED_TRACE(stopAt);
        Sources s(512 * 1024);
        const QString archive = s.dir.file(QStringLiteral("out.zip"));
        const QByteArray old = "not replaced";
        writeBytes(archive, old);
        // Taken after the old archive is written, so the later comparison expects that file and
        // the three sources, nothing else.
        const QStringList before = listing(s.dir.path());

        cZip zip = s.writerTo(archive);
        double reached = 0;
        zip.SetProgressHook([&reached](double done) { reached = done; });
        // The two hooks work through reached: it starts at 0, so a limit of 0.0 cancels at the
        // first question, while 0.5 waits until the progress hook has told that much.
        zip.SetCancelHook([&reached, stopAt] { return reached >= stopAt; });
        const Outcome written = zip.Zip();

        EXPECT_FALSE(written.ok());
        EXPECT_TRUE(written.reason().contains(archive)) << written.reason();
        EXPECT_LT(reached, 1.0);
        EXPECT_EQ(readBytes(archive), old);
        EXPECT_EQ(listing(s.dir.path()), before) << "the half-written archive is gone";
    }
}
