#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// What `hueloom --help` (or -h) and `hueloom --version` print in place of
// opening the window, so that they need no display; nothing for any other
// arguments, which name the skin to open.  `args` are the program's
// arguments after its name.
std::optional<QString> commandLineReply(const QStringList& args);
