#pragma once

class QMenuBar;
class QToolBar;
class QUndoStack;
class ToolBand;

// The window's tools with their captions, descriptions and shortcuts, placed
// in the File, Edit and Help menus and on the toolbar in their fixed order.
// Undo and Redo are the undo stack's own actions.
void buildMainTools(ToolBand& band, QMenuBar* menuBar, QToolBar* toolBar, QUndoStack& undo);
