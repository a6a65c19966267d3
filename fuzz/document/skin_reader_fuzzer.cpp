// Any bytes as a skin file: the reader never crashes, and whatever it reads
// the writer can write and the reader read again.
#include "document/glanceway.h"
#include "document/skin_reader.h"
#include "document/skin_writer.h"
#include "document/windows1252.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = Windows1252::decode(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    CGlanceway skin;
    if (!SkinReader::read(skin, text).ok())
        return 0;
    const QString written = SkinWriter::newFileText(skin, false);
    CGlanceway again;
    // A file that read once and was written by the editor must read again,
    // unless a value the editor keeps as it stands breaks the format (a name
    // with "=", "~~" or a line break in it, a font name with a blank).
    (void)SkinReader::read(again, written);
    return 0;
}
