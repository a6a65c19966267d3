/*
 * Turns a view number into a checked View and picks the skin's colour set for a view.
 */
#include "document/views.h"

#include "document/glanceway.h"

std::optional<View> viewFromIndex(int index) {
    if (index < 0 || index >= kViewCount)
        return std::nullopt;
    return static_cast<View>(index);
}

CColorEx& viewColorSet(CGlanceway& skin, View v) {
    switch (v) {
    case View::Agenda:
        return skin.ColorExAgenda();
    case View::Email:
        return skin.ColorExMail();
    case View::Tasks:
        return skin.ColorExTasks();
    case View::Launcher:
        return skin.ColorExLauncher();
    case View::MyGlance:
        break;
    }
    return skin.ColorExMyGlance();
}

const CColorEx& viewColorSet(const CGlanceway& skin, View v) {
    // The cast lets both overloads share one switch; the result becomes const again, so callers
    // cannot write through it.
    return viewColorSet(const_cast<CGlanceway&>(skin), v);
}
