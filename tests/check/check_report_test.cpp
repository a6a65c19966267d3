// The text form of a report: a skin's own characters never reach a terminal
// as commands.
#include "check/check_codes.h"
#include "check/check_report.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(CheckReport, ControlCharactersAreShownEscaped) {
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("plain \u00e9 \u20ac C:\\art\\a.bmp"),
         QStringLiteral("plain \u00e9 \u20ac C:\\art\\a.bmp")},
        {QStringLiteral("red\x1b[31mtext"), QStringLiteral("red\\x1b[31mtext")},
        {QStringLiteral("\x1b]0;title\x07"), QStringLiteral("\\x1b]0;title\\x07")},
        // A tab, which separates the fields of a skin's lines, stays.
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\\nc\\rd")},
        {QString(QChar(0)) + QStringLiteral("\x7f"), QStringLiteral("\\x00\\x7f")},
        // C1 controls, which some terminals obey as well (0x9b starts a command).
        {QStringLiteral("\u009b2J\u0085"), QStringLiteral("\\x9b2J\\x85")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkinCheck::withControlsEscaped(c.text), c.shown);
}

TEST(CheckReport, TheWholeLineIsEscapedTheFileNameToo) {
    SkinCheck::Problem placed = SkinCheck::problem(SkinCheck::kMissingPicture,
                                                   QStringLiteral("\"a\x1b[2Jb.bmp\" is missing"));
    placed.file = QStringLiteral("x\x1b.gwy");
    placed.line = 7;
    EXPECT_EQ(
        SkinCheck::problemLine(placed),
        QStringLiteral("x\\x1b.gwy:7: error[missing-picture]: \"a\\x1b[2Jb.bmp\" is missing"));
}
