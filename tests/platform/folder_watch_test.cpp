// Which files of a watched folder another program changed, however it
// changed them.
#include "platform/folder_watch.h"

#include "support/test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using testsupport::writeBytes;

namespace {

// Sets up a folder with two files and a watch on it, and collects the reports for the tests to
// look up. The folder's path is built from t, so t has to be declared before it.
struct Watched {
    testsupport::TempFolder t;
    QString folder = t.file(u"skins/"_s);
    FolderWatch watch;
    // Every report, as "folder|name", with "folder|*" for the whole folder.
    QSet<QString> seen;

    Watched() {
        EXPECT_TRUE(QDir().mkpath(folder));
        // Both files are written before setFolders, so their creation comes ahead of the watch and
        // is not part of the change under test.
        writeBytes(folder + u"skin.gwy"_s, "first");
        writeBytes(folder + u"other.bmp"_s, "other");
        QObject::connect(&watch, &FolderWatch::changed,
                         [this](const QString& where, const QStringList& names) {
                             if (names.isEmpty())
                                 seen.insert(where + u"|*"_s);
                             for (const QString& name : names)
                                 seen.insert(where + u'|' + name);
                         });
        watch.setFolders({folder});
    }
    bool sees(const QString& report) {
        // Waiting runs the event loop, which lets reports arrive. It ends as soon as the report is
        // in, or with false after 5 seconds.
        return QTest::qWaitFor([&] { return seen.contains(report); }, 5000);
    }
};

} // namespace

TEST(FolderWatch, SeesAFileChangedHoweverItWasWritten) {
    const struct {
        const char* how;
        std::function<void(const QString& folder)> change;
    } cases[] = {
        {"written in place", [](const QString& f) { writeBytes(f + u"skin.gwy"_s, "second"); }},
        {"deleted and written again",
         [](const QString& f) {
             QFile::remove(f + u"skin.gwy"_s);
             writeBytes(f + u"skin.gwy"_s, "second");
         }},
        {"replaced by a file renamed over it",
         [](const QString& f) {
             // The new file is written beside the old one and then takes its name in one step.
             // QFile::rename refuses to replace an existing file, hence the C function with names
             // encoded for the file system.
             writeBytes(f + u".skin.gwy.new"_s, "second");
             ::rename(QFile::encodeName(f + u".skin.gwy.new"_s).constData(),
                      QFile::encodeName(f + u"skin.gwy"_s).constData());
         }},
        {"deleted", [](const QString& f) { QFile::remove(f + u"skin.gwy"_s); }},
        {"moved away",
         [](const QString& f) { QFile::rename(f + u"skin.gwy"_s, f + u"../moved.gwy"_s); }},
        {"given other rights",
         [](const QString& f) { QFile::setPermissions(f + u"skin.gwy"_s, QFile::ReadOwner); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh folder and watch for each case, so no report carries over from the case before.
        Watched w;
        c.change(w.folder);
        EXPECT_TRUE(w.sees(w.folder + u"|skin.gwy"_s));
        EXPECT_FALSE(w.seen.contains(w.folder + u"|other.bmp"_s));
    }
}

TEST(FolderWatch, TwoNamesOfOneFolderAreBothTold) {
    Watched w;
    const QString link = w.t.file(u"link/"_s);
    // The link is created without the trailing slash, but watched with it, because reports carry
    // the folder's name as setFolders was given it.
    ASSERT_TRUE(QFile::link(w.t.file(u"skins"_s), w.t.file(u"link"_s)));
    w.watch.setFolders({w.folder, link});
    writeBytes(w.folder + u"other.bmp"_s, "changed");
    EXPECT_TRUE(w.sees(w.folder + u"|other.bmp"_s));
    EXPECT_TRUE(w.sees(link + u"|other.bmp"_s));

    // Dropping one name keeps the other watched.
    w.watch.setFolders({link});
    // Without this the reports of the first write would satisfy the next wait and fail the check
    // after it.
    w.seen.clear();
    writeBytes(w.folder + u"other.bmp"_s, "again");
    EXPECT_TRUE(w.sees(link + u"|other.bmp"_s));
    EXPECT_FALSE(w.seen.contains(w.folder + u"|other.bmp"_s));
    EXPECT_EQ(w.watch.folders(), QStringList{link});
}

TEST(FolderWatch, AFolderGoneIsToldAndWatchedAgainWhenItIsBack) {
    Watched w;
    ASSERT_TRUE(QDir(w.folder).removeRecursively());
    EXPECT_TRUE(w.sees(w.folder + u"|*"_s));
    EXPECT_TRUE(w.watch.folders().isEmpty());

    ASSERT_TRUE(QDir().mkpath(w.folder));
    // The watch dropped the folder when it went, so it has to be given again once it exists.
    w.watch.setFolders({w.folder});
    EXPECT_EQ(w.watch.folders(), QStringList{w.folder});
    writeBytes(w.folder + u"skin.gwy"_s, "back");
    EXPECT_TRUE(w.sees(w.folder + u"|skin.gwy"_s));
}
