/*
 * Takes the completion scripts that hueloom-cli makes in-process and puts them through real
 * shells. script() captures one script, a test writes it to a temporary folder, and bashOffers()
 * sources it there and calls its completion function by hand, with the variables bash would set at
 * a Tab. Where a whole table is expected, such as the commands or the views, the names are read
 * from the program's own table. The committed copies are compared as text, so they have to be made
 * again when a table changes the output.
 */
#include "cli_run.h"

#include "cli/render_views.h"
#include "cli/skin_assignment.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

struct Shell {
    int status;
    QString out;
    QString err;
};

// The exit status is returned unjudged, since a caller may expect any value; what fails here is a
// program that has not finished within 30 seconds. An empty folder leaves the test's own working
// directory in force.
Shell run(const QString& program, const QStringList& args, const QString& folder = QString()) {
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program;
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A failed run is recorded but does not stop the test, which then goes on with whatever was
// printed.
QString script(const char* shell) {
    const CliRun made = runCliCaptured({"completion", QString::fromLatin1(shell)});
    EXPECT_EQ(made.status, 0) << made.err;
    return made.out;
}

// What bash offers for the words of a command line, the last being the word
// being completed, after sourcing the script.
QStringList bashOffers(const QString& scriptPath, const QStringList& words, const QString& folder) {
    // Exit status 3 tells a script that could not be sourced from one whose function failed. Each
    // word goes between single quotes, so an empty last word still counts as '' in the array; a
    // word that holds a single quote itself would break the line.
    QString line = QStringLiteral("source '%1' || exit 3; COMP_WORDS=(").arg(scriptPath);
    for (const QString& w : words)
        line += QLatin1Char('\'') + w + QStringLiteral("' ");
    // The word being completed is the last, so five words give COMP_CWORD 4. An empty COMPREPLY
    // still makes printf write one blank line, which SkipEmptyParts drops below, so no offers come
    // back as an empty list.
    line += QStringLiteral("); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _hueloom_cli; printf '%s\\n' "
                           "\"${COMPREPLY[@]}\"");
    const Shell bash = run(QStringLiteral("bash"), {QStringLiteral("-c"), line}, folder);
    EXPECT_EQ(bash.status, 0) << bash.err;
    QStringList offers = bash.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The order of the offers is not under test, so both sides of a comparison are sorted.
    offers.sort();
    return offers;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

QStringList commandNames() {
    QStringList names;
    for (const CliCommand& c : cliCommands())
        names.append(QString::fromUtf8(c.name));
    return names;
}

} // namespace

// The scripts under resources/completion are what the install rules copy;
// they must be what hueloom-cli makes today.
TEST(Completion, TheCommittedScriptsAreTheGeneratedOnes) {
    const std::pair<const char*, const char*> files[] = {{"bash", "hueloom-cli.bash"},
                                                         {"zsh", "_hueloom-cli"}};
    for (const auto& [shell, file] : files) {
        const QString path = QStringLiteral(HUELOOM_SOURCE_DIR "/resources/completion/") + file;
        EXPECT_EQ(QString::fromUtf8(testsupport::readBytes(path)), script(shell))
            << "make it again: hueloom-cli completion " << shell << " > resources/completion/"
            << file;
    }
}

TEST(Completion, BashLoadsTheScriptAndOffersWhatTheTablesHold) {
    testsupport::TempFolder dir;
    const QString path = dir.file("hueloom-cli.bash");
    testsupport::writeBytes(path, script("bash").toUtf8());
    // With -n bash parses the script without running it. A syntax error ends the test here, before
    // the checks that source it.
    ASSERT_EQ(run("bash", {"-n", path}).status, 0);
    const Shell loaded = run("bash", {"-c", "source '" + path + "' && complete -p hueloom-cli"});
    EXPECT_EQ(loaded.out, "complete -F _hueloom_cli hueloom-cli\n") << loaded.err;

    // Two empty files are enough, as completion goes by name. notes.txt is there to be left out
    // wherever a skin is expected.
    testsupport::writeBytes(dir.file("tide.gwy"), "");
    testsupport::writeBytes(dir.file("notes.txt"), "");
    const QString views = QString::fromLatin1(kRenderViews);
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", "render", "tide.gwy", "--view", ""}, dir.path()),
              sorted(views.split(' ')));
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", "render", "--view", "e"}, dir.path()),
              QStringList{"email"});
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", ""}, dir.path()),
              sorted(commandNames() << "-h"
                                    << "--help"
                                    << "--version"));
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", "help", ""}, dir.path()), sorted(commandNames()));
    // Skin files first, then set's members.
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", "set", ""}, dir.path()), QStringList{"tide.gwy"});
    // The dots are escaped because the filter is a regular expression, and the caret keeps it to
    // starts, as completion does.
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", "set", "tide.gwy", "ColorExMail.H"}, dir.path()),
              sorted(assignmentStarts().filter(QRegularExpression("^ColorExMail\\.H"))));
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", "set", "tide.gwy", "Backgrounds"}, dir.path()),
              sorted({"Backgrounds+=", "Backgrounds-="}));
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", "pack", "tide.gwy", "--s"}, dir.path()),
              QStringList{"--skip-missing"});
    // A skin named after "--" may start with "-".
    EXPECT_EQ(bashOffers(path, {"hueloom-cli", "dump", "--", ""}, dir.path()),
              QStringList{"tide.gwy"});
}

TEST(Completion, ZshReadsTheScript) {
    // The bash test has no such way out: without bash it fails.
    if (QStandardPaths::findExecutable(QStringLiteral("zsh")).isEmpty())
        GTEST_SKIP() << "zsh is not installed";
    testsupport::TempFolder dir;
    const QString path = dir.file("_hueloom-cli");
    testsupport::writeBytes(path, script("zsh").toUtf8());
    const Shell checked = run("zsh", {"-n", path});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_TRUE(script("zsh").startsWith("#compdef hueloom-cli\n"));
}
