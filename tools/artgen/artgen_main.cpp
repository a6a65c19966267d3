// Draws the built-in pictures and the example skin's pictures.
//   hueloom-artgen SOURCE_ROOT [SHEET.png]
//   hueloom-artgen --zoom IN.png OUT.png N
//   hueloom-artgen --montage OUT.png IN...
// writes SOURCE_ROOT/resources/artwork/*.png, SOURCE_ROOT/examples/aurora/*,
// SOURCE_ROOT/examples/aurora-dusk/* (the pictures of its second version) and
// the program's icon as SOURCE_ROOT/resources/icons/hueloom{-SIZE.png,.svg},
// and, when asked, a sheet of every small picture enlarged for looking at.
#include "art_canvas.h"
#include "art_pictures.h"
#include "gif_writer.h"
#include "preview/preview_fonts.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

namespace {

bool save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    // The image writer does not create missing folders, so the target folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter w(path, format);
    // The default of -1 leaves the quality to the format's own writer; the JPEG calls below pass
    // 92.
    if (quality >= 0)
        w.setQuality(quality);
    // Opaque RGB32 comes out as a 24-bit BMP.
    if (!w.write(image.convertToFormat(QImage::Format_RGB32))) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(w.errorString()));
        return false;
    }
    return true;
}

// GIF holds 256 colours; the picture is reduced to its own palette and read
// back to make sure the file says what was meant.
bool saveGif(const QImage& image, const QString& path) {
    const QImage indexed = art::reduceTo256(image);
    if (!art::writeGif(indexed, path)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    const QImage back = QImage(path).convertToFormat(QImage::Format_RGB32);
    // The file is compared with the reduced picture, not the one passed in, since reduction may
    // change colours. Both sides become RGB32 so that only the visible pixels count, not the
    // palette's order. A file that cannot be read gives a null image and fails here as well.
    if (back != indexed.convertToFormat(QImage::Format_RGB32)) {
        std::fprintf(stderr, "artgen: %s does not read back as written\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace
#include <QFileInfo>
#include <QGuiApplication>

int main(int argc, char** argv) {
    // The platform is chosen while the application object is built, so this must come first. It
    // replaces any value already set, and the tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes argc by reference and removes the options it knows, so the counts tested below are
    // of what remains.
    QGuiApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--zoom") {
        // hueloom-artgen --zoom IN.png OUT.png N: enlarges a picture to look at.
        const QImage in(QString::fromLocal8Bit(argv[2]));
        // Text that is not a number converts to 0, which the n < 1 test then rejects.
        const int n = QByteArray(argv[4]).toInt();
        // The result is an exit code: savePng's true is negated to 0. Scaling uses Qt's default
        // fast mode, which repeats pixels instead of smoothing them, so 16 x 16 with N = 4 becomes
        // 64 x 64 with hard edges.
        return in.isNull() || n < 1
                   ? 1
                   : !art::savePng(in.scaled(in.size() * n), QString::fromLocal8Bit(argv[3]));
    }
    if (argc >= 4 && QByteArray(argv[1]) == "--montage") {
        // hueloom-artgen --montage OUT.png IN...: pictures side by side.
        std::vector<QImage> in;
        int w = 0, h = 0;
        for (int i = 3; i < argc; ++i) {
            in.emplace_back(QString::fromLocal8Bit(argv[i]));
            // Each picture adds its width and a 4 pixel gap, the last one too: widths 22 and 16
            // give 26 + 20 = 46. The drawing loop below must advance x by the same amount.
            w += in.back().width() + 4;
            h = std::max(h, in.back().height());
        }
        QImage out(w, h, QImage::Format_RGB32);
        // A new QImage holds undefined pixels; the fill also shows in the gaps and under shorter
        // pictures.
        out.fill(Qt::gray);
        QPainter p(&out);
        int x = 0;
        for (const QImage& img : in) {
            p.drawImage(x, 0, img);
            x += img.width() + 4;
        }
        p.end();
        return art::savePng(out, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    // Wrong usage exits with 2, whereas a picture that could not be written exits with 1.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: hueloom-artgen SOURCE_ROOT [SHEET.png]\n");
        return 2;
    }
    RegisterPreviewFonts();
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
    const QString res = root + QStringLiteral("resources/artwork/");
    bool ok = true;
    // Unlike &&, the &= form still runs the call on its right after a failure, so one bad file
    // does not stop the rest and each failure prints its own message.
    ok &= art::savePng(art::toolbarStrip(), res + QStringLiteral("toolbar.png"));
    ok &= art::savePng(art::secondBarStrip(), res + QStringLiteral("second_bar.png"));
    ok &= art::savePng(art::pageSelectStrip(), res + QStringLiteral("page_select.png"));
    ok &= art::savePng(art::poomStrip(), res + QStringLiteral("poom.png"));
    ok &= art::savePng(art::deviceFrame(), res + QStringLiteral("device.png"));
    ok &= art::savePng(art::mailIcon(), res + QStringLiteral("mail.png"));
    const auto icons = art::launcherIcons();
    // The index is padded to two digits with zeros, so icon 0 goes to launcher_00.png and icon 12
    // to launcher_12.png.
    for (size_t i = 0; i < icons.size(); ++i)
        ok &= art::savePng(
            icons[i], res + QStringLiteral("launcher_%1.png").arg(int(i), 2, 10, QLatin1Char('0')));
    const QString ex = root + QStringLiteral("examples/aurora/");
    ok &= save(art::auroraAgenda(), ex + QStringLiteral("aurora_agenda.bmp"), "bmp");
    ok &= save(art::launchGrid(), ex + QStringLiteral("launch_grid.bmp"), "bmp");
    ok &= save(art::sharedDawn(), ex + QStringLiteral("shared_dawn.bmp"), "bmp");
    ok &= save(art::sharedDusk(), ex + QStringLiteral("shared_dusk.jpg"), "jpg", 92);
    ok &= saveGif(art::sharedNight(), ex + QStringLiteral("shared_night.gif"));
    ok &= save(art::auroraToolbar(), ex + QStringLiteral("aurora_toolbar.bmp"), "bmp");
    ok &= save(art::auroraPoom(), ex + QStringLiteral("aurora_poom.bmp"), "bmp");
    // The second version keeps some pictures, and one name with other pixels.
    const QString dusk = root + QStringLiteral("examples/aurora-dusk/");
    ok &= save(art::duskAgenda(), dusk + QStringLiteral("aurora_agenda.bmp"), "bmp");
    ok &= save(art::sharedDusk(), dusk + QStringLiteral("shared_dusk.jpg"), "jpg", 92);
    ok &= saveGif(art::sharedNight(), dusk + QStringLiteral("shared_night.gif"));
    ok &= save(art::sharedEmber(), dusk + QStringLiteral("shared_ember.jpg"), "jpg", 92);
    ok &= save(art::auroraToolbar(), dusk + QStringLiteral("aurora_toolbar.bmp"), "bmp");
    ok &= save(art::auroraPoom(), dusk + QStringLiteral("aurora_poom.bmp"), "bmp");
    const QString iconFolder = root + QStringLiteral("resources/icons/");
    for (int size : art::kAppIconSizes)
        ok &= art::savePng(art::appIcon(size),
                           iconFolder + QStringLiteral("hueloom-%1.png").arg(size));
    // QFile does not create folders either; savePng has made this one while writing the PNG icons,
    // so the SVG has to follow that loop.
    QFile svg(iconFolder + QStringLiteral("hueloom.svg"));
    // write() may only fill a buffer, so flush() is needed to notice a disk error while it can
    // still change the exit code.
    if (!svg.open(QIODevice::WriteOnly) || svg.write(art::appIconSvg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    if (argc == 3) {
        std::vector<QImage> pictures{
            art::toolbarStrip(),  art::secondBarStrip(), art::pageSelectStrip(), art::poomStrip(),
            art::auroraToolbar(), art::auroraPoom(),     art::mailIcon()};
        // The launcher icons drawn earlier are reused and follow the strips from top to bottom. At
        // scale 5 a 220 pixel strip alone needs a sheet (2 * 220 + 4) * 5 = 2220 pixels wide.
        pictures.insert(pictures.end(), icons.begin(), icons.end());
        ok &= art::savePng(art::contactSheet(pictures, 5), QString::fromLocal8Bit(argv[2]));
    }
    return ok ? 0 : 1;
}
