#pragma once

// What the redraw tests share: a skin with the usual new-skin values, the
// painting tools, and strips whose cells each have a colour of their own, so
// that a pixel of the painted layer tells which cell landed there.

#include "document/glanceway.h"
#include "document/new_skin.h"
#include "preview/builtin_art.h"
#include "preview/draw_preview.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/preview_scene.h"
#include "support/test_support.h"

#include <QImage>
#include <QLocale>

namespace previewtest {

// Colour of cell k of a test strip; no two cells share one, and none is the
// transparent colour.
inline QRgb cellColour(int k) {
    return qRgb(10 + 9 * k, 250 - 7 * k, 60 + 5 * k);
}

constexpr QRgb kPurple = qRgb(128, 0, 128);
constexpr QRgb kSecondPurple = qRgb(136, 0, 136);

// A strip of `cells` cells of w x h, each filled with its own colour; the
// bottom-right pixel of every cell has the background colour.
inline QImage makeStrip(int cells, int w, int h, QRgb background = kPurple) {
    QImage strip(cells * w, h, QImage::Format_RGB32);
    for (int k = 0; k < cells; ++k)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                strip.setPixel(k * w + x, y, cellColour(k));
    for (int k = 0; k < cells; ++k)
        strip.setPixel(k * w + w - 1, h - 1, background);
    return strip;
}

// The redraw with everything it needs, on a New skin in a temporary folder.
struct Preview {
    testsupport::TempFolder folder;
    CGlanceway skin;
    BuiltinArt art;
    PaintEffects painter;
    PictureCache strips;
    PreviewScene scene;
    PreviewInputs in{skin,
                     QStringLiteral("[Default]"),
                     QStringLiteral("[Default]"),
                     QStringLiteral("[Default]"),
                     QStringLiteral("[Default]"),
                     QString(),
                     View::Agenda,
                     false,
                     QDate(2001, 7, 5),
                     QLocale(QLocale::English, QLocale::UnitedStates)};

    Preview() {
        const QString dir = folder.path();
        skin.SetWorkingDirectoryProvider([dir] { return dir; });
        ApplyNewSkinValues(skin);
        in.workingDirectory = dir;
    }

    // Saves a picture into the working folder and returns its name.
    QString save(const QString& name, const QImage& picture) {
        picture.save(folder.file(name), "BMP");
        return name;
    }

    void draw(View view) {
        in.view = view;
        DrawPreview(in, scene, PreviewTools{art, painter, strips});
    }

    QRgb layerAt(int x, int y) const { return scene.layer.pixel(x, y); }
    bool painted(int x, int y) const { return qAlpha(scene.layer.pixel(x, y)) != 0; }
};

} // namespace previewtest
