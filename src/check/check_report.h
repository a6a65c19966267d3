#pragma once

#include "check/check_problem.h"

#include <QJsonArray>
#include <QString>
#include <vector>

// The two forms a check's problems are printed in.
namespace SkinCheck {

// "FILE:LINE: error[CODE]: message", as a compiler writes it; without a line
// "FILE: error[CODE]: message".
QString problemLine(const Problem& p);

// One object per problem: file, line (null when there is none), severity,
// code, message, and member (and index) when the problem concerns one.
QJsonArray problemsToJson(const std::vector<Problem>& problems);

} // namespace SkinCheck
