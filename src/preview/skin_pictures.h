#pragma once

#include "document/views.h"
#include "preview/builtin_art.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/sample_choice.h"
#include "preview/sample_days.h"
#include "preview/scene_renderer.h"
#include "preview/skin_image_reader.h"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <vector>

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
        SampleChoice sample{};
    };

    explicit SkinPictures(Options options);

    // One view of a skin read from `folder` (ending with "/").
    QImage view(const CGlanceway& skin, const QString& folder, View v);
    // The five views side by side, each with its name under it.
    QImage sheet(const CGlanceway& skin, const QString& folder);

    // A picture a view named that could not be read, and what stood in.
    struct NotDrawn {
        SkinImageReader::Unreadable picture;
        bool strip = false; // the built-in strip; otherwise white
    };
    // The pictures not drawn since the last call, each once.  A strip is
    // read once for any number of views and skins, and told the first time.
    std::vector<NotDrawn> takeNotDrawn();

private:
    QImage frame(const CGlanceway& skin, const QString& folder, View v);
    void notDrawn(const SkinImageReader::Unreadable& picture, bool strip);

    Options options_;
    BuiltinArt art_;
    PaintEffects painter_;
    PictureCache strips_;
    PictureCache backgrounds_;
    SampleDays days_;
    SceneRenderer renderer_{art_};
    std::vector<NotDrawn> notDrawn_;
};
