#pragma once

#include <QString>
#include <vector>

class CGlanceway;

// The pictures a skin names and the files the device would find for them:
// the one rule by which the checker, the pack command and the Create Zip
// File dialog tell which are missing and which come from outside the skin's
// folder.
namespace NamedPictures {

struct Picture {
    QString member; // "Backgrounds", "BackgroundAgenda", ..., "ImagesToolbar"
    int index;      // in the shared list; -1 for the others
    QString name;   // the document's value, without blanks around it
    QString wanted; // the full path it names
    // The file the device would find (`wanted`, or a file of its name in
    // another letter case); empty when there is none.
    QString found;
    // `found` with every link followed, when that lies outside the skin's
    // folder; empty otherwise.
    QString outside;
};

// In this order, each when set: every shared background, the five views'
// own backgrounds, and the four image strips that are not the device's
// built-in strip of their place (toolbar, second bar, POOM, page select).
std::vector<Picture> of(const CGlanceway& skin, const QString& workingDirectory);

// The same pictures with only `member`, `index`, `name` and `wanted` set:
// nothing is looked for on disk.
std::vector<Picture> named(const CGlanceway& skin, const QString& workingDirectory);

} // namespace NamedPictures
