// Any bytes as a skin file to check: checkFile never crashes on them, nor
// checkDocument on whatever the reader makes of them.  The skin lies in a
// folder with pictures of every kind the checker tells apart (good, cut
// short, damaged, absurdly large, none at all), so that the names a skin
// gives can find them.
#include "check/skin_check.h"
#include "document/glanceway.h"
#include "document/skin_reader.h"
#include "document/windows1252.h"

#include <cstdint>
#include <cstdlib>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

QTemporaryDir* folder = nullptr;
QString skinPath;

void copyPictures(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.endsWith(QLatin1String(".gwy")) && !file.endsWith(QLatin1String(".txt")))
            QFile::copy(file, to + QFileInfo(file).fileName());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    folder = new QTemporaryDir;
    if (!folder->isValid())
        std::abort();
    const QString path = folder->path() + QLatin1Char('/');
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    // Pictures are read and texts laid out as in the editor.  The
    // application lives until the process ends: destroyed among the other
    // statics at exit, it would reach for Qt's font cache already gone.
    new QGuiApplication(*argc, *argv);
    copyPictures(QStringLiteral(HUELOOM_SOURCE_DIR "/tests/fixtures/check"), path);
    skinPath = path + QStringLiteral("skin.gwy");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(skinPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    // Half the inputs have their pictures read in full, the others their
    // headers only.
    const SkinCheck::Options options{size % 2 == 1};
    (void)SkinCheck::checkFile(skinPath, options);

    CGlanceway skin;
    const QString folderPath = folder->path() + QLatin1Char('/');
    skin.SetWorkingDirectoryProvider([folderPath] { return folderPath; });
    (void)SkinReader::read(skin, Windows1252::decode(bytes));
    (void)SkinCheck::checkDocument(skin, folderPath, options);
    return 0;
}
