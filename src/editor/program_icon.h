#pragma once

#include <QIcon>

// The program's own icon, at every size it is drawn in.
QIcon programIcon();
