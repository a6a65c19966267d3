/*
 * Holds the manual pages and the desktop metainfo to what the program itself says. The commands
 * and their usage lines come from cliCommands(), so a new command or option fails here until the
 * page tells of it. The pages are searched as roff source, not as formatted text, so the searched
 * strings carry roff's own macros and escapes.
 */
#include "cli/cli_commands.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QString manualPage(const char* program) {
    return QString::fromUtf8(
        testsupport::readBytes(QStringLiteral(HUELOOM_MAN_DIR "/%1.1").arg(program)));
}

// Options as roff writes them: every "-" escaped.
QString roff(QString option) {
    // The parameter is a copy, so it is changed in place: "--a-b" becomes "\-\-a\-b".
    return option.replace(QLatin1Char('-'), QLatin1String("\\-"));
}

// The text of a command's section, under its heading line; empty when the
// page has no section for it.
QString sectionOf(const QString& page, const QString& command) {
    // Captures only the first word after .SS, so a heading may go on with arguments. The match
    // takes in the line's end, which puts capturedEnd() at the first character of the section's
    // text.
    static const QRegularExpression heading(QStringLiteral("\n\\.SS (\\S+)[^\n]*\n"));
    for (auto m = heading.globalMatch(page); m.hasNext();) {
        const QRegularExpressionMatch h = m.next();
        if (h.captured(1) != command)
            continue;
        const qsizetype start = h.capturedEnd();
        qsizetype end = page.size();
        // The section ends at whichever heading comes first, or at the end of the page when
        // neither follows.
        for (const char* next : {"\n.SS ", "\n.SH "}) {
            const qsizetype at = page.indexOf(QLatin1String(next), start);
            if (at >= 0 && at < end)
                end = at;
        }
        return page.mid(start, end - start);
    }
    return QString();
}

// Each command has its section, and the section tells each option of the
// command's usage line.
TEST(ManualPage, DescribesEveryCommandAndOption) {
    const QString page = manualPage("hueloom-cli");
    ASSERT_FALSE(page.isEmpty());
    // The lookbehind keeps a hyphen inside a word from starting an option: "a-b" yields nothing,
    // while "--a-b" is caught whole and not again from its second dash.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    for (const CliCommand& c : cliCommands()) {
        const QString section = sectionOf(page, QLatin1String(c.name));
        EXPECT_FALSE(section.trimmed().isEmpty()) << "no section for " << c.name;
        const QString usage = QLatin1String(c.usage);
        for (auto m = option.globalMatch(usage); m.hasNext();) {
            const QString o = m.next().captured();
            EXPECT_TRUE(section.contains(roff(o))) << c.name << " " << o.toStdString();
        }
    }
}

// The three exit statuses every command keeps to.
TEST(ManualPage, TellsTheExitStatuses) {
    const QString page = manualPage("hueloom-cli");
    const qsizetype start = page.indexOf(QLatin1String("\n.SH EXIT STATUS\n"));
    ASSERT_GE(start, 0);
    // The search starts one past this heading's own newline, or it would find the same heading
    // again.
    const QString part = page.mid(start, page.indexOf(QLatin1String("\n.SH "), start + 1) - start);
    for (int status : {CliIo::kOk, CliIo::kFailed, CliIo::kUsage})
        EXPECT_TRUE(part.contains(QStringLiteral("\n.B %1\n").arg(status))) << status;
}

TEST(ManualPage, CarriesTheBuildsVersion) {
    QStringList programs{QStringLiteral("hueloom-cli")};
    if (HUELOOM_HAS_EDITOR)
        programs.append(QStringLiteral("hueloom"));
    for (const QString& program : programs) {
        const QString page = manualPage(qPrintable(program));
        EXPECT_TRUE(page.contains(QStringLiteral("\"Hueloom " HUELOOM_VERSION "\"")))
            << program.toStdString();
    }
}

// Software centres show the newest release of the metainfo as the version.
TEST(Metainfo, NewestReleaseIsThisVersion) {
    QXmlStreamReader xml(testsupport::readBytes(QStringLiteral(
        HUELOOM_SOURCE_DIR "/resources/desktop/example.hueloom.Hueloom.metainfo.xml")));
    QString newest;
    // Stops at the first release element that has a version, so the newest must be listed first.
    // Broken XML also ends the loop, which is why hasError() is asked before the comparison.
    while (!xml.atEnd() && newest.isEmpty()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("release"))
            newest = xml.attributes().value(QLatin1String("version")).toString();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(newest, QStringLiteral(HUELOOM_VERSION));
}

} // namespace
