// Pictures as authors' tools write them: every form is read pixel for pixel,
// and a file cut short is refused as such, not drawn with filler.
#include "preview_fixture.h"

#include "document/picture_completeness.h"
#include "preview/skin_image_reader.h"
#include "preview/view_switch.h"

#include "support/picture_forms.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace testpictures;
using Fault = SkinImageReader::Fault;

namespace {

// Odd sizes, so that rows need padding and 4-bit rows end on half a byte.
const QImage kPicture = testpictures::picture(61, 23);

// The difference in brightness of two pixels, in levels.
double brightnessDifference(QRgb a, QRgb b) {
    const auto luma = [](QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); };
    return std::abs(luma(a) - luma(b));
}

// Where `read` differs from what the variant holds; empty when it does not.
// JPEG keeps the brightness of every pixel but shares colour between
// neighbours, which blurs this picture's small patches of strong colour; it
// is held to the brightness.
QString mismatch(const QImage& read, const Variant& v) {
    if (read.size() != kPicture.size())
        return QStringLiteral("size %1 x %2").arg(read.width()).arg(read.height());
    if (v.fidelity == Fidelity::Near) {
        double sum = 0;
        double worst = 0;
        for (int y = 0; y < read.height(); ++y) {
            for (int x = 0; x < read.width(); ++x) {
                const double d = brightnessDifference(read.pixel(x, y), kPicture.pixel(x, y));
                sum += d;
                worst = std::max(worst, d);
            }
        }
        const double average = sum / (read.width() * read.height());
        if (average > 2 || worst > 24)
            return QStringLiteral("brightness %1 off on average, %2 at worst")
                .arg(average)
                .arg(worst);
        return {};
    }
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            const QRgb want = kPicture.pixel(x, y);
            const QRgb got = read.pixel(x, y);
            const bool hole = v.fidelity == Fidelity::TransparentHole &&
                              (want & 0xFFFFFF) == (qRgb(128, 0, 128) & 0xFFFFFF);
            const bool ok = hole ? qAlpha(got) == 0 : got == want;
            if (!ok)
                return QStringLiteral("pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(got, 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// The variant as a file of the folder; its path.
QString written(const testsupport::TempFolder& folder, const Variant& v) {
    const QString path = folder.file(QString::fromStdString(v.name) + QStringLiteral(".pic"));
    testsupport::writeBytes(path, v.bytes);
    return path;
}

} // namespace

TEST(PictureForms, EveryFormIsReadPixelForPixel) {
    testsupport::TempFolder folder;
    for (const Variant& v : variants(kPicture)) {
        SCOPED_TRACE(v.name);
        const QString path = written(folder, v);
        const SkinImageReader::Picture p =
            SkinImageReader::readPicture(path, QImage::Format_ARGB32);
        EXPECT_EQ(p.fault, Fault::None);
        EXPECT_EQ(mismatch(p.image, v), QString());
        // The header gives the size without decoding.
        EXPECT_EQ(SkinImageReader::probePicture(path).size, kPicture.size());
    }
}

TEST(PictureForms, AFileCutShortIsRefusedAsEndingEarly) {
    testsupport::TempFolder folder;
    for (const Variant& v : cutShort(kPicture)) {
        SCOPED_TRACE(v.name);
        const SkinImageReader::Picture p =
            SkinImageReader::readPicture(written(folder, v), QImage::Format_RGB32);
        EXPECT_EQ(p.fault, Fault::EndsEarly);
        EXPECT_TRUE(p.image.isNull());
    }
}

// The strip and the background as the preview draws them from the variant,
// beside the same picture as a plain 24-bit BMP.
TEST(PictureForms, EveryExactFormIsDrawnAsStripAndBackgroundLikeAPlainBmp) {
    const QImage strip = testpictures::picture(22 * 10, 16);
    const QByteArray plain = bmp(strip, {});
    previewtest::Preview reference;
    reference.in.toolbarBox = QStringLiteral("tools.bmp");
    testsupport::writeBytes(reference.folder.file(reference.in.toolbarBox), plain);
    reference.draw(View::Agenda);
    QImage referenceBackground;
    applyBackground({BackgroundChange::Kind::Load, reference.folder.file("tools.bmp")},
                    referenceBackground);
    previewtest::Preview builtIn;
    builtIn.draw(View::Agenda);
    ASSERT_NE(reference.scene.layer, builtIn.scene.layer);

    for (const Variant& v : variants(strip)) {
        if (v.fidelity != Fidelity::Exact)
            continue;
        SCOPED_TRACE(v.name);
        previewtest::Preview p;
        p.in.toolbarBox = QString::fromStdString(v.name) + QStringLiteral(".pic");
        const QString path = p.folder.file(p.in.toolbarBox);
        testsupport::writeBytes(path, v.bytes);
        p.draw(View::Agenda);
        EXPECT_EQ(p.scene.layer, reference.scene.layer);
        EXPECT_TRUE(p.strips.takeUnreadable().empty());

        QImage background;
        EXPECT_EQ(applyBackground({BackgroundChange::Kind::Load, path}, background), Fault::None);
        EXPECT_EQ(background, referenceBackground);
    }
}

// A cut-short strip gives way to the built-in one and is told once, not at
// every redraw; a cut-short background leaves the preview white.
TEST(PictureForms, ACutShortPictureIsToldOnceAndNotDrawn) {
    const QImage strip = testpictures::picture(22 * 10, 16);
    previewtest::Preview builtIn;
    builtIn.draw(View::Agenda);
    for (const Variant& v : cutShort(strip)) {
        SCOPED_TRACE(v.name);
        previewtest::Preview p;
        p.in.toolbarBox = QStringLiteral("tools.pic");
        const QString path = p.folder.file(p.in.toolbarBox);
        testsupport::writeBytes(path, v.bytes);
        p.draw(View::Agenda);
        EXPECT_EQ(p.scene.layer, builtIn.scene.layer);
        const std::vector<SkinImageReader::Unreadable> told = p.strips.takeUnreadable();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].path, path);
        EXPECT_EQ(told[0].fault, Fault::EndsEarly);
        EXPECT_EQ(SkinImageReader::describe(told[0]), path + " ends early: the file is cut short");
        p.draw(View::Tasks);
        p.draw(View::Agenda);
        EXPECT_TRUE(p.strips.takeUnreadable().empty());

        QImage background = strip;
        EXPECT_EQ(applyBackground({BackgroundChange::Kind::Load, path}, background),
                  Fault::EndsEarly);
        EXPECT_TRUE(background.isNull());
    }
}

// Cut anywhere, a file is seen to end early; whole, with bytes after its end,
// or no picture at all, it is not.  Losing only the GIF trailer or the RLE
// end code loses no pixel, and is let pass.
TEST(PictureCompleteness, EveryCutIsSeenAndNothingElse) {
    for (const Variant& v : variants(kPicture)) {
        SCOPED_TRACE(v.name);
        const QByteArray& b = v.bytes;
        EXPECT_FALSE(PictureCompleteness::endsEarly(b));
        EXPECT_FALSE(PictureCompleteness::endsEarly(b + QByteArray(100, '\x7f')));
        for (int percent : {10, 30, 50, 60, 90, 99}) {
            SCOPED_TRACE(percent);
            EXPECT_TRUE(PictureCompleteness::endsEarly(b.left(b.size() * percent / 100)));
        }
        const bool harmless = v.name.starts_with("gif") || v.name.find("rle") != std::string::npos;
        EXPECT_EQ(PictureCompleteness::endsEarly(b.chopped(1)), !harmless);
        EXPECT_TRUE(PictureCompleteness::endsEarly(b.chopped(3)));
    }
    // None has a whole header of its kind: no reader takes it for a picture.
    const QByteArray others[] = {"",
                                 "not a picture at all",
                                 "\x89PNG\r\n\x1a\n",
                                 "BM" + QByteArray(60, '\0'),
                                 "BM back",
                                 "GIF89a"};
    for (const QByteArray& other : others)
        EXPECT_FALSE(PictureCompleteness::endsEarly(other)) << other.toStdString();
}
