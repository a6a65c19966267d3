#pragma once

class CDialogWrapper;
class EditorState;
class PreviewController;
struct EditorServices;

// What the panels and commands of the window share: the state they edit,
// the services they ask, the preview they redraw, and the dialogs kept for
// the run.
struct EditorContext {
    EditorState& state;
    const EditorServices& services;
    PreviewController& preview;
    CDialogWrapper& dialogs;
};
