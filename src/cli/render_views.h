#pragma once

// The views render paints, in the preview's order (0 Agenda ... 4 My Glance),
// blank-separated as the command table's completion wants them.
inline constexpr char kRenderViews[] = "agenda email tasks launcher myglance";
