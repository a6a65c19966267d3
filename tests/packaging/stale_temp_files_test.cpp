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
// An end record whose comment "hello" ends the file.
const QByteArray kCompleteWithComment =
    QByteArray("PK\5\6", 4) + QByteArray(16, '\0') + QByteArray("\5\0hello", 7);

enum class Age { Old, New, Ahead }; // an hour ago, just now, an hour from now

struct Candidate {
    const char* name;
    QByteArray bytes;
    Age age;
    bool ours; // an unfinished archive of the target
};

void setAge(const QString& path, Age age) {
    if (age == Age::New)
        return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(age == Age::Old ? -3600 : 3600),
                         QFileDevice::FileModificationTime));
}

TEST(StaleTempFilesTest, OnlyUnfinishedArchivesOfTheTargetCountAndOnlyOldOnesUnlessAnyAge) {
    const Candidate candidates[] = {
        {"skin.zip.a1B2c3", kPartial, Age::Old, true},
        {"skin.zip.zzzzzz", QByteArray(), Age::Old, true}, // killed before the first write
        {"skin.zip.One111", "P", Age::Old, true},          // killed after the first byte
        {"skin.zip.Thr333", "PK\3", Age::Old, true},
        // The end record's signature inside compressed data does not end it.
        {"skin.zip.Sig444", kPartial + kComplete + "more data", Age::Old, true},
        {"skin.zip.backup", kPartial + kComplete, Age::Old, false}, // a whole archive: the user's
        {"skin.zip.commnt", kPartial + kCompleteWithComment, Age::Old, false},
        {"skin.zip.d4e5f6", kPartial, Age::New, true},      // a writer may still be at work
        {"skin.zip.Ahead7", kPartial, Age::Ahead, true},    // dated by a clock ahead of ours
        {"skin.zip.notes1", "some notes", Age::Old, false}, // not an archive at all
        {"skin.zip.x00000", "x", Age::Old, false},
        {"skin.zip.a1b2c3d", kPartial, Age::Old, false}, // not the library's pattern
        {"skin.zip.a1_2c3", kPartial, Age::Old, false},
        {"other.zip.a1b2c3", kPartial, Age::Old, false}, // another archive's
        {"SKIN.ZIP.a1b2c3", kPartial, Age::Old, false},
    };
    TempFolder dir;
    QStringList settled; // what a writer among others may take
    QStringList any;     // what a writer alone takes
    for (const Candidate& c : candidates) {
        const QString path = dir.file(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        setAge(path, c.age);
        if (c.ours && c.age == Age::Old)
            settled.append(path);
        if (c.ours)
            any.append(path);
    }
    settled.sort();
    any.sort();
    const QString archive = dir.file(QStringLiteral("skin.zip"));

    QStringList found = StaleTempFiles::find(archive, 60s);
    found.sort();
    EXPECT_EQ(found, settled);
    QStringList foundAtAnyAge = StaleTempFiles::find(archive, 0s);
    foundAtAnyAge.sort();
    EXPECT_EQ(foundAtAnyAge, any);

    QStringList removed = StaleTempFiles::remove(archive, 60s);
    removed.sort();
    EXPECT_EQ(removed, settled);
    for (const Candidate& c : candidates) {
        EXPECT_EQ(QFile::exists(dir.file(QString::fromLatin1(c.name))),
                  !(c.ours && c.age == Age::Old))
            << c.name;
    }
}

TEST(StaleTempFilesTest, AnArchiveInAMissingFolderHasNone) {
    TempFolder dir;
    EXPECT_TRUE(StaleTempFiles::find(dir.file(QStringLiteral("gone/skin.zip")), 0s).isEmpty());
}

} // namespace
