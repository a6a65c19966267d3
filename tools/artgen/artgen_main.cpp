// Draws the built-in pictures and the example skin's pictures.
//   hueloom-artgen SOURCE_ROOT
// writes SOURCE_ROOT/resources/artwork/*.png and SOURCE_ROOT/examples/aurora/*.
#include "art_canvas.h"
#include "art_pictures.h"
#include "preview/preview_fonts.h"

#include <cstdio>
#include <QGuiApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: hueloom-artgen SOURCE_ROOT\n");
        return 2;
    }
    RegisterPreviewFonts();
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
    const QString res = root + QStringLiteral("resources/artwork/");
    bool ok = true;
    ok &= art::savePng(art::toolbarStrip(), res + QStringLiteral("toolbar.png"));
    ok &= art::savePng(art::secondBarStrip(), res + QStringLiteral("second_bar.png"));
    ok &= art::savePng(art::pageSelectStrip(), res + QStringLiteral("page_select.png"));
    ok &= art::savePng(art::poomStrip(), res + QStringLiteral("poom.png"));
    ok &= art::savePng(art::deviceFrame(), res + QStringLiteral("device.png"));
    ok &= art::savePng(art::mailIcon(), res + QStringLiteral("mail.png"));
    const auto icons = art::launcherIcons();
    for (size_t i = 0; i < icons.size(); ++i)
        ok &= art::savePng(
            icons[i], res + QStringLiteral("launcher_%1.png").arg(int(i), 2, 10, QLatin1Char('0')));
    return ok ? 0 : 1;
}
