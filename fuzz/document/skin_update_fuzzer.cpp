// Any bytes as an existing skin file to save over: the update never crashes
// and never loses one of the file's comment lines.
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "document/skin_reader.h"
#include "document/skin_text.h"
#include "document/skin_updater.h"
#include "document/windows1252.h"

#include <cstdint>
#include <cstdlib>
#include <QSet>

// Takes the input as the old file's text, updates it from the document read out of it, and aborts
// if a comment line has gone. Text the reader refuses is still updated, but from a new skin's
// values. An update that reports failure ends the run unchecked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = Windows1252::decode(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    CGlanceway skin;
    if (!SkinReader::read(skin, text).ok()) {
        skin = CGlanceway();
        ApplyNewSkinValues(skin);
        skin.SetImagesToolbar(QStringLiteral("[Default]"));
        if (!skin.AddBackground(QStringLiteral("sky.bmp")).ok())
            std::abort();
    }
    QString updated;
    if (!SkinUpdater::update(skin, text, false, updated).ok())
        return 0;

    const QStringList after = SkinText::splitLines(updated);
    // A set ignores order and repeats: a comment that stood twice passes if one copy is left.
    // Lines with blanks before the slashes are not checked.
    const QSet<QString> kept(after.begin(), after.end());
    for (const QString& line : SkinText::splitLines(text)) {
        if (line.startsWith(QLatin1String("//")) && !kept.contains(line))
            std::abort();
    }
    CGlanceway reread;
    (void)SkinReader::read(reread, updated);
    return 0;
}
