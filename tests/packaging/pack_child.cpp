// Packs files in a process of its own: pack_child ARCHIVE FILE...
// The test that starts it sets a file-size limit on it first.
#include "packaging/zip_writer.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pack_child ARCHIVE FILE...\n");
        return 2;
    }
    cZip zip;
    zip.SetZipFile(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i)
        zip.AddFileSpec(QString::fromLocal8Bit(argv[i]));
    const Outcome outcome = zip.Zip();
    if (!outcome) {
        std::fprintf(stderr, "%s\n", outcome.reason().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
