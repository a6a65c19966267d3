// The two programs' command lines as a user types them: what "-" means,
// the help and version that need no display, and the hint after a typo.
// Each row gives the exit status, what stdout holds and stderr's first line.
#include "program_run.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using testsupport::TempFolder;

// A command line as typed in the example's folder: arguments between blanks,
// and at the end "< FILE" for standard input, "> FILE" for standard output.
// `out` is what stdout holds: "" nothing, "PNG WxH" a picture of that size,
// "JSON NAME" a skin of that name, a text ending in "..." one that starts so,
// any other text exactly that.  `err` starts stderr's first line; "" is an
// empty stderr.
struct Invocation {
    const char* program;
    const char* line;
    int status;
    const char* out;
    const char* err;
};

const char* const kCli = HUELOOM_CLI;
const char* const kEditor = HUELOOM_EDITOR;

const Invocation kInvocations[] = {
    // "-": the picture on stdout, the skin from stdin.
    {kCli, "render aurora.gwy --view email --out -", 0, "PNG 240x320", ""},
    {kCli, "render - --all-views --out - --scale 2 < aurora.gwy", 0, "PNG 2592x760", ""},
    {kCli, "dump - < aurora.gwy", 0, "JSON Aurora", ""},
    {kCli, "check - --format json < aurora.gwy", 0, "[\n]\n", ""},
    {kCli, "check - < junk.txt", 1, "<stdin>: error[missing-count]: ...", ""},
    {kCli, "dump - < junk.txt", 1, "", "hueloom-cli: <stdin>: The file has no NbrBackgroundAll"},
    {kCli, "dump - aurora.gwy - < aurora.gwy", 2, "",
     "hueloom-cli: standard input (\"-\") can be read only once"},
    {kCli, "check - - < aurora.gwy", 2, "",
     "hueloom-cli: standard input (\"-\") can be read only once"},
    {kCli, "render aurora.gwy --view email --out - > /dev/full", 1, "",
     "hueloom-cli: standard output: cannot write the picture"},
    {kCli, "render - --view email --out-dir . < aurora.gwy", 2, "",
     "hueloom-cli: a skin on standard input has no name to write NAME-VIEW.png under; use --out"},
    {kCli, "set - SkinName=Dawn < aurora.gwy", 2, "",
     "hueloom-cli: set works on a skin file, not on standard input; a file named - is ./-"},
    {kCli, "resave - < aurora.gwy", 2, "",
     "hueloom-cli: resave works on a skin file, not on standard input; a file named - is ./-"},
    {kCli, "new -", 2, "",
     "hueloom-cli: new works on a skin file, not on standard input; a file named - is ./-"},
    {kCli, "pack aurora.gwy -o -", 2, "",
     "hueloom-cli: pack writes the archive to a file, not to standard output; a file named - is "
     "./-"},
    // Help and version, without a display.
    {kEditor, "--help", 0, "usage: hueloom [SKIN]\n...", ""},
    {kEditor, "-h", 0, "usage: hueloom [SKIN]\n...", ""},
    {kEditor, "--version", 0, "hueloom " HUELOOM_VERSION "\n", ""},
    {kCli, "--version", 0, "hueloom-cli " HUELOOM_VERSION "\n", ""},
    // A typo, and the name it is close to.
    {kCli, "chek aurora.gwy", 2, "",
     "hueloom-cli: unknown command \"chek\"; did you mean 'check'?"},
    {kCli, "--verison", 2, "", "hueloom-cli: unknown option --verison; did you mean '--version'?"},
    {kCli, "help rendr", 2, "", "hueloom-cli: unknown command \"rendr\"; did you mean 'render'?"},
    {kCli, "check aurora.gwy --fromat json", 2, "",
     "hueloom-cli: unknown option --fromat; did you mean '--format'?"},
    {kCli, "set aurora.gwy RectMian=5,45,235,265", 2, "",
     "hueloom-cli: unknown member \"RectMian\"; did you mean 'RectMain'?"},
    {kCli, "set aurora.gwy colorexmail.header=1,2,3", 2, "",
     "hueloom-cli: unknown member \"colorexmail.header\"; did you mean 'ColorExMail.Header'?"},
    {kCli, "render aurora.gwy --view emial --out x.png", 2, "",
     "hueloom-cli: unknown view \"emial\"; did you mean 'email'?"},
    // Nothing close, or too short to guess at.
    {kCli, "frobnicate", 2, "", "hueloom-cli: unknown command \"frobnicate\"\n"},
    {kCli, "pack aurora.gwy -x", 2, "", "hueloom-cli: unknown option -x\n"},
};

// The row's command line taken apart, in the folder `dir`.
ProgramStart startOf(const Invocation& row, const QString& dir) {
    QStringList words = QString::fromUtf8(row.line).split(QLatin1Char(' '));
    QString input;
    QString output;
    while (words.size() >= 2 && (words[words.size() - 2] == QLatin1String("<") ||
                                 words[words.size() - 2] == QLatin1String(">"))) {
        (words[words.size() - 2] == QLatin1String("<") ? input : output) = words.last();
        words.resize(words.size() - 2);
    }
    ProgramStart start(QString::fromUtf8(row.program), words, dir);
    if (!input.isEmpty())
        start.input = testsupport::readBytes(QDir(dir).filePath(input));
    start.outFile = output;
    return start;
}

void expectOut(const QString& expected, const QByteArray& out) {
    if (expected.startsWith(QLatin1String("PNG "))) {
        const QImage picture = QImage::fromData(out, "PNG");
        ASSERT_FALSE(picture.isNull()) << "no PNG on stdout (" << out.size() << " bytes)";
        EXPECT_EQ(QStringLiteral("PNG %1x%2").arg(picture.width()).arg(picture.height()), expected);
    } else if (expected.startsWith(QLatin1String("JSON "))) {
        QJsonParseError error{};
        const QJsonObject skin = QJsonDocument::fromJson(out, &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
        EXPECT_EQ(QStringLiteral("JSON ") + skin.value(QLatin1String("SkinName")).toString(),
                  expected);
    } else if (expected.endsWith(QLatin1String("..."))) {
        EXPECT_TRUE(QString::fromUtf8(out).startsWith(expected.chopped(3))) << out.toStdString();
    } else {
        EXPECT_EQ(QString::fromUtf8(out), expected);
    }
}

} // namespace

TEST(Invocations, StatusStdoutAndStderr) {
    TempFolder dir;
    copyOfAurora(dir);
    testsupport::writeBytes(dir.file("aurora/junk.txt"), "not a skin");
    for (const Invocation& row : kInvocations) {
        if (qstrlen(row.program) == 0)
            continue; // a build without the editor
        SCOPED_TRACE(QFileInfo(QString::fromUtf8(row.program)).fileName().toStdString() + " " +
                     row.line);
        const ProgramRun run = runProgram(startOf(row, dir.file("aurora")));
        EXPECT_EQ(run.status, row.status) << run.err.toStdString();
        expectOut(QString::fromUtf8(row.out), run.out);
        if (qstrlen(row.err) == 0)
            EXPECT_EQ(run.err, QByteArray());
        else
            EXPECT_TRUE(run.err.startsWith(row.err)) << run.err.toStdString();
    }
    // "-" never became a file's name.
    EXPECT_FALSE(QFileInfo::exists(dir.file("aurora/-")));
}

TEST(Invocations, SkinFromStandardInputRendersAsFromItsFile) {
    TempFolder dir;
    const QString skin = copyOfAurora(dir);
    const QStringList args{"--view", "agenda", "--date", "2001-07-05", "--out", "-"};
    ProgramStart fromFile{QStringLiteral(HUELOOM_CLI), QStringList{"render", "aurora.gwy"} + args,
                          dir.file("aurora")};
    ProgramStart fromInput{QStringLiteral(HUELOOM_CLI), QStringList{"render", "-"} + args,
                           dir.file("aurora")};
    fromInput.input = testsupport::readBytes(skin);
    const ProgramRun a = runProgram(fromFile);
    const ProgramRun b = runProgram(fromInput);
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    ASSERT_EQ(b.status, 0) << b.err.toStdString();
    EXPECT_EQ(QImage::fromData(a.out, "PNG"), QImage::fromData(b.out, "PNG"));
}
