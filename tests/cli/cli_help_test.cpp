/*
 * Runs the command line with requests for help, wrong arguments and unusual option orders, and
 * compares the status, stdout and stderr of each run. Expected texts come from three places:
 * literals in the tests, a golden file for one command, and the program's own tables of commands
 * and members, so help that drifts from those tables fails. Requests that succeed print to stdout
 * alone, while usage errors print to stderr alone and exit with 2. The helpers above the tests cut
 * the member names out of the help text, list the same names from the table, and switch the
 * current folder for names that begin with a dash.
 */
#include "cli_run.h"
#include "tide_skin.h"

#include "document/skin_members.h"
#include "hueloom_version.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The names of the member lines of 'help set': "  Name=FORM   kind".
QStringList memberLinesOfSetHelp(const QString& help) {
    const qsizetype start = help.indexOf(QStringLiteral("Members ("));
    // The member part ends at the first blank line. The Backgrounds+= and Backgrounds-= lines must
    // stand outside it: they hold a '=' too and would give names such as "Backgrounds+", which the
    // table does not have.
    const qsizetype end = help.indexOf(QStringLiteral("\n\n"), start);
    QStringList names;
    const QStringList lines = help.mid(start, end - start).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // A member line is indented and has a '=', which leaves out the heading. "
        // ColorExMail.High=r,g,b" is trimmed and cut at its first '=' to give "ColorExMail.High".
        if (line.startsWith(QStringLiteral("  ")) && line.contains(QLatin1Char('=')))
            names.append(line.trimmed().section(QLatin1Char('='), 0, 0));
    }
    return names;
}

// The members set takes: all but the background list and its count.
QStringList tableNames() {
    QStringList names;
    // Keeps the table's order, because the lists are compared element by element.
    for (const SkinMember& m : skinMembers())
        if (m.settable())
            names.append(m.name);
    return names;
}

// Makes the process's current folder another for the object's life.
class InFolder {
public:
    // The old folder is stored before the body changes it; the destructor depends on that.
    explicit InFolder(const QString& folder) : before_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    // Runs as well when a failed ASSERT leaves the test early, so later tests in the process start
    // from the folder they expect.
    ~InFolder() { QDir::setCurrent(before_); }

private:
    QString before_;
};

} // namespace

// Each invocation with its exit status, a text its stdout holds, and for a
// usage error a text of its stderr and the command its last line points to.
TEST(CliHelp, InvocationsAndWhatTheyPrint) {
    testsupport::TempFolder dir;
    // A copy of the fixture, so that the end of the test can compare the two and show that no case
    // wrote to the skin.
    const QString skin = copyOfTideTo(dir.file("tide.gwy"));
    // `says` is looked for in stdout when the status is 0, and otherwise must begin stderr after
    // the program's name. `helpOn` is null for a success, empty when the hint is the program's
    // general help, and otherwise the command to ask about.
    const struct {
        QStringList args;
        int status;
        const char* says;
        const char* helpOn;
    } cases[] = {
        {{"--help"}, 0, "  render      paint one view of a skin as a PNG\n", nullptr},
        {{"help", "render"}, 0, "  --view VIEW                 the view: agenda, email,", nullptr},
        {{"help", "pack"}, 0, "  -o OUT.zip", nullptr},
        {{"new", "--help"}, 0, "usage: hueloom-cli new SKIN [--name NAME]\n", nullptr},
        {{"help", "help"}, 0, "usage: hueloom-cli help [COMMAND]", nullptr},
        {{"set", "--help"}, 0, "ColorExMail.High=r,g,b", nullptr},
        {{"completion", "-h"}, 0, "source <(hueloom-cli completion bash)", nullptr},
        {{}, 2, "no command given", ""},
        {{"frobnicate"}, 2, "unknown command \"frobnicate\"", ""},
        {{"--frobnicate"}, 2, "unknown option --frobnicate", ""},
        {{"dump", skin, "--colour"}, 2, "unknown option --colour", "dump"},
        {{"dump", "-x.gwy"}, 2, "unknown option -x.gwy", "dump"},
        {{"dump", skin, skin}, 2, "unexpected argument", "dump"},
        {{"render", skin, "--view", "email", "--out", "x.png", "--borders=yes"},
         2,
         "--borders takes no value",
         "render"},
        {{"render", skin, "--view"}, 2, "--view needs a value", "render"},
        {{"pack", skin, "-o", ""}, 2, "-o needs the name of the zip file", "pack"},
        {{"set", skin, "--list", "SkinName=X"}, 2, "--list takes no assignments", "set"},
        {{"set", skin, "Backgrounds=x.bmp"},
         2,
         "Backgrounds follows the shared background list",
         "set"},
        {{"set", skin, "NbrBackgroundAll=3"}, 2, "NbrBackgroundAll follows", "set"},
        {{"help", "frob"}, 2, "unknown command \"frob\"", "help"},
        {{"help", "set", "dump"}, 2, "help takes one command", "help"},
        {{"completion"}, 2, "completion needs a shell", "completion"},
        {{"completion", "fish"}, 2, "no completion for the shell \"fish\"", "completion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCliCaptured(c.args);
        EXPECT_EQ(run.status, c.status);
        // A success is finished here; the checks below are for usage errors only and need
        // `helpOn`.
        if (c.status == 0) {
            EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.says))) << run.out;
            EXPECT_TRUE(run.err.isEmpty()) << run.err;
            continue;
        }
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
        EXPECT_TRUE(run.err.startsWith("hueloom-cli: " + QString::fromUtf8(c.says))) << run.err;
        const QString topic = QString::fromUtf8(c.helpOn);
        // For "dump" the last line is "Try 'hueloom-cli help dump'."; with no command to point to
        // it is "Try 'hueloom-cli help'."
        const QString last = topic.isEmpty() ? QStringLiteral("Try 'hueloom-cli help'.\n")
                                             : "Try 'hueloom-cli help " + topic + "'.\n";
        EXPECT_TRUE(run.err.endsWith(last)) << run.err;
        // The leading newline requires the usage to start a line of its own, after the message.
        EXPECT_TRUE(run.err.contains("\nusage: hueloom-cli ")) << run.err;
    }
    // Several cases hand this skin to set with a bad argument. The equal bytes show that the
    // arguments are refused before anything is saved.
    EXPECT_EQ(testsupport::readBytes(skin),
              testsupport::readBytes(testsupport::fixture("skins/tide.gwy")));
}

TEST(CliHelp, EveryFormOfHelpPrintsTheSameText) {
    // This one text is the measure for the other two forms, and the command names are looked up in
    // it below.
    const QString program = runCliCaptured({"--help"}).out;
    EXPECT_EQ(runCliCaptured({"-h"}).out, program);
    EXPECT_EQ(runCliCaptured({"help"}).out, program);
    // Goes through the program's own command table, so a command added there must have its line in
    // the program's help, an exit status part, an example and its options described, or this test
    // fails.
    for (const CliCommand& c : cliCommands()) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        // The line start, the indent and the blank after the name make this match a list entry and
        // not the same word inside a sentence.
        EXPECT_TRUE(program.contains("\n  " + name + " ")) << program;
        const QString help = runCliCaptured({"help", name}).out;
        EXPECT_TRUE(help.startsWith("usage: hueloom-cli " + name)) << help;
        EXPECT_TRUE(help.contains("\nExit status:\n")) << help;
        EXPECT_TRUE(help.contains("\nExample:\n  hueloom-cli " + name + " ")) << help;
        for (const CliOption& option : c.options)
            EXPECT_TRUE(help.contains("\n  " + QString::fromUtf8(option.name))) << option.name;
        EXPECT_EQ(runCliCaptured({name, "--help"}).out, help);
        // Asking for help wins over anything else on the line.
        EXPECT_EQ(runCliCaptured({name, "no such.gwy", "--frame", "-h"}).out, help);
    }
    // After "--" a -h is an argument like any other.
    EXPECT_EQ(runCliCaptured({"dump", "--", "-h"}).status, 1);
}

// One command's help whole, so that a line changed or lost shows.
TEST(CliHelp, RenderHelpIsItsExpectedText) {
    const CliRun run = runCliCaptured({"help", "render"});
    EXPECT_EQ(run.status, 0);
    // Any wanted change to this help must be made in the golden file as well.
    EXPECT_EQ(run.out, QString::fromUtf8(
                           testsupport::readBytes(testsupport::fixture("golden/help_render.txt"))));
    EXPECT_TRUE(run.err.isEmpty()) << run.err;
}

TEST(CliHelp, VersionIsTheProjectsVersion) {
    const CliRun run = runCliCaptured({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "hueloom-cli " + QString::fromLatin1(kHueloomVersion) + "\n");
    EXPECT_TRUE(run.err.isEmpty());
    // An empty version would pass the comparison above, as both sides would lack it.
    EXPECT_FALSE(QString::fromLatin1(kHueloomVersion).isEmpty());
}

// help set and set --list read the member table, as set does: they list
// every member it takes, in the table's order, and nothing else.
TEST(CliHelp, SetListsEveryMemberOfTheTable) {
    const QString help = runCliCaptured({"help", "set"}).out;
    // Compares names and order at once: a missing, extra or moved member makes the lists differ.
    EXPECT_EQ(memberLinesOfSetHelp(help), tableNames());
    // Works in both directions: a member that set takes must appear with its value form, and one
    // that it refuses must not appear so.
    for (const SkinMember& m : skinMembers())
        EXPECT_EQ(help.contains("  " + m.name + "=" + m.valueForm + " "), m.settable()) << m.name;
    EXPECT_TRUE(help.contains("  Backgrounds+=FILE  ")) << help;
    EXPECT_TRUE(help.contains("  Backgrounds-=FILE  ")) << help;

    const QString listed = tableNames().join('\n') + '\n';
    EXPECT_EQ(runCliCaptured({"set", "--list"}).out, listed);
    // No skin of this name is created by the test; the list comes from the member table, so the
    // status is 0 all the same.
    const CliRun withSkin = runCliCaptured({"set", "any.gwy", "--list"});
    EXPECT_EQ(withSkin.status, 0);
    EXPECT_EQ(withSkin.out, listed);
}

TEST(CliOptions, DoubleDashEndsTheOptionsAndOptionsStandAnywhere) {
    testsupport::TempFolder dir;
    // The skins must be named by a bare "-x.gwy", as a full path would not begin with a dash.
    // Declared after `dir`, this object is destroyed first, so the process has left the folder
    // before `dir` goes.
    const InFolder in(dir.path());
    copyOfTideTo(dir.file("-x.gwy"));
    const CliRun dumped = runCliCaptured({"dump", "--", "-x.gwy"});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_EQ(QJsonDocument::fromJson(dumped.out.toUtf8()).object()["SkinName"].toString(), "Tide");

    // The option stands before the "--" and still works, while the skin's name after it is taken
    // as a name.
    ASSERT_EQ(runCliCaptured({"set", "--trim-paths", "--", "-x.gwy", "SkinName=Dash"}).status, 0);
    ASSERT_EQ(runCliCaptured({"new", "--name=Early Bird", "--", "-new.gwy"}).status, 0);
    const QJsonObject fresh =
        QJsonDocument::fromJson(runCliCaptured({"dump", "--", "-new.gwy"}).out.toUtf8()).object();
    // The blank of "Early Bird" comes back as an underscore, so a name given to new is not read
    // back letter for letter.
    EXPECT_EQ(fresh["SkinName"].toString(), "Early_Bird");
    const QJsonObject changed =
        QJsonDocument::fromJson(runCliCaptured({"dump", "--", "-x.gwy"}).out.toUtf8()).object();
    EXPECT_EQ(changed["SkinName"].toString(), "Dash");
    // Without "--" the name is taken for an option.
    EXPECT_EQ(runCliCaptured({"dump", "-x.gwy"}).status, 2);
}
