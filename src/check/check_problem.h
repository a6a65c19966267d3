#pragma once

#include <QString>

// One thing wrong with a skin, as the checker reports it.
namespace SkinCheck {

enum class Severity { Error, Warning };

struct Problem {
    QString file; // the skin file as the caller named it; empty for a document
    int line = 0; // as a text editor numbers lines, from 1; 0 when there is none
    Severity severity = Severity::Error;
    QString code; // stable, see check_codes.h
    QString message;
    // The member the problem concerns, spelled as hueloom-cli dump spells it
    // ("RectMain", "BackgroundAgenda", "TextDate.FontSize"); empty when it
    // concerns the file as a whole.
    QString member;
    int index = -1; // the entry of a list member ("Backgrounds"), from 0
    // The edge of an area at fault, in the order of its text form: 0 left,
    // 1 top, 2 right, 3 bottom; -1 when no one edge is.
    int edge = -1;
};

// An area's edges, as Problem::edge counts them.
enum class Edge { Left = 0, Top = 1, Right = 2, Bottom = 3 };

inline QString severityName(Severity s) {
    return s == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

} // namespace SkinCheck
