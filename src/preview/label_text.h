#pragma once

#include <memory>
#include <QFont>
#include <QRect>
#include <QTextLayout>

struct SceneFont;
struct SceneLabel;

// How the device sets a label's text: in its font at the device's pixel
// size, wrapped at blanks in the label's width, and of the wrapped lines
// those that fit whole into the label's height (the first in any case).  The
// renderer draws by these rules and the layout check measures by them.
namespace LabelText {

// Point sizes are the device's, at 96 pixels to the inch.
int pixelSize(const SceneFont& f);
QFont font(const SceneFont& f);

// The label's text, every line laid out in the label's width.
std::unique_ptr<QTextLayout> layOut(const SceneLabel& l);

// How many of the laid-out lines show in a box `height` pixels high.
int linesShown(const QTextLayout& layout, int height);

// Where the lines that show put their text, in surface pixels, cut at the
// label's box; empty when the label shows nothing.
QRect drawnText(const SceneLabel& l);

// The width the label's text needs to stand on one line.
int oneLineWidth(const SceneLabel& l);

} // namespace LabelText
