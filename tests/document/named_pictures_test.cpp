// Which file a picture name stands for, and whether it lies outside the
// skin's folder once links are followed.
#include "document/glanceway.h"
#include "document/named_pictures.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using testsupport::writeBytes;

TEST(NamedPictures, APictureIsOutsideWhenItsFileIsOnceLinksAreFollowed) {
    testsupport::TempFolder dir;
    // The temporary folder may itself be reached through a link, while the outside paths expected
    // below are written with links already followed; starting from the canonical path lets them be
    // compared as plain text.
    const QString real = QFileInfo(dir.path()).canonicalFilePath() + "/";
    const QString other = real + "other/";
    const QString folder = real + "skin/";
    QDir().mkpath(folder + "sub");
    QDir().mkpath(other);
    writeBytes(folder + "a.bmp", "BM");
    writeBytes(folder + "sub/b.bmp", "BM");
    writeBytes(other + "secret.txt", "private");
    writeBytes(other + "c.bmp", "BM");
    writeBytes(real + "up.bmp", "BM");
    ASSERT_TRUE(QFile::link(other + "secret.txt", folder + "link.bmp"));
    ASSERT_TRUE(QFile::link(folder + "a.bmp", folder + "inlink.bmp"));
    // Here the link is a folder on the way, not the picture: "away/c.bmp" reads as a path below
    // the skin's folder although its file lies in the other one.
    ASSERT_TRUE(QFile::link(other, folder + "away"));
    // The skin's folder reached through a link of its own.
    ASSERT_TRUE(QFile::link(folder, real + "skinlink"));

    const struct {
        const char* name;
        QString found;   // empty: missing
        QString outside; // empty: inside
    } cases[] = {
        {"a.bmp", folder + "a.bmp", {}},
        {"A.BMP", folder + "a.bmp", {}},
        {"sub/b.bmp", folder + "sub/b.bmp", {}},
        {"inlink.bmp", folder + "inlink.bmp", {}},
        {"../up.bmp", folder + "../up.bmp", real + "up.bmp"},
        {"link.bmp", folder + "link.bmp", other + "secret.txt"},
        {"away/c.bmp", folder + "away/c.bmp", other + "c.bmp"},
        {"gone.bmp", {}, {}},
    };
    // Each case runs with the skin's folder named directly and named through a link. The second
    // round shows that both sides are followed before they are compared, or a.bmp below
    // "skinlink/" would count as outside.
    for (const QString& wd : {folder, real + "skinlink/"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(wd.toStdString() + " " + c.name);
            CGlanceway skin;
            // Only this picture is set, so one entry is expected, even for the missing gone.bmp.
            // The size is asserted because the entry is indexed right after.
            skin.SetBackgroundAgenda(QString::fromLatin1(c.name));
            const std::vector<NamedPictures::Picture> pictures = NamedPictures::of(skin, wd);
            ASSERT_EQ(pictures.size(), 1u);
            QString found = c.found;
            // The found path keeps the folder as it was given: in the second round
            // ".../skin/a.bmp" becomes ".../skinlink/a.bmp". The outside path has no links left,
            // so it is the same in both rounds.
            found.replace(folder, wd);
            EXPECT_EQ(pictures[0].found, found);
            EXPECT_EQ(pictures[0].outside, c.outside);
        }
    }
    // A path into the folder itself is inside; one elsewhere is not.
    CGlanceway skin;
    skin.SetBackgroundEmail(folder + "a.bmp");
    skin.SetBackgroundTasks(other + "c.bmp");
    const std::vector<NamedPictures::Picture> pictures = NamedPictures::of(skin, folder);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].outside, "");
    EXPECT_EQ(pictures[1].outside, other + "c.bmp");
}

TEST(NamedPictures, EveryPictureSetInOrderAndNoBuiltInStrip) {
    CGlanceway skin;
    // The blanks around the name are gone from both the name and the wanted path in the list
    // below.
    ASSERT_TRUE(skin.AddBackground(" shared.bmp ").ok());
    skin.SetBackgroundMyGlance("glance.bmp");
    skin.SetImagesToolbar("[default]");
    // Left out as a built-in strip although it has a folder in front and other letter case, just
    // as "[default]" is.
    skin.SetImagesSecondBar("art/DEFAULTTOOL.BMP");
    skin.SetImagesPOOM("poom.bmp");
    skin.SetImagesPageSelect("DefaultTool.bmp"); // not page select's own
    QStringList got;
    for (const NamedPictures::Picture& p : NamedPictures::of(skin, "/skins/"))
        got.append(p.member + "=" + p.name + "@" + p.wanted);
    // Joining member, name and wanted path into one text lets a single comparison check order,
    // spelling and absence. The wanted path is given without the file being there, since no
    // picture is made in this test.
    EXPECT_EQ(got, (QStringList{"Backgrounds=shared.bmp@/skins/shared.bmp",
                                "BackgroundMyGlance=glance.bmp@/skins/glance.bmp",
                                "ImagesPOOM=poom.bmp@/skins/poom.bmp",
                                "ImagesPageSelect=DefaultTool.bmp@/skins/DefaultTool.bmp"}));
}

} // namespace
