/*
 * Turns plain numbers and views into areas, checking the range before the cast, so -1 and 11 give
 * nothing.
 */
#include "document/areas.h"

std::optional<Area> areaFromIndex(int index) {
    if (index < 0 || index >= kAreaCount)
        return std::nullopt;
    return static_cast<Area>(index);
}

Area toolbarButtonArea(View v) {
    switch (v) {
    case View::Agenda:
        return Area::Toolbar;
    case View::Email:
        return Area::MailButton;
    case View::Tasks:
        return Area::TasksButton;
    case View::Launcher:
        return Area::LauncherButton;
    case View::MyGlance:
        break;
    }
    // Standing after the switch, this also answers for values outside the enumerators.
    return Area::MyGlanceButton;
}
