#include "preview/builtin_art.h"

#include <QString>

// The pictures are drawn by tools/artgen and compiled in; an opaque picture
// is held as RGB32 and a picture with a shape as premultiplied ARGB, the two
// formats the painter works on directly.
const QImage& BuiltinArt::Picture::get() const {
    if (!decoded_) {
        image_ = QImage(QStringLiteral(":/artwork/") + name_).convertToFormat(format_);
        decoded_ = true;
    }
    return image_;
}

static void initArtworkResources() {
    Q_INIT_RESOURCE(artwork);
}

BuiltinArt::BuiltinArt() {
    // The resources live in a static library: make sure they are linked in
    // and registered before the first load.
    initArtworkResources();
    const auto opaque = [](const char* name) {
        return Picture(QString::fromLatin1(name), QImage::Format_RGB32);
    };
    const auto shaped = [](const QString& name) {
        return Picture(name, QImage::Format_ARGB32_Premultiplied);
    };
    toolbar_ = opaque("toolbar.png");
    secondBar_ = opaque("second_bar.png");
    pageSelect_ = opaque("page_select.png");
    poom_ = opaque("poom.png");
    device_ = opaque("device.png");
    mailIcon_ = shaped(QStringLiteral("mail.png"));
    for (int i = 0; i < kLauncherCount; ++i)
        launcherIcons_.at(i) =
            shaped(QStringLiteral("launcher_%1.png").arg(i, 2, 10, QLatin1Char('0')));
}
