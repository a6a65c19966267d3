#pragma once

#include <QStringList>

// Turns a filter in the "description|pattern|description|pattern" form, as
// in "Images (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp", into Qt's name filters,
// "Images (*.jpg *.gif *.bmp *.JPG *.GIF *.BMP)".  Skin pictures often come
// from systems that ignore letter case, so each pattern is offered in upper
// case too.  A description left without a pattern is dropped; an empty
// filter gives no name filters (every file is shown).
QStringList qtNameFilters(const QString& filter);
