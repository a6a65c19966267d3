#include "document/glanceway.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

CGlanceway documentIn(const QString& workingDirectory) {
    CGlanceway skin;
    skin.SetWorkingDirectoryProvider([workingDirectory] { return workingDirectory; });
    return skin;
}

// Minimal list control: what LoadBackgroundList fills.
struct FakeList {
    QStringList items{QStringLiteral("stale")};
    void clear() { items.clear(); }
    void addItem(const QString& s) { items.append(s); }
};

} // namespace

struct ImageCase {
    const char* workingDirectory;
    const char* value;
    const char* stored;
};

TEST(CGlanceway, ImageSettersCleanNamesAgainstTheWorkingDirectory) {
    const ImageCase cases[] = {
        {"C:\\skins\\", " my pic,1=.bmp ", "my_pic1.bmp"},
        {"C:\\skins\\", "D:\\art\\my pic.bmp", "D:\\art\\my_pic.bmp"},
        {"C:\\skins\\", "C:\\SKINS\\pic.bmp", "pic.bmp"},
        {"C:\\skins\\", "", ""},
        // A name without a dot is taken for a folder, which is not the
        // working directory.
        {"C:\\skins\\", "readme", "C:\\skins\\readme\\"},
        {"/home/ann/skins/", "sky blue.bmp", "sky_blue.bmp"},
        {"/home/ann/skins/", "/home/ann/skins/sky.bmp", "sky.bmp"},
        {"/home/ann/skins/", "/srv/art/a b.bmp", "/srv/art/a_b.bmp"},
        {"/home/ann/skins/", "art/x y.bmp", "/home/ann/skins/art/x_y.bmp"},
    };
    for (const ImageCase& c : cases) {
        CGlanceway skin = documentIn(QString::fromUtf8(c.workingDirectory));
        skin.SetBackgroundAgenda(QString::fromUtf8(c.value));
        EXPECT_EQ(skin.BackgroundAgenda(), QString::fromUtf8(c.stored)) << c.value;
        skin.SetImagesPOOM(QString::fromUtf8(c.value));
        EXPECT_EQ(skin.ImagesPOOM(), QString::fromUtf8(c.stored)) << c.value;
    }
}

TEST(CGlanceway, EveryImageSetterCleans) {
    CGlanceway skin = documentIn(QStringLiteral("C:\\skins\\"));
    skin.SetBackgroundEmail(QStringLiteral("a b.bmp"));
    skin.SetBackgroundTasks(QStringLiteral("a b.bmp"));
    skin.SetBackgroundLaunch(QStringLiteral("a b.bmp"));
    skin.SetBackgroundMyGlance(QStringLiteral("a b.bmp"));
    skin.SetImagesToolbar(QStringLiteral("a b.bmp"));
    skin.SetImagesSecondBar(QStringLiteral("a b.bmp"));
    skin.SetImagesPageSelect(QStringLiteral("a b.bmp"));
    for (const QString& v : {skin.BackgroundEmail(), skin.BackgroundTasks(),
                             skin.BackgroundLaunch(), skin.BackgroundMyGlance(),
                             skin.ImagesToolbar(), skin.ImagesSecondBar(), skin.ImagesPageSelect()})
        EXPECT_EQ(v, "a_b.bmp");
}

TEST(CGlanceway, StripsKeepTheDefaultWordBackgroundsDoNot) {
    CGlanceway skin = documentIn(QStringLiteral("C:\\skins\\"));
    skin.SetImagesToolbar(QStringLiteral("  [Default] "));
    EXPECT_EQ(skin.ImagesToolbar(), "[Default]");
    skin.SetImagesSecondBar(QStringLiteral("[default]"));
    EXPECT_EQ(skin.ImagesSecondBar(), "[default]");
    skin.SetBackgroundAgenda(QStringLiteral("[Default]"));
    EXPECT_EQ(skin.BackgroundAgenda(), "C:\\skins\\[Default]\\");
}

TEST(CGlanceway, SkinNameSetterDropsWhatTheDeviceCannotRead) {
    CGlanceway skin;
    skin.SetSkinName(QStringLiteral("My Skin, v=2"));
    EXPECT_EQ(skin.SkinName(), "My_Skin_v2");
    skin.SetSkinName(QStringLiteral(" x "));
    EXPECT_EQ(skin.SkinName(), "_x_");
}

TEST(CGlanceway, NewDocumentHasNoSharedBackgrounds) {
    CGlanceway skin;
    EXPECT_EQ(skin.NumBackgrounds(), -1);
    EXPECT_EQ(skin.BackgroundCountMarker(), -1);
    FakeList list;
    skin.LoadBackgroundList(list);
    EXPECT_TRUE(list.items.isEmpty());
}

TEST(CGlanceway, BackgroundListKeepsDuplicatesAndRemovesWithoutRegardToCase) {
    CGlanceway skin;
    skin.AddBackground(QStringLiteral("sky.bmp"));
    skin.AddBackground(QStringLiteral("sea.bmp"));
    skin.AddBackground(QStringLiteral("sky.bmp"));
    EXPECT_EQ(skin.NumBackgrounds(), 2);
    EXPECT_EQ(skin.BackgroundCountMarker(), 2);
    EXPECT_EQ(skin.msJustAdded, "sky.bmp");
    EXPECT_EQ(skin.BackgroundItem(1), "sea.bmp");

    skin.RemoveBackground(QStringLiteral("SKY.BMP"));
    EXPECT_EQ(skin.Backgrounds(), QStringList{QStringLiteral("sea.bmp")});
    EXPECT_EQ(skin.BackgroundCountMarker(), 0);

    skin.RemoveBackground(QStringLiteral("sea.bmp"));
    EXPECT_EQ(skin.NumBackgrounds(), -1);
    EXPECT_EQ(skin.BackgroundCountMarker(), -1);
}

TEST(CGlanceway, RemovingRebuildsTheListAsTheReaderDoes) {
    CGlanceway skin;
    skin.AddBackground(QString());
    skin.AddBackground(QStringLiteral("a~~b"));
    skin.AddBackground(QStringLiteral("c.bmp"));
    skin.RemoveBackground(QStringLiteral("none.bmp"));
    // The leading empty entry disappears and "a~~b" falls into two.
    EXPECT_EQ(skin.Backgrounds(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c.bmp")}));
    EXPECT_EQ(skin.BackgroundCountMarker(), 2);
}

TEST(CGlanceway, LoadBackgroundListShowsNothingWhileTheMarkerIsNegative) {
    CGlanceway skin;
    skin.AddBackground(QStringLiteral("a.bmp"));
    FakeList list;
    skin.LoadBackgroundList(list);
    EXPECT_EQ(list.items, QStringList{QStringLiteral("a.bmp")});
}

TEST(CGlanceway, CopiesAreIndependent) {
    CGlanceway a;
    a.RectMain() = CRect(1, 2, 3, 4);
    a.AddBackground(QStringLiteral("x.bmp"));
    CGlanceway b = a;
    b.RectMain().Left = 0;
    b.AddBackground(QStringLiteral("y.bmp"));
    b.ColorExMail().High.R = 7;
    EXPECT_EQ(a.RectMain(), CRect(1, 2, 3, 4));
    EXPECT_EQ(a.NumBackgrounds(), 0);
    EXPECT_EQ(a.ColorExMail().High.R, 255);
    EXPECT_FALSE(a == b);
}
