#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

namespace {

// The sizes a desktop asks for; the window and the About box take theirs
// from these resources.
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

TEST(IconResources, EverySizeIsThereAndNoOther) {
    QStringList expected;
    for (int size : kSizes)
        expected.append(QStringLiteral("hueloom-%1.png").arg(size));
    QStringList listed = QDir(QStringLiteral(":/icons")).entryList();
    expected.sort();
    listed.sort();
    EXPECT_EQ(listed, expected);
}

// A square picture on a transparent ground: the corners let the desktop show
// through, the screen in the middle is solid.
TEST(IconResources, EachIsSquareWithATransparentGround) {
    for (int size : kSizes) {
        const QImage icon(QStringLiteral(":/icons/hueloom-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel()) << size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
}

} // namespace
