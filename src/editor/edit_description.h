#pragma once

#include <QString>

class CGlanceway;

// What one edit changed, in the words of the Edit menu: "Move Main area",
// "Change High Priority Color", "Add Background".
struct EditDescription {
    QString text;
    // Typing into one text value: such edits share a key and may merge into
    // one step; empty for any other edit.
    QString mergeKey;
    // The value as text after the edit, for telling where a word ends.
    QString valueAfter;
};

EditDescription describeEdit(const CGlanceway& before, const CGlanceway& after);
