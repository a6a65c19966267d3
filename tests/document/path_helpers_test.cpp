/*
 * Checks how path texts are split into drive, folder, file name and extension, and how picture
 * names are joined to a folder or cut down to the bare name. A CPathParse takes one path through
 * SetFullPath and gives the parts back through its getters; the free functions work on their
 * arguments alone. Paths with backslashes and with slashes go through the same code on every
 * platform. The paths are handled as text, so none of the files or folders named here has to
 * exist.
 */
#include "document/path_helpers.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <QDir>

// One path with the parts expected from it. The folder includes the drive and ends in a separator;
// the extension has no leading dot.
struct ParseCase {
    const char* path;
    const char* drive;
    const char* folder;
    const char* file;
    const char* extension;
};

TEST(CPathParse, SplitsPathsOfBothPlatforms) {
    // Without a dot anywhere in the path, the last part is taken for a folder. With one, it is the
    // file, and the extension starts after its first dot, so "my.skin.gwy" gives "skin.gwy".
    const ParseCase cases[] = {
        {"C:\\skins\\bar.bmp", "C:", "C:\\skins\\", "bar.bmp", "bmp"},
        {"C:\\skins\\", "C:", "C:\\skins\\", "", ""},
        {"C:\\skins", "C:", "C:\\skins\\", "", ""},
        // A dot only in the folder: the last part is the file, and its
        // extension is all of it.
        {"C:\\my.skins\\readme", "C:", "C:\\my.skins\\", "readme", "readme"},
        {"my.skin.gwy", "", "", "my.skin.gwy", "skin.gwy"},
        {"C:/art/bar.bmp", "C:", "C:/art/", "bar.bmp", "bmp"},
        {"/home/ann/skins/blue.gwy", "", "/home/ann/skins/", "blue.gwy", "gwy"},
        {"/home/ann/skins/", "", "/home/ann/skins/", "", ""},
        {"art/bar.bmp", "", "art/", "bar.bmp", "bmp"},
        // A folder named without its last separator gets the one its path
        // uses.
        {"/skins/readme", "", "/skins/readme/", "", ""},
        {"C:/art/sub", "C:", "C:/art/sub/", "", ""},
        {"C:\\art/sub", "C:", "C:\\art/sub/", "", ""},
        {"D:\\my.art/readme", "D:", "D:\\my.art/", "readme", "readme"},
    };
    for (const ParseCase& c : cases) {
        CPathParse p;
        p.SetFullPath(QString::fromUtf8(c.path));
        EXPECT_EQ(p.FullPath(), QString::fromUtf8(c.path));
        EXPECT_EQ(p.Drive(), QString::fromUtf8(c.drive)) << c.path;
        EXPECT_EQ(p.Path(), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(p.file(), QString::fromUtf8(c.file)) << c.path;
        EXPECT_EQ(p.Extension(), QString::fromUtf8(c.extension)) << c.path;
    }
}

TEST(CPathParse, ANewPathClearsTheOldParts) {
    CPathParse p;
    p.SetFullPath(QStringLiteral("C:\\skins\\bar.bmp"));
    // This path has no drive, file or extension, so a part left over from the first one would
    // show.
    p.SetFullPath(QStringLiteral("folder"));
    EXPECT_EQ(p.Drive(), "");
    EXPECT_EQ(p.file(), "");
    EXPECT_EQ(p.Extension(), "");
    EXPECT_EQ(p.Path(), QStringLiteral("folder") + QDir::separator());
}

TEST(CPathParse, ABareNameOrNothingIsAFolderWithThePlatformsSeparator) {
    CPathParse p;
    p.SetFullPath(QStringLiteral("readme"));
    EXPECT_EQ(p.Path(), QStringLiteral("readme") + QDir::separator());
    p.SetFullPath(QString());
    EXPECT_EQ(p.Path(), QString(QDir::separator()));
    EXPECT_EQ(p.file(), "");
}

TEST(HasPath, TellsPathsFromBareNames) {
    // A drive or a leading separator makes a path. "art/bar.bmp" has neither, so it counts as a
    // name relative to the skin's folder.
    const std::pair<const char*, bool> cases[] = {
        {"bar.bmp", false},     {"C:bar.bmp", true},    {"\\bar.bmp", true},
        {"art/bar.bmp", false}, {"/tmp/bar.bmp", true}, {"", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HasPath(QString::fromUtf8(text)), expected) << text;
}

TEST(FullFileName, JoinsBareNamesAndTrimsPaths) {
    // A bare name keeps its leading blank, while a name with a path loses the blanks at both ends.
    EXPECT_EQ(FullFileName(" bar.bmp", "C:\\skins\\"), "C:\\skins\\ bar.bmp");
    EXPECT_EQ(FullFileName("  D:\\art\\bar.bmp ", "C:\\skins\\"), "D:\\art\\bar.bmp");
    EXPECT_EQ(FullFileName("bar.bmp", "/home/ann/skins/"), "/home/ann/skins/bar.bmp");
    EXPECT_EQ(FullFileName("/tmp/x.bmp  ", "/home/ann/skins/"), "/tmp/x.bmp");
}

TEST(StripPath, KeepsTheBareFileName) {
    EXPECT_EQ(StripPath("D:\\art\\bar.bmp"), "bar.bmp");
    EXPECT_EQ(StripPath("D:\\art\\"), "");
    EXPECT_EQ(StripPath("bar.bmp"), "bar.bmp");
    EXPECT_EQ(StripPath("/home/ann/art/bar.bmp"), "bar.bmp");
    // Left whole, in line with HasPath, which is false for a relative name like this.
    EXPECT_EQ(StripPath("art/bar.bmp"), "art/bar.bmp");
}
