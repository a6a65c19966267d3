#pragma once

#include "editor/source_outline.h"

class CGlanceway;
class QWidget;
struct SkinMember;

// The members of the skin and the lines of its text that hold them, both
// ways, through the member table; and the member a control of the window
// shows.
struct SourceMember {
    const SkinMember* member = nullptr;
    int index = -1; // the entry of the shared background list
    explicit operator bool() const { return member != nullptr; }
};

// The member whose value `line` holds: the first member the table keeps on
// its key (the Toolbar1 line holds the Agenda button while the toolbar is
// divided), or the shared background of that line.
SourceMember memberOnLine(const SourceOutline& outline, int line, const CGlanceway& skin);

// The line holding the member (from 0), or -1.
int lineOfMember(const SourceOutline& outline, const SourceMember& m);

// The member `widget` shows, or is a part of a control showing: of several
// (a colour box serves every colour set), the one of set `colourTab`; for
// the shared list, its current entry, or the count when none is current.
SourceMember memberOfWidget(const QWidget* widget, int colourTab);
