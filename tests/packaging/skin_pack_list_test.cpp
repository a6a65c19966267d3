/*
 * Checks how a skin's archive gets its default name and which files go into it. Tables of cases
 * try the naming and the add rule on plain strings, while a fixture with real files in two folders
 * checks the whole list built from a skin. Paths enter a list through SkinPackList::add, which
 * takes one path per file name, so the order in which they are offered decides which of two
 * namesakes stays. A last test runs add against a plain restatement of its rule on repeatable
 * random paths.
 */
#include "document/glanceway.h"
#include "document/path_helpers.h"
#include "packaging/archive_name.h"
#include "packaging/skin_pack_list.h"
#include "support/test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QRandomGenerator>

using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

// The folder is kept as given, with its own kind of separator, and only the file name is cut:
// my.blue.gwy gives my.zip. A name that starts with its first dot would leave nothing before it,
// so .gwy is kept whole and becomes .gwy.zip.
TEST(ArchiveNameTest, TakesTheSkinNameUpToItsFirstDot) {
    struct Case {
        const char* folder;
        const char* skin;
        const char* archive;
    };
    const Case cases[] = {
        {"/skins/blue/", "my.blue.gwy", "/skins/blue/my.zip"},
        {"C:\\Skins\\Blue\\", "Blue.gwy", "C:\\Skins\\Blue\\Blue.zip"},
        {"/my.skins/", "plain", "/my.skins/plain.zip"}, // the dot is the folder's
        {"/skins/", "plain", "/skins/plain.zip"},       // no dot anywhere
        {"/skins/", ".gwy", "/skins/.gwy.zip"},         // never a bare ".zip"
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ArchiveName::defaultFor(QString::fromLatin1(c.folder), QString::fromLatin1(c.skin)),
            QString::fromLatin1(c.archive))
            << c.folder << c.skin;
}

TEST(SkinPackListTest, AddComparesWholeFileNamesWithoutRegardToCase) {
    struct Case {
        QStringList listed;
        const char* candidate;
        bool added;
    };
    const Case cases[] = {
        // A name contained in a listed path is a different file.
        {{"/skins/back.bmp"}, "/skins/ack.bmp", true},
        {{"C:\\Skins\\back.bmp"}, "C:\\Skins\\ack.bmp", true},
        {{"/skins/back.bmp"}, "/skins/back.bmp.bak", true},
        {{"/skins/back.bmp"}, "/elsewhere/BACK.BMP", false},
        {{"/skins/a.bmp", "C:\\art\\Back.bmp"}, "/skins/back.bmp", false},
        {{}, "/skins/", true}, // no file name: only into an empty list
        {{"/skins/a.bmp"}, "/skins/", false},
    };
    for (const Case& c : cases) {
        QStringList list = c.listed;
        const QString candidate = QString::fromLatin1(c.candidate);
        EXPECT_EQ(SkinPackList::add(list, candidate), c.added) << c.candidate;
        // A refused path must leave the list as it was, and a taken one adds exactly one element.
        EXPECT_EQ(list.size(), c.listed.size() + (c.added ? 1 : 0)) << c.candidate;
        // This lookup is exact, so it also shows that a path is stored as it was given and that a
        // refused one did not replace its namesake.
        EXPECT_EQ(list.contains(candidate), c.added) << c.candidate;
    }
}

// A skin with its working folder and a second folder outside it. Both hold a shared.bmp, and the
// letter case of some file names differs from the built-in names the tests use, so duplicates and
// case can be tried on real files.
class SkinPackListBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        wd = dir.file(QStringLiteral("skin/"));
        other = dir.file(QStringLiteral("other/"));
        QDir().mkpath(wd);
        QDir().mkpath(other);
        for (const char* name :
             {"shared.bmp", "email.bmp", "back.bmp", "ack.bmp", "DefaultTool.bmp",
              "defaultpage.BMP", "DefaultPOOM.bmp", "bar2.gif", "my.blue.gwy"})
            writeBytes(wd + QString::fromLatin1(name), name);
        writeBytes(other + QStringLiteral("shared.bmp"), "another shared");
        writeBytes(other + QStringLiteral("glance.jpg"), "glance");
        // The lambda reads wd each time the skin asks, so the fixture must outlive every use of
        // the skin.
        skin.SetWorkingDirectoryProvider([this] { return wd; });
    }

    QStringList build() const {
        return SkinPackList::build(skin, wd, QStringLiteral("my.blue.gwy"));
    }

    TempFolder dir;
    QString wd;
    QString other;
    CGlanceway skin;
};

// Twelve pictures are named. The second shared.bmp falls to the first, and the toolbar and POOM
// strips are built in, which leaves nine; the skin file comes last as the tenth. The order
// expected is backgrounds first, then images. back.bmp and ack.bmp both stay, although one name
// contains the other.
TEST_F(SkinPackListBuildTest, ListsTheSkinsFilesInOrder) {
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("shared.bmp")).ok());
    // Same name: the first stays.
    EXPECT_TRUE(skin.AddBackground(other + QStringLiteral("shared.bmp")).ok());
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("gone.bmp")).ok()); // missing, yet listed
    skin.SetBackgroundAgenda(QStringLiteral("lost.bmp"));             // missing, listed too
    skin.SetBackgroundEmail(QStringLiteral("Email.BMP"));             // found as email.bmp
    skin.SetBackgroundTasks(QStringLiteral("back.bmp"));
    skin.SetBackgroundLaunch(QStringLiteral("ack.bmp"));
    skin.SetBackgroundMyGlance(other + QStringLiteral("glance.jpg"));
    skin.SetImagesToolbar(QStringLiteral("defaulttool.bmp")); // the built-in toolbar strip
    skin.SetImagesSecondBar(QStringLiteral("bar2.gif"));
    skin.SetImagesPageSelect(QStringLiteral("DefaultTool.bmp")); // not page select's own
    skin.SetImagesPOOM(QStringLiteral("DEFAULTPOOM.BMP"));

    EXPECT_EQ(build(),
              (QStringList{wd + "shared.bmp", wd + "gone.bmp", wd + "lost.bmp", wd + "email.bmp",
                           wd + "back.bmp", wd + "ack.bmp", other + "glance.jpg", wd + "bar2.gif",
                           wd + "DefaultTool.bmp", wd + "my.blue.gwy"}));
    // A picture the skin names is never left out unseen: every missing one is
    // there to be told.
    EXPECT_EQ(SkinPackList::missing(build()), (QStringList{wd + "gone.bmp", wd + "lost.bmp"}));
}

// Each image slot leaves out its own built-in name, in any case, even though a file of that name
// lies in the working folder. The same name in another slot is an ordinary picture:
// DefaultTool.bmp is dropped for the toolbar but listed for page select.
TEST_F(SkinPackListBuildTest, BuiltInStripsAreLeftOutOnlyInTheirOwnPlace) {
    struct Case {
        void (CGlanceway::*set)(const QString&);
        const char* value;
        bool listed;
    };
    const Case cases[] = {
        {&CGlanceway::SetImagesPageSelect, "defaultpage.BMP", false},
        {&CGlanceway::SetImagesPageSelect, "DefaultTool.bmp", true},
        {&CGlanceway::SetImagesToolbar, "DefaultTool.bmp", false},
        {&CGlanceway::SetImagesSecondBar, "DEFAULTTOOL.BMP", false},
        {&CGlanceway::SetImagesToolbar, "DefaultPOOM.bmp", true},
        {&CGlanceway::SetImagesPOOM, "defaultpoom.bmp", false},
        {&CGlanceway::SetImagesPOOM, "defaultpage.BMP", true},
        {&CGlanceway::SetBackgroundAgenda, "DefaultTool.bmp", true}, // backgrounds have none
        {&CGlanceway::SetImagesToolbar, "[Default]", false},
    };
    for (const Case& c : cases) {
        // A new skin for each case, so that no picture of an earlier case is counted.
        CGlanceway one;
        one.SetWorkingDirectoryProvider([this] { return wd; });
        (one.*c.set)(QString::fromLatin1(c.value));
        const QStringList list = SkinPackList::build(one, wd, QStringLiteral("my.blue.gwy"));
        // The skin file is always there, so 1 means the picture was left out and 2 that it was
        // listed.
        EXPECT_EQ(list.size(), c.listed ? 2 : 1) << c.value << ": " << list.join(' ').toStdString();
        EXPECT_EQ(list.back(), wd + "my.blue.gwy");
    }
}

TEST_F(SkinPackListBuildTest, ANewSkinListsItsFileAlone) {
    EXPECT_EQ(build(), QStringList{wd + "my.blue.gwy"});
}

} // namespace

namespace {

// The add rule as it reads: a name is refused when any listed file has the
// same name without regard to case.
bool addByComparingEach(QStringList& list, const QString& path) {
    const auto nameOf = [](const QString& p) {
        CPathParse parse;
        parse.SetFullPath(p);
        return parse.file();
    };
    const QString name = nameOf(path);
    // An empty name is refused as soon as the list holds anything, whatever that is; other names
    // are compared with each listed one.
    if (name.isEmpty() ? !list.isEmpty()
                       : std::any_of(list.begin(), list.end(), [&](const QString& e) {
                             return nameOf(e).compare(name, Qt::CaseInsensitive) == 0;
                         }))
        return false;
    list.append(path);
    return true;
}

} // namespace

// Listing looks names up among those already listed instead of comparing
// with each; it takes and refuses exactly the same names, letters beyond
// ASCII included.
TEST(SkinPackListTest, AddTakesTheNamesTheRuleTakes) {
    const QStringList stems{
        QStringLiteral("back"),       QStringLiteral("BACK"),      QStringLiteral("Back"),
        QStringLiteral("caf\u00e9"),  QStringLiteral("CAF\u00c9"), QStringLiteral("stra\u00dfe"),
        QStringLiteral("STRASSE"),    QStringLiteral("\u0160ab"),  QStringLiteral("\u0161AB"),
        QStringLiteral("k\u212a"),    QStringLiteral("KK"),        QStringLiteral("\U00010400"),
        QStringLiteral("\U00010428"), QStringLiteral("\u00ff"),    QStringLiteral("\u0178")};
    const QStringList folders{QStringLiteral("/skins/"), QStringLiteral("C:\\art\\"),
                              QStringLiteral("/other/")};
    // A fixed seed gives the same paths on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int round = 0; round < 200; ++round) {
        QStringList fast;
        QStringList reference;
        // At most nine of twelve draws can be taken, eight names and a bare folder as the very
        // first, so each round has refusals too.
        for (int i = 0; i < 12; ++i) {
            QString path = folders[random.bounded(folders.size())];
            // One draw in ten, on average, stays a bare folder, whose file name is empty.
            if (random.bounded(10) > 0)
                path += stems[random.bounded(stems.size())] + QStringLiteral(".bmp");
            ASSERT_EQ(SkinPackList::add(fast, path), addByComparingEach(reference, path))
                << path.toStdString();
        }
        // Equal answers are not enough: both lists must also hold the same paths in the same
        // order.
        ASSERT_EQ(fast, reference);
    }
}
