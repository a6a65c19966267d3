#pragma once

#include "check/check_problem.h"

#include <QJsonArray>
#include <QString>
#include <vector>

// The two forms a check's problems are printed in.
namespace SkinCheck {

// "FILE:LINE: error[CODE]: message", as a compiler writes it; without a line
// "FILE: error[CODE]: message".  Control characters (from the skin or the
// file name) are shown escaped, so that a line never moves the cursor or
// changes the terminal: "\n", "\r", else "\x1b" and the like (a tab stays
// a tab).
QString problemLine(const Problem& p);

// text with its control characters escaped as problemLine shows them.
QString withControlsEscaped(const QString& text);

// One object per problem: file, line (null when there is none), severity,
// code, message, and member (and index) when the problem concerns one.
QJsonArray problemsToJson(const std::vector<Problem>& problems);

} // namespace SkinCheck
