// A separate process for the safe-saving tests: it saves under a file size
// limit, or saves over and over until it is killed.
//   save_child limit BYTES FILE   one save of a large skin under RLIMIT_FSIZE
//   save_child loop FILE          saves two skins in turn, forever
//   save_child as UID FILE        reads and saves FILE as user and group UID;
//                                 prints the save's warning
//   save_child recovery-limit BYTES FILE  one recovery copy of a large skin
//                                 written under RLIMIT_FSIZE
//   save_child recovery-loop FILE writes two recovery copies in turn, forever
#include "document/file_size_signal.h"
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "document/recovery_copy.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <QCoreApplication>
#include <sys/resource.h>
#include <unistd.h>

namespace {

CGlanceway largeSkin(const QString& name) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    skin.SetSkinName(name);
    for (int i = 0; i < 5000; ++i)
        if (!skin.AddBackground(QStringLiteral("background_%1.bmp").arg(i)).ok())
            std::abort();
    return skin;
}

RecoveryCopy largeCopy(const QString& name) {
    RecoveryCopy copy;
    copy.skinPath = QStringLiteral("/skins/large.gwy");
    copy.workingDirectory = QStringLiteral("/skins/");
    copy.lastChange = QDateTime::currentDateTimeUtc();
    if (!largeSkin(name).TextToSave(copy.text))
        std::abort();
    return copy;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool limited = args.size() == 4 && (args[1] == QLatin1String("limit") ||
                                              args[1] == QLatin1String("recovery-limit"));
    if (limited) {
        // Past the limit write() fails with EFBIG instead of killing us.
        ignoreFileSizeSignal();
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = args[2].toULongLong();
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        const Outcome written = args[1] == QLatin1String("limit")
                                    ? largeSkin(QStringLiteral("Large")).SaveFile(args[3])
                                    : largeCopy(QStringLiteral("Large")).write(args[3]);
        std::fprintf(stderr, "%s\n", qPrintable(written.reason()));
        return written.ok() ? 0 : 1;
    }
    if (args.size() == 3 && args[1] == QLatin1String("recovery-loop")) {
        const RecoveryCopy a = largeCopy(QStringLiteral("First"));
        const RecoveryCopy b = largeCopy(QStringLiteral("Second"));
        for (long i = 0;; ++i)
            if (!(i % 2 ? b : a).write(args[2]).ok())
                return 1;
    }
    if (args.size() == 3 && args[1] == QLatin1String("loop")) {
        CGlanceway a = largeSkin(QStringLiteral("First"));
        CGlanceway b = largeSkin(QStringLiteral("Second"));
        for (long i = 0;; ++i) {
            if (!(i % 2 ? b : a).SaveFile(args[2]).ok())
                return 1;
        }
    }
    if (args.size() == 4 && args[1] == QLatin1String("as")) {
        const auto id = static_cast<uid_t>(args[2].toUInt());
        if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0)
            return 2;
        CGlanceway skin;
        if (!skin.LoadFile(args[3]).ok())
            return 2;
        const Outcome saved = skin.SaveFile(args[3]);
        std::fprintf(stderr, "%s\n", qPrintable(saved.ok() ? saved.warning() : saved.reason()));
        return saved.ok() ? 0 : 1;
    }
    return 2;
}
