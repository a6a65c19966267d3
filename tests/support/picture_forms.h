#pragma once

// Picture files as authors' tools write them, made here from a QImage: BMP
// with each header version, palette, RLE, 16- and 32-bit rows and rows stored
// top row first; GIF plain, interlaced, transparent and animated; JPEG
// baseline and progressive.  Each form is written by our own code (Qt writes
// only a few of them), so a test knows exactly what the file holds.

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

namespace testpictures {

// A picture of `width` x `height` in twelve colours, each component a
// multiple of 8 so that 16-bit rows hold it exactly, with long runs and
// single pixels side by side (both kinds of RLE group).  The skin strips'
// transparent colour (128,0,128) is one of the twelve.
QImage picture(int width, int height);

struct BmpForm {
    int headerSize = 40; // 12 (OS/2 core), 40, 108 (v4) or 124 (v5)
    int bits = 24;       // 4 and 8 with a palette; 16, 24 and 32
    enum class Rows { Plain, Rle, BitFields } rows = Rows::Plain;
    bool topDown = false; // a negative height: the top row first
};
QByteArray bmp(const QImage& picture, const BmpForm& form);

struct GifForm {
    bool interlaced = false;
    bool transparent = false; // the transparent colour (128,0,128) shows nothing
    bool animated = false;    // a second frame of another colour follows
};
QByteArray gif(const QImage& picture, const GifForm& form);

QByteArray jpeg(const QImage& picture, bool progressive);

// How a variant is read back exactly.
enum class Fidelity {
    Exact,           // every pixel as written
    Near,            // JPEG: within a few levels per component
    TransparentHole, // as written, with (128,0,128) transparent
};

struct Variant {
    std::string name;
    QByteArray bytes;
    Fidelity fidelity = Fidelity::Exact;
};

// Every form above that the device's pictures come in.
std::vector<Variant> variants(const QImage& picture);

// The forms whose decoders fill in what a cut-short file lacks, each cut to
// 60 % of its bytes.
std::vector<Variant> cutShort(const QImage& picture);

} // namespace testpictures
