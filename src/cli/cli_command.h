#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <span>

struct CliCommand;
struct CliIo;

// An option of a command: "--view VIEW", "-o OUT.zip", "--borders".
struct CliOption {
    const char* name;
    // The placeholder of its value, or nullptr for a switch.
    const char* value;
    const char* help;
    // For shell completion: the words the value may be (blank-separated), or
    // the pattern of the files it names.
    const char* choices = nullptr;
    const char* files = nullptr;
    // The value names a folder.
    bool folder = false;
};

// What a command takes besides its options, for shell completion.
enum class CliOperands { Skin, Skins, SkinAndAssignments, Command, Shell };

// A command's arguments after the dispatcher has taken its options apart.
struct CliArgs {
    const CliCommand& command;
    // Everything that is not an option, in order; all after "--".
    QStringList operands;
    // The options given, with their values ("" for a switch); the last of a
    // repeated option counts.
    QMap<QString, QString> options;

    bool has(const char* option) const;
    QString value(const char* option) const;
};

using CliCommandFn = int (*)(const CliArgs& args, CliIo& io);

// One row of the command table: the command, its help and its completion
// all come from here.
struct CliCommand {
    const char* name;
    CliCommandFn run;
    // The forms after "hueloom-cli ", one a line.
    const char* usage;
    // One line for the command list.
    const char* summary;
    // What the command does, for its help.
    const char* description;
    std::span<const CliOption> options;
    CliOperands operands;
    const char* example;
    // More help after the options (set lists its members); may be null.
    QString (*moreHelp)() = nullptr;
    // Commands that paint need Qt's GUI side (offscreen); the others start
    // faster and quieter without it.
    bool needsGui = false;
    // The command's own exit statuses, for its help; null for the usual
    // three (success, failure, usage error).
    const char* exitStatuses = nullptr;
};
