#pragma once

#include <QString>

// Shell completion scripts made from the command table and the member table,
// so they offer exactly the commands, options and members hueloom-cli takes.
QString bashCompletion();
QString zshCompletion();

// The shells "hueloom-cli completion" knows.
struct CompletionScript {
    const char* shell;
    QString (*make)();
};
inline constexpr CompletionScript kCompletionScripts[] = {{"bash", bashCompletion},
                                                          {"zsh", zshCompletion}};
