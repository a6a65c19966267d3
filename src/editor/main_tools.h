#pragma once

class FileCommands;
class QMenuBar;
class QString;
class QToolBar;
class QUndoStack;
class QUrl;
class ToolBand;

// What the window's tools ask of the window.
class MainToolHost {
public:
    virtual FileCommands& fileCommands() = 0;
    virtual bool checkSkin() = 0;
    virtual void compareWithSaved() = 0;
    virtual void compareWithOther() = 0;
    virtual void createZipFile() = 0;
    virtual void showProgramOptions() = 0;
    virtual void closeWindow() = 0;
    virtual void toggleBorders() = 0;
    virtual void toggleAutoPreserve() = 0;
    virtual void showHelpContents() = 0;
    virtual void openWebPage(const QUrl& page) = 0;
    virtual void showAbout() = 0;
    // The preview's scale, 1 to 4 times the device's size.
    virtual int zoom() const = 0;
    virtual void setZoom(int zoom) = 0;
    // Shows or hides the Source pane.
    virtual void toggleSource() = 0;

protected:
    ~MainToolHost() = default;
};

// The window's tools with their captions, descriptions, shortcuts and
// pictures, placed in the File, Edit, View and Help menus and on the toolbar
// in their fixed order.  Undo and Redo are the undo stack's own actions.
void buildMainTools(ToolBand& band, QMenuBar* menuBar, QToolBar* toolBar, QUndoStack& undo);

// Runs the command of the tool `id` on `host`; false for an id that names no
// tool.
bool runMainTool(const QString& id, MainToolHost& host);
