#pragma once

#include "check/check_problem.h"

#include <QByteArray>
#include <vector>

class SkinLayout;

// Checks of a skin file's text, before and apart from what the document
// makes of it.  Each adds its problems, with their lines, to `out`.
namespace FileChecks {

// Lines that end with LF alone.
void lineEnds(const SkinLayout& layout, std::vector<SkinCheck::Problem>& out);

// Bytes that are no Windows-1252 character, and UTF-8 text.
void encoding(const SkinLayout& layout, std::vector<SkinCheck::Problem>& out);

// Missing sections, entries the device never reads where they stand, and
// entries given twice.
void sections(const SkinLayout& layout, std::vector<SkinCheck::Problem>& out);

// Entry lines the device reads otherwise than they look: split at "~~",
// cut at a second "=", colour sets short of colours, font names with blanks.
void entryLines(const SkinLayout& layout, std::vector<SkinCheck::Problem>& out);

// The member a line is the entry of, or empty.
QString memberOfLine(const SkinLayout& layout, int line);

} // namespace FileChecks
