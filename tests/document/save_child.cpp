// A separate process for the safe-saving tests: it saves under a file size
// limit, or saves over and over until it is killed.
//   save_child limit BYTES FILE   one save of a large skin under RLIMIT_FSIZE
//   save_child loop FILE          saves two skins in turn, forever
#include "document/glanceway.h"
#include "document/new_skin.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>
#include <sys/resource.h>

namespace {

CGlanceway largeSkin(const QString& name) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    skin.SetSkinName(name);
    for (int i = 0; i < 5000; ++i)
        skin.AddBackground(QStringLiteral("background_%1.bmp").arg(i));
    return skin;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("limit")) {
        // Past the limit write() fails with EFBIG instead of killing us.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = args[2].toULongLong();
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        CGlanceway skin = largeSkin(QStringLiteral("Large"));
        const Outcome saved = skin.SaveFile(args[3]);
        std::fprintf(stderr, "%s\n", qPrintable(saved.reason()));
        return saved.ok() ? 0 : 1;
    }
    if (args.size() == 3 && args[1] == QLatin1String("loop")) {
        CGlanceway a = largeSkin(QStringLiteral("First"));
        CGlanceway b = largeSkin(QStringLiteral("Second"));
        for (long i = 0;; ++i) {
            if (!(i % 2 ? b : a).SaveFile(args[2]).ok())
                return 1;
        }
    }
    return 2;
}
