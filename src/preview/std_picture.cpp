/*
 * Holds a bitmap, an icon image or an icon set behind one type tag, which isValid(), iconSize()
 * and iconImage() check first. The factories set the tag with the fields it needs; a
 * default-constructed picture stays None and is not valid.
 */
#include "preview/std_picture.h"

#include <QPixmap>

StdPicture StdPicture::FromBitmap(QImage image) {
    StdPicture p;
    p.type_ = Type::Bitmap;
    p.image_ = std::move(image);
    return p;
}

StdPicture StdPicture::FromIcon(QImage image) {
    StdPicture p;
    p.type_ = Type::Icon;
    // Taken before the move below, after which image no longer holds the picture.
    p.iconSize_ = image.size();
    p.image_ = std::move(image);
    return p;
}

StdPicture StdPicture::FromIcon(const QIcon& icon, QSize ownSize) {
    StdPicture p;
    p.type_ = Type::Icon;
    p.icon_ = icon;
    p.iconSize_ = ownSize;
    return p;
}

bool StdPicture::isValid() const {
    switch (type_) {
    case Type::Bitmap:
        return !image_.isNull();
    case Type::Icon:
        // Either source will do, but the size must have an area: 16 x 0 fails even with pixels
        // present.
        return iconSize_.isValid() && !iconSize_.isEmpty() && (!image_.isNull() || !icon_.isNull());
    case Type::None:
        break;
    }
    return false;
}

QSize StdPicture::iconSize() const {
    return type_ == Type::Icon ? iconSize_ : QSize();
}

QImage StdPicture::iconImage(QSize size) const {
    if (type_ != Type::Icon || size.isEmpty())
        return {};
    QImage out;
    if (!image_.isNull())
        out = size == image_.size()
                  ? image_
                  : image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        out = icon_.pixmap(size).toImage();
    if (out.size() != size) // an icon set may hand back a smaller pixmap
        out = out.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out.convertToFormat(QImage::Format_ARGB32);
}
