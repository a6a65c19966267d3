#pragma once

class QMenuBar;
class QStyle;
class QToolBar;
class ToolBand;

// The window's tools with their captions, descriptions and shortcuts, placed
// in the File and Help menus and on the toolbar in their fixed order.
void buildMainTools(ToolBand& band, QMenuBar* menuBar, QToolBar* toolBar, const QStyle* style);
