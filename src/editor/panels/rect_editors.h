#pragma once

#include "document/area_members.h"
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
                   const EditorTexts::EditorCaption& caption, Prompter& prompter, QWidget* parent);

// The member that the window's rectangle editor of that name shows; nullptr
// for a name that is none of the twelve.
const SkinMember* areaMemberShownBy(const QString& editorName);
