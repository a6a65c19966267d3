#pragma once

class CGlanceway;

// Gives a document the values of a freshly created skin (the New command):
// the name "New_Skin", the usual areas and captions, and the built-in strips.
void ApplyNewSkinValues(CGlanceway& skin);
