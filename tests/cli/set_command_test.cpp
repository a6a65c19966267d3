/*
 * Runs hueloom-cli set on a fresh copy of the Tide skin and judges it by the file left behind.
 * Where the command should succeed, the saved skin is read again through dumpOf and looked up as
 * JSON, so a value must survive both writing and reading. Where it should refuse, the file's bytes
 * must equal those taken before the run.
 */
#include "cli_run.h"
#include "tide_skin.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Turns a member into text so that values of different types fit one table. A name with a dot is
// looked up one level down, as FontSize in TextDate. A string comes back bare; another value is
// wrapped in an array, since QJsonDocument is built from an object or an array, so 10 becomes [10]
// and true becomes [true].
QString member(const QJsonObject& o, const QString& name) {
    const QStringList path = name.split('.');
    const QJsonValue v = path.size() == 1 ? o[name] : o[path[0]].toObject()[path[1]];
    return v.isString() ? v.toString()
                        : QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
}

} // namespace

// The assignments the README shows, each kept by the file.
TEST(CliSet, TheReadmeAssignmentsTakeEffect) {
    testsupport::TempFolder dir;
    const QString path = copyOfTide(dir);
    const CliRun run = runCliCaptured(
        {"set", path, "SkinName=Blue", "RectMain=5,45,235,265", "ColorHigh=255,0,0",
         "ColorExMail.Header=10,20,30", "ColorExMail.HasBeenDefined=true", "TextDate.FontSize=10",
         "Backgrounds+=sky.bmp", "Backgrounds-=sky.bmp", "ImagesToolbar=bar.bmp"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject o = dumpOf(path);
    const std::pair<const char*, const char*> expected[] = {
        {"SkinName", "Blue"},
        {"RectMain", "5,45,235,265"},
        {"ColorExNormal.High", "255,0,0"},
        {"ColorHigh", "255,0,0"},
        {"ColorExMail.Header", "10,20,30"},
        {"ColorExMail.HasBeenDefined", "[true]"},
        {"TextDate.FontSize", "[10]"},
        {"ImagesToolbar", "bar.bmp"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(member(o, QLatin1String(name)), QLatin1String(value)) << name;
    // Adding sky.bmp and then removing it must leave the list as it began, so this relies on
    // assignments being applied in the order given.
    EXPECT_EQ(o["Backgrounds"].toArray(), QJsonArray({"wave.bmp", "/srv/art/foam.bmp"}));
}

// The plain colours have no line of their own; set keeps them through the
// all-views set, written whole or as single colours.
TEST(CliSet, APlainColourIsKeptWhetherOrNotTheAllViewsSetIsWrittenWhole) {
    for (const char* defined : {"false", "true"}) {
        SCOPED_TRACE(defined);
        // A new copy for each pass, so the second does not start from colours the first has saved.
        testsupport::TempFolder dir;
        const QString path = copyOfTide(dir);
        ASSERT_EQ(
            runCliCaptured({"set", path, QStringLiteral("ColorExNormal.HasBeenDefined=") + defined,
                            "ColorHigh=1,2,3", "ColorHeading=4,5,6", "ColorNormal=7,8,9"})
                .status,
            0);
        const QJsonObject o = dumpOf(path);
        EXPECT_EQ(member(o, "ColorHigh"), "1,2,3");
        EXPECT_EQ(member(o, "ColorExNormal.High"), "1,2,3");
        EXPECT_EQ(member(o, "ColorHeading"), "4,5,6");
        EXPECT_EQ(member(o, "ColorExNormal.Header"), "4,5,6");
        EXPECT_EQ(member(o, "ColorNormal"), "7,8,9");
        EXPECT_EQ(member(o, "ColorExNormal.Normal"), "7,8,9");
    }
}

// Values the file could not keep, or could not read back, are refused before
// anything is written.
TEST(CliSet, AValueTheFileCannotKeepIsRefused) {
    testsupport::TempFolder dir;
    const QString path = copyOfTide(dir);
    const QByteArray before = testsupport::readBytes(path);
    const struct {
        QString assignment;
        const char* says;
    } cases[] = {
        {"TextDate.FontName=Comic Sans", "holds a blank, a comma or \"=\""},
        {"TextToolbar.FontName=a=b", "holds a blank"},
        {"SkinName=Tide\r\n[Areas]", "line break"},
        {"BackgroundTasks=a\nb.bmp", "line break"},
        {"Backgrounds+=a\r\nb.bmp", "line break"},
        {"Backgrounds+=", "Backgrounds+= needs the name of a picture"},
        {"Backgrounds+= ", "needs the name of a picture"},
        // Both edges would round to 10; the numbers as given are out of order.
        {"RectMain=10.4,0,10.2,5", "The left value cannot be larger than the right value"},
        {"TextDate.Location=0,5.4,9,5.2", "The top value cannot be larger than the bottom value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment.toStdString());
        // The valid name change comes first, so unchanged bytes show that one refused value stops
        // the whole run, not just its own assignment.
        const CliRun run = runCliCaptured({"set", path, "SkinName=Changed", c.assignment});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith("hueloom-cli: " + c.assignment + ": ")) << run.err;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err;
        EXPECT_EQ(testsupport::readBytes(path), before);
    }
}
