#pragma once

#include <QString>
#include <vector>

// The lines of a skin file that are the author's own: comments, and lines
// the reader takes for no entry (an unknown key, a second copy of an entry,
// a line outside its section).  Left out are what the members tell (each
// key's entry and the shared background lines), the frame the editor
// writes itself (lines that open a section, the format's first line among
// them) and empty lines.
namespace AuthorLines {

struct Line {
    int number;   // as a text editor numbers lines, from 1
    QString text; // without the blanks and tabs at its ends
};

std::vector<Line> of(const QString& fileText);

} // namespace AuthorLines
