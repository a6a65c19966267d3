// Pictures named by a skin may be anything: the redraw falls back to the
// built-in strip or a white background and never crashes or hangs.
#include "preview_fixture.h"

#include "preview/picture_cache.h"
#include "preview/skin_image_reader.h"
#include "preview/view_switch.h"

#include "support/test_fifo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <sys/stat.h>

using namespace previewtest;

namespace {

// The header of a 24-bit BMP claiming width x height, without the pixels.
QByteArray bmpHeader(qint32 width, qint32 height) {
    QByteArray b(54, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(width));
    put32(22, static_cast<quint32>(height));
    put16(26, 1);
    put16(28, 24);
    return b;
}

QByteArray bmpBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// An icon whose directory claims 16 x 16 while the PNG inside is
// width x height: the size the reader checks before decoding is not the size
// it decodes.
QByteArray iconHolding(int width, int height) {
    QImage inner(width, height, QImage::Format_RGB32);
    inner.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    inner.save(&buffer, "PNG");
    QByteArray icon(6 + 16, '\0');
    uchar* h = reinterpret_cast<uchar*>(icon.data());
    qToLittleEndian<quint16>(1, h + 2); // an icon
    qToLittleEndian<quint16>(1, h + 4); // of one picture
    h[6] = 16;                          // width and height as the directory says
    h[7] = 16;
    qToLittleEndian<quint16>(1, h + 10);
    qToLittleEndian<quint16>(32, h + 12);
    qToLittleEndian<quint32>(static_cast<quint32>(png.size()), h + 14);
    qToLittleEndian<quint32>(static_cast<quint32>(icon.size()), h + 18);
    return icon + png;
}

struct BadFile {
    const char* name;
    QByteArray bytes;
};

std::vector<BadFile> badFiles() {
    const QByteArray strip = bmpBytes(makeStrip(10, 22, 16));
    QByteArray gifHeader("GIF89a");
    gifHeader.append("\xFF\xFF\xFF\xFF\x00\x00\x00", 7); // 65535 x 65535 screen
    return {
        {"empty", QByteArray()},
        {"garbage", QByteArray("this is not a picture at all")},
        {"truncated", strip.left(strip.size() / 3)},
        {"header only", strip.left(54)},
        {"huge", bmpHeader(100000, 100000)},
        {"wide", bmpHeader(SkinImageReader::kMaxSide + 1, 16)},
        {"zero width", bmpHeader(0, 16)},
        {"negative width", bmpHeader(-22, 16)},
        {"huge gif", gifHeader},
        {"icon larger than its header says", iconHolding(SkinImageReader::kMaxSide + 1, 1)},
    };
}

} // namespace

TEST(UntrustedPictures, ReaderRefusesWhatIsNotASensiblePicture) {
    testsupport::TempFolder folder;
    for (const BadFile& f : badFiles()) {
        SCOPED_TRACE(f.name);
        const QString path = folder.file(QStringLiteral("bad.bmp"));
        testsupport::writeBytes(path, f.bytes);
        const QImage picture = SkinImageReader::read(path, QImage::Format_RGB32);
        EXPECT_TRUE(picture.isNull());
    }
    const QString good = folder.file(QStringLiteral("good.bmp"));
    testsupport::writeBytes(good, bmpBytes(makeStrip(10, 22, 16)));
    EXPECT_EQ(SkinImageReader::read(good, QImage::Format_RGB32).size(), QSize(220, 16));
}

TEST(UntrustedPictures, TheSizeIsCheckedAgainAfterDecoding) {
    // The same icon at a sensible size reads: only the decoded size refuses
    // the one above.
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("icon.bmp"));
    testsupport::writeBytes(path, iconHolding(40, 1));
    EXPECT_EQ(SkinImageReader::read(path, QImage::Format_RGB32).size(), QSize(40, 1));
}

TEST(UntrustedPictures, APipeNamedAsAPictureIsNeverOpened) {
    Preview p;
    const testsupport::TestFifo fifo(p.folder.file(QStringLiteral("pipe.bmp")));
    EXPECT_TRUE(
        SkinImageReader::read(p.folder.file(QStringLiteral("pipe.bmp")), QImage::Format_RGB32)
            .isNull());
    Preview builtIn;
    p.in.toolbarBox = QStringLiteral("pipe.bmp");
    p.draw(View::Agenda);
    builtIn.draw(View::Agenda);
    EXPECT_EQ(p.scene.layer, builtIn.scene.layer);
}

TEST(UntrustedPictures, EveryStripFallsBackToTheBuiltInOne) {
    for (const BadFile& f : badFiles()) {
        SCOPED_TRACE(f.name);
        Preview p;
        testsupport::writeBytes(p.folder.file(QStringLiteral("bad.bmp")), f.bytes);
        Preview builtIn;
        for (View view : {View::Agenda, View::Tasks}) {
            p.in.toolbarBox = p.in.secondBarBox = p.in.pageSelectBox = p.in.poomBox =
                QStringLiteral("bad.bmp");
            p.draw(view);
            builtIn.draw(view);
            EXPECT_EQ(p.scene.layer, builtIn.scene.layer) << "view " << viewIndex(view);
        }
    }
}

TEST(UntrustedPictures, ZeroCellSizesOfEveryStripPaintNothingAndDoNotStopTheRedraw) {
    Preview p;
    p.skin.SetImagesToolbarWidth(0);
    p.skin.SetImagesSecondBarWidth(0);
    p.skin.SetImagesPageSelectHeight(0);
    p.skin.SetImagesPOOMWidth(-3);
    p.skin.SetImagesPOOMHeight(0);
    for (View view : kViews)
        p.draw(view);
    p.draw(View::Agenda);
    QImage empty(p.scene.layer.size(), p.scene.layer.format());
    empty.fill(Qt::transparent);
    EXPECT_EQ(p.scene.layer, empty);
    EXPECT_TRUE(p.scene.lblAgendaHeading2.visible);
}

TEST(UntrustedPictures, HugeRectanglesDoNotOverflowTheLayout) {
    Preview p;
    p.skin.RectMain() = CRect(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647);
    p.skin.RectToolbar1() = CRect(2147483647, 2147483647, 2147483647, 2147483647);
    p.skin.SetImagesToolbarWidth(1);
    p.in.showBorders = true;
    for (View view : kViews)
        p.draw(view);
    EXPECT_TRUE(p.scene.shpBorder[Area::Main].visible);
}

TEST(PictureCache, DecodesAFileOnceAndAgainOnlyWhenItChanges) {
    Preview p;
    p.in.toolbarBox = p.save(QStringLiteral("tools.bmp"), makeStrip(10, 22, 16));
    p.draw(View::Agenda);
    p.draw(View::Tasks);
    p.draw(View::Agenda);
    EXPECT_EQ(p.strips.decodeCount(), 1);
    EXPECT_EQ(p.layerAt(6, 6) & 0xFFFFFF, cellColour(0) & 0xFFFFFF);

    // A new picture of another size under the same name is read again.
    QImage changed = makeStrip(10, 22, 16).copy(0, 0, 242, 16);
    changed.fill(cellColour(7));
    p.save(QStringLiteral("tools.bmp"), changed);
    p.draw(View::Agenda);
    EXPECT_EQ(p.strips.decodeCount(), 2);
    EXPECT_EQ(p.layerAt(6, 6) & 0xFFFFFF, cellColour(7) & 0xFFFFFF);

    p.in.poomBox = p.save(QStringLiteral("poom.bmp"), makeStrip(12, 11, 11));
    p.draw(View::Agenda);
    p.draw(View::Agenda);
    EXPECT_EQ(p.strips.decodeCount(), 3);
}

// A background shown again, by a change of view or an undo step, is the
// picture decoded before while its file stays as it was.
TEST(PictureCache, KeepsEachFormatUntilTheFileChanges) {
    Preview p;
    QImage red(240, 269, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = p.folder.file(p.save(QStringLiteral("sky.bmp"), red));
    const BackgroundChange load{BackgroundChange::Kind::Load, path};
    QImage background;
    for (int i = 0; i < 3; ++i)
        applyBackground(load, background, &p.strips);
    EXPECT_EQ(p.strips.decodeCount(), 1);
    EXPECT_EQ(background.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(background.pixel(5, 5), qRgb(255, 0, 0));
    // A strip of the same file is decoded in its own format.
    EXPECT_EQ(p.strips.picture(path, QImage::Format_RGB32).format(), QImage::Format_RGB32);
    EXPECT_EQ(p.strips.decodeCount(), 2);

    // The same name and size drawn again, as a paint program saves it.
    QImage blue = red;
    blue.fill(Qt::blue);
    p.save(QStringLiteral("sky.bmp"), blue);
    const timespec later[2] = {{2'000'000'000, 0}, {2'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
    applyBackground(load, background, &p.strips);
    EXPECT_EQ(p.strips.decodeCount(), 3);
    EXPECT_EQ(background.pixel(5, 5), qRgb(0, 0, 255));

    // A file gone gives no picture, and one put back is read.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(p.strips.picture(path, QImage::Format_RGB32).isNull());
    p.save(QStringLiteral("sky.bmp"), red);
    EXPECT_EQ(p.strips.picture(path, QImage::Format_RGB32).pixel(5, 5), qRgb(255, 0, 0));
}
