#pragma once

// Every fixed text that the platform layer shows the user.

namespace platformtexts {

inline constexpr char kApplicationName[] = "Hueloom";

// Program Options dialog.
inline constexpr char kOptionsCaption[] = "Hueloom Program Options";
inline constexpr char kOptionsFolderHeading[] = "Default Working Directory";
inline constexpr char kOptionsEnableBorders[] = "Display border rectangles at startup";
inline constexpr char kOptionsEnableAutoPreserve[] = "Enable Auto Preserve at Startup";
inline constexpr char kOptionsOk[] = "&OK";
inline constexpr char kOptionsCancel[] = "Cancel";
inline constexpr char kOptionsNotStored[] =
    "The program options could not be stored. They apply to this session only.";

// Help window.
inline constexpr char kHelpWindowTitle[] = "Hueloom Help";
// %1 is the help file's path.
inline constexpr char kHelpFileMissing[] = "The help file %1 could not be found.";

} // namespace platformtexts
