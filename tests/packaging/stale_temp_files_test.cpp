#include "packaging/stale_temp_files.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>

using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

using namespace std::chrono_literals;

// The start of an entry as the zip library writes it, and a whole archive
// without entries.
const QByteArray kPartial = QByteArray("PK\3\4\x14\0\0\0\x08\0", 10) + QByteArray(300, 'x');
const QByteArray kComplete = QByteArray("PK\5\6", 4) + QByteArray(18, '\0');

struct Candidate {
    const char* name;
    QByteArray bytes;
    bool old;
    bool stale;
};

TEST(StaleTempFilesTest, OnlyOldUnfinishedArchivesOfTheTargetCount) {
    const Candidate candidates[] = {
        {"skin.zip.a1B2c3", kPartial, true, true},
        {"skin.zip.zzzzzz", QByteArray(), true, true},          // killed before the first write
        {"skin.zip.backup", kPartial + kComplete, true, false}, // a whole archive: the user's
        {"skin.zip.d4e5f6", kPartial, false, false},            // a writer may still be at work
        {"skin.zip.notes1", "some notes", true, false},         // not an archive at all
        {"skin.zip.a1b2c3d", kPartial, true, false},            // not the library's pattern
        {"skin.zip.a1_2c3", kPartial, true, false},
        {"other.zip.a1b2c3", kPartial, true, false}, // another archive's
        {"SKIN.ZIP.a1b2c3", kPartial, true, false},
    };
    TempFolder dir;
    QStringList expected;
    for (const Candidate& c : candidates) {
        const QString path = dir.file(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        if (c.old) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
        }
        if (c.stale)
            expected.append(path);
    }
    expected.sort();
    const QString archive = dir.file(QStringLiteral("skin.zip"));

    QStringList found = StaleTempFiles::find(archive, 60s);
    found.sort();
    EXPECT_EQ(found, expected);

    QStringList removed = StaleTempFiles::remove(archive, 60s);
    removed.sort();
    EXPECT_EQ(removed, expected);
    for (const Candidate& c : candidates)
        EXPECT_EQ(QFile::exists(dir.file(QString::fromLatin1(c.name))), !c.stale) << c.name;
}

TEST(StaleTempFilesTest, AnArchiveInAMissingFolderHasNone) {
    TempFolder dir;
    EXPECT_TRUE(StaleTempFiles::find(dir.file(QStringLiteral("gone/skin.zip")), 0s).isEmpty());
}

} // namespace
