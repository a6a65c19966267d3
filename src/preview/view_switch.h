#pragma once

#include "document/views.h"
#include "preview/skin_image_reader.h"

#include <array>
#include <QImage>
#include <QString>
#include <QStringList>

class PictureCache;

// Which background picture the preview shows when a view is chosen: the
// view's own picture, else the shared background standing for that view,
// else the shared background already selected, else none (white).
//
// The window holds the boxes and the list; these functions see a copy of
// their texts, update the selection, and set the scene's picture.  Redrawing
// afterwards is the caller's part.
struct BackgroundSources {
    // Texts of the own background boxes, in view order.
    std::array<QString, kViewCount> ownBoxes;
    // The entries of the shared background list, in order.
    QStringList shared;
    // The selected entry; -1 for none.
    int selected = -1;
    // The skin's folder, ending with a separator.
    QString workingDirectory;
};

// What becomes of the preview's background picture.
struct BackgroundChange {
    enum class Kind { Keep, Load, Remove };
    Kind kind = Kind::Keep;
    QString path; // the file to load, for Load
};

// The choice for a view; may select another shared entry.
BackgroundChange chooseViewBackground(BackgroundSources& sources, View v);

// The selected shared entry as the picture; Keep when nothing is selected or
// its file does not exist.
BackgroundChange chooseSharedBackground(const BackgroundSources& sources);

// Applies a change to the picture.  A file that cannot be read as a picture
// (corrupt, cut short, absurdly large) leaves the preview white; the reason
// is returned.  The picture comes from `pictures` when given, which decodes
// each file once while it stays as it was.
SkinImageReader::Fault applyBackground(const BackgroundChange& change, QImage& background,
                                       PictureCache* pictures = nullptr);

// Show a view: chooses and applies its background; returns the view, which
// the window now shows and redraws.
View showView(BackgroundSources& sources, View v, QImage& background,
              PictureCache* pictures = nullptr);

// Show a shared background: the selected entry, when there is one.
void showSharedBackground(const BackgroundSources& sources, QImage& background,
                          PictureCache* pictures = nullptr);
