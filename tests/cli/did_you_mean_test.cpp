// The hint after an unknown name: offered only when one name is close.
#include "cli/did_you_mean.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(DidYouMean, OffersTheOneCloseName) {
    const QStringList commands{"dump", "new", "set", "resave", "render", "pack", "check", "help"};
    const struct {
        const char* typed;
        QStringList names;
        const char* hint;
    } cases[] = {
        {"chek", commands, "; did you mean 'check'?"},   // a letter missing
        {"checkk", commands, "; did you mean 'check'?"}, // one too many
        {"rnder", commands, "; did you mean 'render'?"},
        {"nwe", commands, "; did you mean 'new'?"}, // two swapped
        {"--fromat", {"--format", "--decode"}, "; did you mean '--format'?"},
        {"rectmain", {"RectMain", "RectMenu"}, "; did you mean 'RectMain'?"}, // case aside
        {"RectMian", {"RectMain", "RectMenu"}, "; did you mean 'RectMain'?"},
        {"--out-dri", {"--out", "--out-dir"}, "; did you mean '--out-dir'?"},
        {"frobnicate", commands, ""},
        {"sat", {"set", "sit"}, ""},   // two as close: no guess
        {"-x", {"-o", "--force"}, ""}, // too short to guess at
        {"pakc", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(didYouMean(QString::fromLatin1(c.typed), c.names), QString::fromLatin1(c.hint))
            << c.typed;
}

TEST(DidYouMean, CountsEachEditOnce) {
    EXPECT_EQ(editDistance("check", "check"), 0);
    EXPECT_EQ(editDistance("CHECK", "check"), 0);
    EXPECT_EQ(editDistance("", "pack"), 4);
    EXPECT_EQ(editDistance("fromat", "format"), 1);
    EXPECT_EQ(editDistance("kitten", "sitting"), 3);
    EXPECT_EQ(editDistance("abcd", "badc"), 2);
}
