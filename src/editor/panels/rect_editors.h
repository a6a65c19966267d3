#pragma once

#include "editor/editor_texts.h"

#include <functional>

class CGlanceway;
class CRect;
class Prompter;
class QGridLayout;
class QWidget;
class ucRect;

// A rectangle editor as the panels place it: named, with its tooltip, and
// telling refusals through the window's prompter.
ucRect* makeRectEditor(const char* name, const QString& tip, Prompter& prompter, QWidget* parent);

// Adds an editor with its caption to the left of it at `row` of `grid`.
ucRect* addRectRow(QGridLayout* grid, int row, const char* name,
                   const EditorTexts::EditorCaption& caption, Prompter& prompter,
                   QWidget* parent);

// The document rectangle that the editor of that name edits; nullptr for
// any other name.
CRect* boundRect(CGlanceway& skin, const QString& editorName);

// The area (border and drag handle on the preview) an editor places; -1 for
// any other name.  The Agenda button shares area 0 with the whole toolbar.
int editorArea(const QString& editorName);
// The editor whose rectangle the handle of `area` moves.
QString handleEditor(int area, bool dividedToolbar);
// Every rectangle editor's name, the "Main" sub-panel's first.
QStringList rectEditorNames();
