// One folder under many names, and files inside a folder or out of it, told
// by the disk, not by the spelling.
#include "document/glanceway.h"
#include "document/inside_folder.h"
#include "document/same_folder.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;
using testsupport::TempFolder;

namespace {

// skins/ and Skins/ (two folders here), a link to skins/, skins/art/, and a
// folder whose name starts like skins.
struct Folders {
    TempFolder t;
    Folders() {
        for (const QString& name : {u"skins/art"_s, u"Skins"_s, u"skins2"_s})
            EXPECT_TRUE(QDir().mkpath(t.file(name)));
        EXPECT_TRUE(QFile::link(t.file(u"skins"_s), t.file(u"link-to-skins"_s)));
    }
    QString operator()(const QString& name) const { return t.file(name); }
};

} // namespace

TEST(SameFolder, IsTheFolderOnDisk) {
    const Folders f;
    const struct {
        QString a;
        QString b;
        bool same;
    } cases[] = {
        {f(u"skins/"_s), f(u"skins/"_s), true},
        {f(u"skins/"_s), f(u"skins"_s), true},
        {f(u"skins/"_s), f(u"skins/art/../"_s), true},
        {f(u"skins/"_s), f(u"link-to-skins/"_s), true},
        // Folders told apart by letter case are two folders here.
        {f(u"skins/"_s), f(u"Skins/"_s), false},
        {f(u"skins/"_s), f(u"skins2/"_s), false},
        {f(u"skins/"_s), f(u"skins/art/"_s), false},
        // A folder on disk is never one that is not.
        {f(u"skins/"_s), f(u"SKINS/"_s), false},
        // Not on this disk: the texts decide, as the device compares them.
        {u"/no/such/"_s, u"/no/such/"_s, true},
        {u"C:\\skins\\"_s, u"C:\\SKINS\\"_s, true},
        {u"C:\\skins\\"_s, u"C:\\skins"_s, true},
        {u"C:\\skins\\"_s, u"D:\\skins\\"_s, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSameFolder(c.a, c.b), c.same)
            << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ(isSameFolder(c.b, c.a), c.same)
            << c.b.toStdString() << " / " << c.a.toStdString();
    }
}

TEST(InsideFolder, FilesInTheFolderOrBelowItLinksResolved) {
    const Folders f;
    testsupport::writeBytes(f(u"skins/bg.bmp"_s), "in");
    testsupport::writeBytes(f(u"skins/art/bar.bmp"_s), "in");
    testsupport::writeBytes(f(u"Skins/bg.bmp"_s), "out");
    testsupport::writeBytes(f(u"out.bmp"_s), "out");
    ASSERT_TRUE(QFile::link(u"/etc/passwd"_s, f(u"skins/passwd.bmp"_s)));
    ASSERT_TRUE(QFile::link(f(u"out.bmp"_s), f(u"skins/out-link.bmp"_s)));
    ASSERT_TRUE(QFile::link(f(u"skins/bg.bmp"_s), f(u"in-link.bmp"_s)));
    ASSERT_TRUE(QFile::link(f(u"gone.bmp"_s), f(u"skins/dangling.bmp"_s)));

    const struct {
        QString file;
        bool inside;
    } cases[] = {
        {f(u"skins/bg.bmp"_s), true},        {f(u"skins/art/bar.bmp"_s), true},
        {f(u"skins/art/../bg.bmp"_s), true}, {f(u"link-to-skins/bg.bmp"_s), true},
        {f(u"in-link.bmp"_s), true},         {f(u"skins/missing.bmp"_s), true},
        {f(u"skins/../out.bmp"_s), false},   {f(u"out.bmp"_s), false},
        {f(u"Skins/bg.bmp"_s), false},       {f(u"skins2/bg.bmp"_s), false},
        {f(u"skins/passwd.bmp"_s), false},   {f(u"skins/out-link.bmp"_s), false},
        {f(u"skins/dangling.bmp"_s), false}, {u"/etc/passwd"_s, false},
    };
    for (const QString& folder : {f(u"skins/"_s), f(u"link-to-skins"_s)}) {
        const InsideFolder inside(folder);
        for (const auto& c : cases)
            EXPECT_EQ(inside.contains(c.file), c.inside)
                << c.file.toStdString() << " in " << folder.toStdString();
    }
    EXPECT_TRUE(isInsideFolder(f(u"skins/bg.bmp"_s), f(u"skins/"_s)));
}

// A picture named by a path into the skin's own folder is named bare, and
// one of another folder keeps its path, even when the two folders' names
// differ only in letter case.
TEST(SameFolder, DecidesWhichPicturesTheSkinNamesBare) {
    const Folders f;
    CGlanceway skin;
    const QString workingDirectory = f(u"skins/"_s);
    skin.SetWorkingDirectoryProvider([workingDirectory] { return workingDirectory; });
    const struct {
        QString value;
        QString stored;
    } cases[] = {
        {f(u"skins/t1.bmp"_s), u"t1.bmp"_s},
        {f(u"link-to-skins/t1.bmp"_s), u"t1.bmp"_s},
        {f(u"Skins/t2.bmp"_s), f(u"Skins/t2.bmp"_s)},
        {f(u"SKINS/t3.bmp"_s), f(u"SKINS/t3.bmp"_s)},
    };
    for (const auto& c : cases) {
        skin.SetBackgroundAgenda(c.value);
        EXPECT_EQ(skin.BackgroundAgenda(), c.stored);
    }
}
