// Any bytes as a picture file: the walk of its structure never reads past
// the end and never loops.
#include "document/picture_completeness.h"

#include <cstdint>
#include <cstdlib>
#include <QByteArrayView>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)PictureCompleteness::endsEarly(bytes);
    // A prefix is looked at as a file of its own.
    (void)PictureCompleteness::endsEarly(bytes.first(bytes.size() / 2));
    return 0;
}
