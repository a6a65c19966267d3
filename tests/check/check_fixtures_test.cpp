// One folder per case under tests/fixtures/check: its skins and the report
// `expected.txt` that checking them gives, one problem a line as
// hueloom-cli check prints it.  A line ending in "..." matches any message
// (the reader's own reasons are the document's to word).
#include "check/check_codes.h"
#include "check/check_report.h"
#include "check/skin_check.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <set>

namespace {

QString casesFolder() {
    return testsupport::fixture(QStringLiteral("check"));
}

QStringList caseNames() {
    // This list feeds the parameterised tests, so a new folder becomes a test without a change
    // here. Sorting by name keeps their order the same on each machine.
    return QDir(casesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList expectedLines(const QString& name) {
    const QString text = QString::fromUtf8(testsupport::readBytes(
        casesFolder() + QLatin1Char('/') + name + QStringLiteral("/expected.txt")));
    // Empty parts are dropped, so the newline at the end of the file adds no line, and an empty
    // file stands for a clean report.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The report of every skin of a case, each named relative to its folder.
QStringList reportOf(const QString& name, const SkinCheck::Options& options = {}) {
    const QDir folder(casesFolder() + QLatin1Char('/') + name);
    QStringList lines;
    for (const QString& skin :
         folder.entryList({QStringLiteral("*.gwy")}, QDir::Files, QDir::Name)) {
        // Each problem is taken as a copy, because its file name is changed before it is printed.
        for (SkinCheck::Problem p : SkinCheck::checkFile(folder.filePath(skin), options)) {
            // The bare name replaces the full path, which differs from one checkout to another and
            // could not stand in expected.txt.
            p.file = skin;
            lines.append(SkinCheck::problemLine(p));
        }
    }
    return lines;
}

// Just the three dots are cut off, so the file, line, code and the ": " before them must still
// agree. An expected "a.gwy:4: error[unreadable]: ..." takes any text after that last blank.
bool matches(const QString& actual, const QString& expected) {
    if (expected.endsWith(QLatin1String(": ...")))
        return actual.startsWith(expected.chopped(3));
    return actual == expected;
}

class CheckCase : public testing::TestWithParam<QString> {};

TEST_P(CheckCase, GivesItsExpectedReport) {
    const QStringList actual = reportOf(GetParam());
    const QStringList expected = expectedLines(GetParam());
    // The loop reads both lists with one index, so their lengths must be equal before it starts.
    ASSERT_EQ(actual.size(), expected.size()) << actual.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(matches(actual[i], expected[i]))
            << "got      " << actual[i].toStdString() << "\nexpected " << expected[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CheckCase, testing::ValuesIn(caseNames()),
    [](const testing::TestParamInfo<QString>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so
        // background-count becomes background_count. The copy is needed because replace works in
        // place and the parameter is const.
        return QString(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    });

TEST(CheckFixtures, EveryCodeIsShownByTheCaseOfItsName) {
    // Each code has a folder of its own name whose report holds it.
    std::set<QString> names;
    for (const QString& name : caseNames())
        names.insert(name);
    for (const SkinCheck::Code& code : SkinCheck::kAllCodes) {
        const QString name = QString::fromLatin1(code.name);
        // Stops at a code without a folder, whose expected report could not be read anyway.
        ASSERT_TRUE(names.count(name)) << "no fixture for " << code.name;
        const QString tag = QStringLiteral("[%1]").arg(name);
        bool shown = false;
        for (const QString& line : expectedLines(name))
            shown = shown || line.contains(tag);
        EXPECT_TRUE(shown) << code.name;
    }
}

TEST(CheckFixtures, TheExampleSkinChecksClean) {
    const QString example = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy");
    for (const bool decode : {false, true}) {
        const std::vector<SkinCheck::Problem> problems =
            SkinCheck::checkFile(example, SkinCheck::Options{decode});
        // Each problem becomes a failure of its own with its printed line, and an empty list
        // passes.
        for (const SkinCheck::Problem& p : problems)
            ADD_FAILURE() << SkinCheck::problemLine(p).toStdString();
    }
}

TEST(CheckFixtures, OnlyAFullDecodeFindsAPictureDamagedAfterItsHeader) {
    const QString skin = casesFolder() + QStringLiteral("/bad-picture/damaged.gwy");
    // Without the full decode the damage goes unseen and the report is empty; this half of the
    // test fixes that limit of the quick check.
    EXPECT_TRUE(SkinCheck::checkFile(skin).empty());
    const std::vector<SkinCheck::Problem> decoded =
        SkinCheck::checkFile(skin, SkinCheck::Options{true});
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].code, "bad-picture");
    EXPECT_EQ(decoded[0].member, "BackgroundAgenda");
    EXPECT_EQ(decoded[0].line, 9);
}

} // namespace
