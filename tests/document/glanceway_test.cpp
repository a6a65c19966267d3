/*
 * Checks the skin document as a plain value: what its setters store, how its shared background
 * list grows and shrinks, and what copies share. Image names are cleaned against a working
 * directory that the document gets from a callback, so that callback must be set before the
 * setters run. The list reports its highest index instead of its length, and -1 when empty. Adding
 * and removing return an Outcome, and a refused change leaves the document equal to a copy taken
 * before it.
 */
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_file_limits.h"

#include "skin_with_backgrounds.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

CGlanceway documentIn(const QString& workingDirectory) {
    CGlanceway skin;
    // The lambda keeps its own copy of the path, so the returned document does not depend on the
    // caller's string.
    skin.SetWorkingDirectoryProvider([workingDirectory] { return workingDirectory; });
    return skin;
}

// Minimal list control: what LoadBackgroundList fills.
struct FakeList {
    // The list starts with an old entry, so a test can tell a list that was cleared from one that
    // was not touched.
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
    // In the first row the outer blanks go, the inner one becomes an underscore, and the comma and
    // equals sign are dropped. A path into the working directory is cut to its bare name, with
    // letter case ignored for the C: paths. A relative path with a folder in it is completed with
    // the working directory.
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
        // The folder takes the separator of its path, here as on Windows.
        {"/home/ann/skins/", "readme", "/home/ann/skins/readme/"},
        {"/home/ann/skins/", "/srv/art", "/srv/art/"},
    };
    for (const ImageCase& c : cases) {
        CGlanceway skin = documentIn(QString::fromUtf8(c.workingDirectory));
        skin.SetBackgroundAgenda(QString::fromUtf8(c.value));
        EXPECT_EQ(skin.BackgroundAgenda(), QString::fromUtf8(c.stored)) << c.value;
        skin.SetImagesPOOM(QString::fromUtf8(c.value));
        EXPECT_EQ(skin.ImagesPOOM(), QString::fromUtf8(c.stored)) << c.value;
    }
}

// Covers the seven image setters that the table above does not call.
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
    // The blanks around the word are trimmed, and its letter case is kept as given.
    skin.SetImagesToolbar(QStringLiteral("  [Default] "));
    EXPECT_EQ(skin.ImagesToolbar(), "[Default]");
    skin.SetImagesSecondBar(QStringLiteral("[default]"));
    EXPECT_EQ(skin.ImagesSecondBar(), "[default]");
    // For a background the word has no special meaning. Having no dot, it is taken for a folder
    // below the working directory.
    skin.SetBackgroundAgenda(QStringLiteral("[Default]"));
    EXPECT_EQ(skin.BackgroundAgenda(), "C:\\skins\\[Default]\\");
}

TEST(CGlanceway, SkinNameSetterDropsWhatTheDeviceCannotRead) {
    CGlanceway skin;
    skin.SetSkinName(QStringLiteral("My Skin, v=2"));
    EXPECT_EQ(skin.SkinName(), "My_Skin_v2");
    // Unlike image names, a skin name is not trimmed: its outer blanks turn into underscores too.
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
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("sky.bmp")).ok());
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("sea.bmp")).ok());
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("sky.bmp")).ok());
    // Three entries give 2, the highest index.
    EXPECT_EQ(skin.NumBackgrounds(), 2);
    EXPECT_EQ(skin.BackgroundCountMarker(), 2);
    EXPECT_EQ(skin.msJustAdded, "sky.bmp");
    EXPECT_EQ(skin.BackgroundItem(1), "sea.bmp");

    // Both copies of the name go at once, although the case differs, which leaves one entry and a
    // marker of 0.
    EXPECT_TRUE(skin.RemoveBackground(QStringLiteral("SKY.BMP")).ok());
    EXPECT_EQ(skin.Backgrounds(), QStringList{QStringLiteral("sea.bmp")});
    EXPECT_EQ(skin.BackgroundCountMarker(), 0);

    EXPECT_TRUE(skin.RemoveBackground(QStringLiteral("sea.bmp")).ok());
    EXPECT_EQ(skin.NumBackgrounds(), -1);
    EXPECT_EQ(skin.BackgroundCountMarker(), -1);
}

TEST(CGlanceway, RemovingRebuildsTheListAsTheReaderDoes) {
    CGlanceway skin;
    EXPECT_TRUE(skin.AddBackground(QString()).ok());
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("a~~b")).ok());
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("c.bmp")).ok());
    // The name is not in the list, yet the call succeeds and still rebuilds it. One entry is lost
    // and another splits in two, so the length is three before and after.
    EXPECT_TRUE(skin.RemoveBackground(QStringLiteral("none.bmp")).ok());
    // The leading empty entry disappears and "a~~b" falls into two.
    EXPECT_EQ(skin.Backgrounds(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c.bmp")}));
    EXPECT_EQ(skin.BackgroundCountMarker(), 2);
}

TEST(CGlanceway, LoadBackgroundListShowsNothingWhileTheMarkerIsNegative) {
    CGlanceway skin;
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("a.bmp")).ok());
    FakeList list;
    // A single entry has index 0, which already counts as a filled list, so it is shown and the
    // old entry is gone.
    skin.LoadBackgroundList(list);
    EXPECT_EQ(list.items, QStringList{QStringLiteral("a.bmp")});
}

TEST(CGlanceway, CopiesAreIndependent) {
    CGlanceway a;
    a.RectMain() = CRect(1, 2, 3, 4);
    EXPECT_TRUE(a.AddBackground(QStringLiteral("x.bmp")).ok());
    CGlanceway b = a;
    // RectMain() and ColorExMail() give access to the document's own data, so writing through them
    // changes b and must not reach a.
    b.RectMain().Left = 0;
    EXPECT_TRUE(b.AddBackground(QStringLiteral("y.bmp")).ok());
    b.ColorExMail().High.R = 7;
    EXPECT_EQ(a.RectMain(), CRect(1, 2, 3, 4));
    EXPECT_EQ(a.NumBackgrounds(), 0);
    EXPECT_EQ(a.ColorExMail().High.R, 255);
    EXPECT_FALSE(a == b);
}

TEST(CGlanceway, TheSharedListStopsWhereTheFileCanNoLongerCountIt) {
    CGlanceway skin = skinWithBackgrounds(SkinFileLimits::kMaxBackgrounds);
    // The limit is 32767 entries, so the highest index is 32766.
    EXPECT_EQ(skin.NumBackgrounds(), 32766);
    EXPECT_EQ(skin.BackgroundCountMarker(), 32766);

    // This copy also holds the name last added, so the comparison below would catch a refused call
    // that had already recorded the new name.
    const CGlanceway before = skin;
    const Outcome refused = skin.AddBackground(QStringLiteral("one more.bmp"));
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.reason(), DocumentTexts::kCannotAddBackground.arg("one more.bmp").arg(32767));
    EXPECT_TRUE(skin == before) << "the list and the name last added stay as they were";

    // Room again once one is gone.
    ASSERT_TRUE(skin.RemoveBackground(QStringLiteral("b0.bmp")).ok());
    EXPECT_TRUE(skin.AddBackground(QStringLiteral("one more.bmp")).ok());
    EXPECT_EQ(skin.BackgroundCountMarker(), 32766);
}

TEST(CGlanceway, ARemovalThatWouldSplitTheListPastTheCountIsRefused) {
    CGlanceway skin = skinWithBackgrounds(SkinFileLimits::kMaxBackgrounds);
    // This leaves 32766 entries. Adding "a~~b" as one entry fills the list to 32767 again, and the
    // split on rebuilding would make it 32768.
    ASSERT_TRUE(skin.RemoveBackground(QStringLiteral("b1.bmp")).ok());
    // Read back, "a~~b" is two entries: removing anything rebuilds it so.
    ASSERT_TRUE(skin.AddBackground(QStringLiteral("a~~b")).ok());
    const CGlanceway before = skin;
    // Nothing matches this name, but the rebuild alone would pass the limit, so even this removal
    // is refused and "a~~b" stays one entry.
    const Outcome refused = skin.RemoveBackground(QStringLiteral("none.bmp"));
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.reason().contains("none.bmp")) << refused.reason().toStdString();
    EXPECT_TRUE(skin == before);
    EXPECT_EQ(skin.BackgroundCountMarker(), 32766);
}
