// Runs on the tree that `cmake --install` made; HUELOOM_INSTALLED_PREFIX
// names its prefix folder (DESTDIR/usr).
#include "guide_checks.h"

#include "platform/help_file_location.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

QString prefix() {
    return qEnvironmentVariable("HUELOOM_INSTALLED_PREFIX");
}

// The installed program finds the installed guide, pictures and all, from
// its own folder and nothing else.
TEST(InstalledFiles, ProgramFindsTheGuide) {
    ASSERT_FALSE(prefix().isEmpty()) << "HUELOOM_INSTALLED_PREFIX is not set";
    const QString bin = prefix() + QStringLiteral("/bin");
    ASSERT_TRUE(QFileInfo(bin + QStringLiteral("/hueloom-cli")).isExecutable());
    const QString found = findHelpFile(bin);
    EXPECT_EQ(
        found,
        QFileInfo(prefix() + QStringLiteral("/share/hueloom/Hueloom.hlp")).canonicalFilePath());
    const GuideProblems problems = inspectGuide(found);
    EXPECT_TRUE(problems.loaded);
    EXPECT_EQ(problems.missingPictures, QStringList());
    EXPECT_EQ(problems.wrongSizePictures, QStringList());
}

// Each icon of the hicolor theme is of the size its folder says.
TEST(InstalledFiles, IconsAreTheSizeOfTheirFolder) {
    const QDir theme(prefix() + QStringLiteral("/share/icons/hicolor"));
    const QStringList sizes = theme.entryList({QStringLiteral("*x*")}, QDir::Dirs);
    EXPECT_EQ(sizes.size(), 8);
    for (const QString& folder : sizes) {
        const int side = folder.section(QLatin1Char('x'), 0, 0).toInt();
        const QImage icon(
            theme.filePath(folder + QStringLiteral("/apps/example.hueloom.Hueloom.png")));
        EXPECT_EQ(icon.size(), QSize(side, side)) << folder.toStdString();
    }
}

} // namespace
