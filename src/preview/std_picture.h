#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

// A loaded picture as the painter takes it: a bitmap, an icon, or nothing.
//
// A bitmap is painted block by block from its pixels.  An icon is drawn whole
// at its own size (or scaled, when painted plainly); an icon held as an image
// takes its alpha channel as its shape.
class StdPicture {
public:
    enum class Type { None, Bitmap, Icon };

    StdPicture() = default;

    static StdPicture FromBitmap(QImage image);
    static StdPicture FromIcon(QImage image);
    // An icon set; ownSize is the size it is drawn at when not scaled.
    static StdPicture FromIcon(const QIcon& icon, QSize ownSize);

    Type type() const { return type_; }
    // A picture that names a type but holds no pixels is no picture.
    bool isValid() const;

    // The bitmap's pixels; null for an icon or nothing.
    const QImage& bitmap() const { return image_; }
    // The icon's own size.
    QSize iconSize() const;
    // The icon rendered at a size, with its alpha channel as its shape.
    QImage iconImage(QSize size) const;

private:
    Type type_ = Type::None;
    QImage image_;
    QIcon icon_;
    QSize iconSize_;
};
