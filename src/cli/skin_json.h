#pragma once

#include <QJsonObject>

class CGlanceway;

// The document as one JSON object, keyed by its members' names.  Colours are
// "r,g,b" texts, rectangles their "l,t,r,b" text form.
QJsonObject skinToJson(const CGlanceway& skin);
