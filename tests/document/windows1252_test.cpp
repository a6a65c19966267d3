#include "document/windows1252.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteReadsAndWritesBackUnchanged) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Windows1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC)); // the euro sign
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    const auto back = Windows1252::encode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
}

TEST(Windows1252, NamesTheFirstCharacterItCannotHold) {
    Windows1252::EncodeError error{};
    EXPECT_FALSE(Windows1252::encode(QStringLiteral("Sky \u2603 and \u4E2D"), &error));
    EXPECT_EQ(error.character, QChar(0x2603));
    EXPECT_EQ(error.position, 4);
}

TEST(Windows1252, NamesACharacterBeyondTheBasicPlaneWhole) {
    Windows1252::EncodeError error{};
    EXPECT_FALSE(Windows1252::encode(QString::fromUtf8("Sky \U0001F600!"), &error));
    EXPECT_EQ(error.character, QString::fromUtf8("\U0001F600"));
    EXPECT_EQ(error.codePoint, U'\U0001F600');
    EXPECT_EQ(error.position, 4);

    // Half a pair on its own is named as it stands.
    EXPECT_FALSE(Windows1252::encode(QString(QChar(0xD83D)) + QStringLiteral("x"), &error));
    EXPECT_EQ(error.codePoint, 0xD83Du);
}

// Plain text is taken in blocks of sixteen; each byte must read and write
// back the same wherever it falls, in a block or in the rest after the last.
TEST(Windows1252, EveryByteAtEveryPlaceOfALongLineReadsAndWritesBack) {
    const QString table = Windows1252::decode([] {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        return all;
    }());
    for (int at = 0; at < 40; ++at) {
        for (int b = 0x80; b < 0x100; ++b) {
            QByteArray line(40, 'a');
            line[at] = static_cast<char>(b);
            const QString text = Windows1252::decode(line);
            ASSERT_EQ(text[at], table[b]) << at << " " << b;
            ASSERT_EQ(text.count(QLatin1Char('a')), 39) << at << " " << b;
            const auto back = Windows1252::encode(text);
            ASSERT_TRUE(back) << at << " " << b;
            ASSERT_EQ(*back, line) << at << " " << b;
        }
    }
    // A character the code page lacks is found wherever it stands.
    for (int at = 0; at < 40; ++at) {
        QString text(40, QLatin1Char('a'));
        text[at] = QChar(0x0100);
        Windows1252::EncodeError error;
        EXPECT_FALSE(Windows1252::encode(text, &error)) << at;
        EXPECT_EQ(error.position, at);
    }
}
