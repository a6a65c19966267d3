#include "platform/help_file_location.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

using testsupport::TempFolder;

// A tree like an installed prefix: bin/ for the program, share/hueloom/ for
// the guide.  Each case puts the guide (or a folder of its name) in places.
struct LookupCase {
    const char* name;
    bool besideFile;
    bool besideFolder; // a folder named Hueloom.hlp beside the program
    bool installed;
    const char* expected; // relative to the tree
};

const LookupCase kCases[] = {
    {"BuildTree", true, false, false, "bin/Hueloom.hlp"},
    {"Installed", false, false, true, "share/hueloom/Hueloom.hlp"},
    {"BesideComesFirst", true, false, true, "bin/Hueloom.hlp"},
    {"NeitherNamesBeside", false, false, false, "bin/Hueloom.hlp"},
    {"FolderOfThatNameIsNoGuide", false, true, true, "share/hueloom/Hueloom.hlp"},
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpFileLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(HelpFileLookup, FindsTheGuide) {
    const LookupCase& c = GetParam();
    TempFolder tree;
    QDir root(tree.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/hueloom")));
    if (c.besideFile)
        testsupport::writeBytes(tree.file(QStringLiteral("bin/Hueloom.hlp")), "<p>build</p>");
    if (c.besideFolder) {
        ASSERT_TRUE(root.mkpath(QStringLiteral("bin/Hueloom.hlp")));
    }
    if (c.installed)
        testsupport::writeBytes(tree.file(QStringLiteral("share/hueloom/Hueloom.hlp")),
                                "<p>installed</p>");

    const QString found = findHelpFile(tree.file(QStringLiteral("bin")));
    // A plain path, without "bin/..", so that a message shows it as it is.
    const QFileInfo expected(tree.file(QString::fromLatin1(c.expected)));
    EXPECT_EQ(found, expected.isFile() ? expected.canonicalFilePath()
                                       : QDir::cleanPath(expected.absoluteFilePath()));
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpFileLookup, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The program may be reached through a link to its folder; the guide is then
// the one of the tree the folder really lies in.
TEST(HelpFileLookupLinks, FollowsTheProgramFolderWhereItReallyIs) {
    TempFolder tree;
    QDir root(tree.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("real/bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("real/share/hueloom")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("elsewhere")));
    testsupport::writeBytes(tree.file(QStringLiteral("real/share/hueloom/Hueloom.hlp")), "<p/>");
    ASSERT_TRUE(QFile::link(tree.file(QStringLiteral("real/bin")),
                            tree.file(QStringLiteral("elsewhere/bin"))));

    const QString found = findHelpFile(tree.file(QStringLiteral("elsewhere/bin")));
    EXPECT_TRUE(QFileInfo(found).isFile()) << found.toStdString();
    EXPECT_EQ(
        found,
        QFileInfo(tree.file(QStringLiteral("real/share/hueloom/Hueloom.hlp"))).canonicalFilePath());
}

} // namespace
