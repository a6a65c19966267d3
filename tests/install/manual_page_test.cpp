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
    return option.replace(QLatin1Char('-'), QLatin1String("\\-"));
}

// Each command has its section, and each option of its usage line is told.
TEST(ManualPage, DescribesEveryCommandAndOption) {
    const QString page = manualPage("hueloom-cli");
    ASSERT_FALSE(page.isEmpty());
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    for (const CliCommand& c : cliCommands()) {
        const QString name = QLatin1String(c.name);
        EXPECT_TRUE(page.contains(QStringLiteral("\n.SS ") + name + QLatin1Char(' ')) ||
                    page.contains(QStringLiteral("\n.SS ") + name + QLatin1Char('\n')))
            << "no section for " << c.name;
        const QString usage = QLatin1String(c.usage);
        for (auto m = option.globalMatch(usage); m.hasNext();) {
            const QString o = m.next().captured();
            EXPECT_TRUE(page.contains(roff(o))) << c.name << " " << o.toStdString();
        }
    }
    for (const char* status : {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n"})
        EXPECT_TRUE(page.contains(QLatin1String(status))) << "exit status " << status;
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
    while (!xml.atEnd() && newest.isEmpty()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("release"))
            newest = xml.attributes().value(QLatin1String("version")).toString();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(newest, QStringLiteral(HUELOOM_VERSION));
}

} // namespace
