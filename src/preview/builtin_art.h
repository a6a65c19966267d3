#pragma once

#include <array>
#include <QImage>
#include <QString>

// The device's own pictures and the preview's sample pictures, drawn by us.
// Loaded by whoever owns the preview and shared read-only; each picture is
// decoded the first time it is asked for, as a redraw needs only some of them.
//
// Every strip is one row of equal cells on the transparent colour
// RGB(128,0,128), held as RGB32 with every pixel either exactly that colour or
// a colour of the picture.  The device frame is RGB32 as well.  The mail and
// launcher icons are premultiplied ARGB whose alpha channel is their shape
// (no purple in them).  The pictures are drawn by tools/artgen.
class BuiltinArt {
public:
    static constexpr int kLauncherCount = 13;
    BuiltinArt();

    const QImage& ToolbarStrip() const { return toolbar_.get(); }     // 220 x 16, ten 22 x 16 cells
    const QImage& SecondBarStrip() const { return secondBar_.get(); } // 160 x 16, ten 16 x 16 cells
    const QImage& PageSelectStrip() const {
        return pageSelect_.get();
    }                                                           // 187 x 11, seventeen 11 x 11 cells
    const QImage& POOMStrip() const { return poom_.get(); }     // 132 x 11, twelve 11 x 11 cells
    const QImage& DeviceFrame() const { return device_.get(); } // 240 x 320
    const QImage& MailIcon() const { return mailIcon_.get(); }  // 16 x 16, closed envelope
    const QImage& LauncherIcon(int i) const { return launcherIcons_.at(i).get(); } // 16 x 16

private:
    // A compiled-in picture, decoded on first use into the format the painter
    // works on directly.
    class Picture {
    public:
        Picture() = default;
        Picture(QString name, QImage::Format format) : name_(std::move(name)), format_(format) {}
        const QImage& get() const;

    private:
        QString name_;
        QImage::Format format_ = QImage::Format_RGB32;
        mutable QImage image_;
        mutable bool decoded_ = false;
    };

    Picture toolbar_;
    Picture secondBar_;
    Picture pageSelect_;
    Picture poom_;
    Picture device_;
    Picture mailIcon_;
    std::array<Picture, kLauncherCount> launcherIcons_;
};
