#pragma once

#include "check/check_problem.h"

#include <QString>
#include <vector>

class CGlanceway;

// Checks of the values of a skin, as a file gives them or as the editor
// holds them.  Each adds its problems, naming the member concerned, to `out`.
namespace DocumentChecks {

// Every picture the skin names: that it exists under that name beside the
// skin, can be read, and has the size its place needs.  `decode` reads each
// picture in full instead of its header only.
void pictures(const CGlanceway& skin, const QString& workingDirectory, bool decode,
              std::vector<SkinCheck::Problem>& out);

// The areas the device uses: on the screen, of some size, not drawn over
// one another.
void areas(const CGlanceway& skin, std::vector<SkinCheck::Problem>& out);

// The two captions: shown, big enough for their font, aligned.
void captions(const CGlanceway& skin, std::vector<SkinCheck::Problem>& out);

// The texts the device draws with the Busy and Long Texts sample content:
// where one runs out of its area or into another area's text.  Nothing is
// said of text the device cuts at the edge of its own row by design.
void textOverflow(const CGlanceway& skin, const QString& workingDirectory,
                  std::vector<SkinCheck::Problem>& out);

// Names and texts the file cannot carry back as they are, the skin name's
// rules, and the background count.
void values(const CGlanceway& skin, std::vector<SkinCheck::Problem>& out);

} // namespace DocumentChecks
