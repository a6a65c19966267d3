#pragma once

#include "document/views.h"
#include "preview/builtin_art.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/scene_renderer.h"

#include <QDate>
#include <QImage>
#include <QLocale>

class CGlanceway;

// The preview of skins as the editor shows it right after opening a skin and
// choosing a view.  The built-in art, the painter, the strip cache and the
// renderer (with the label layouts it keeps) are made once for any number of
// skins and views.
class SkinPictures {
public:
    struct Options {
        bool borders = false;
        QDate today;
        QLocale locale;
        int scale = 1; // each pixel an N x N block
    };

    explicit SkinPictures(Options options);

    // One view of a skin read from `folder` (ending with "/").
    QImage view(const CGlanceway& skin, const QString& folder, View v);
    // The five views side by side, each with its name under it.
    QImage sheet(const CGlanceway& skin, const QString& folder);

private:
    QImage frame(const CGlanceway& skin, const QString& folder, View v);

    Options options_;
    BuiltinArt art_;
    PaintEffects painter_;
    PictureCache strips_;
    PictureCache backgrounds_;
    SceneRenderer renderer_{art_};
};
