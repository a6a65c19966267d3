// The package's copyright file and changelog, beside what the program says.
#include "editor/editor_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {

QString packageFile(const char* name) {
    return QString::fromUtf8(testsupport::readBytes(
        QStringLiteral(HUELOOM_SOURCE_DIR "/resources/package/") + QLatin1String(name)));
}

} // namespace

// The copyright file carries the notice of the About box, word for word.
TEST(PackageDocs, CopyrightFileCarriesTheAboutBoxNotice) {
    const QString copyright = packageFile("copyright");
    ASSERT_FALSE(copyright.isEmpty());
    // The About box: "Copyright (c) YEAR the Hueloom developers. NOTICE"
    static const QRegularExpression about(
        QStringLiteral("^Copyright \u00A9 (\\d{4}) the Hueloom developers\\. (.*)$"));
    const QRegularExpressionMatch box = about.match(EditorTexts::kAboutLegal);
    ASSERT_TRUE(box.hasMatch()) << EditorTexts::kAboutLegal.toStdString();
    EXPECT_TRUE(copyright.contains(
        QStringLiteral("\nCopyright: %1 The Hueloom developers\n").arg(box.captured(1))));
    // The license's text: its continuation lines, joined.
    const qsizetype start = copyright.indexOf(QStringLiteral("\nLicense: "));
    ASSERT_GE(start, 0);
    QStringList words;
    for (const QString& line : copyright.mid(start + 1).split(QLatin1Char('\n')).mid(1)) {
        if (!line.startsWith(QLatin1Char(' ')) || line == QLatin1String(" ."))
            break;
        words << line.trimmed();
    }
    EXPECT_EQ(words.join(QLatin1Char(' ')), box.captured(2));
}

// The newest entry of the changelog is this version, and each entry ends
// with the line Debian's tools read its date from.
TEST(PackageDocs, ChangelogStartsWithThisVersion) {
    const QString changelog = packageFile("changelog");
    EXPECT_TRUE(changelog.startsWith(
        QStringLiteral("hueloom (" HUELOOM_VERSION ") unstable; urgency=medium\n")));
    static const QRegularExpression heading(QStringLiteral("^hueloom \\(([0-9.]+)\\) "),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression trailer(
        QStringLiteral("^ -- The Hueloom developers <hueloom@hueloom\\.example>  "
                       "(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|"
                       "Sep|Oct|Nov|Dec) \\d{4} \\d\\d:\\d\\d:\\d\\d \\+0000$"),
        QRegularExpression::MultilineOption);
    qsizetype entries = 0;
    for (auto m = heading.globalMatch(changelog); m.hasNext(); m.next())
        ++entries;
    qsizetype trailers = 0;
    for (auto m = trailer.globalMatch(changelog); m.hasNext(); m.next())
        ++trailers;
    EXPECT_GE(entries, 1);
    EXPECT_EQ(trailers, entries);
}
