#pragma once

#include <functional>

class CGlanceway;
class EditorState;
class FileCommands;
class QWidget;
struct EditorServices;

// Create Zip File: commits the edit in progress and makes sure there is a
// saved skin to pack, asking to save it first when it never was or has
// changed since; then shows the Create Zip File dialog over `owner` for the
// open document (saved now) or for the skin as last saved, read afresh.
// `checked`, when given, looks the saved skin over first and may stop the
// packing (it answers false).
void CreateZipFile(EditorState& state, const EditorServices& services, FileCommands& files,
                   QWidget* owner, const std::function<bool()>& checked = {});
