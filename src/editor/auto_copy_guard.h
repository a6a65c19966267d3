#pragma once

#include "editor/editor_state.h"

// A picture chosen from another folder is copied into the skin's folder only
// while an import command runs: the flag is cleared however the command ends.
class AutoCopyGuard {
public:
    AutoCopyGuard(EditorState& state, bool on) : state_(state) { state_.setAutoCopy(on); }
    ~AutoCopyGuard() { state_.setAutoCopy(false); }
    AutoCopyGuard(const AutoCopyGuard&) = delete;
    AutoCopyGuard& operator=(const AutoCopyGuard&) = delete;

private:
    EditorState& state_;
};
