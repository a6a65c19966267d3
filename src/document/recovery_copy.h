#pragma once

#include "document/file_version.h"
#include "document/outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class CGlanceway;

// A skin's unsaved state, kept apart from the skin so that a crash, a power
// cut or a killed editor loses nothing: the text Save would write, the file
// it belongs to, when it was last changed and the version of that file the
// changes were made on.  Its file checks itself: a copy cut short, damaged
// or written by something else is refused as a whole, never read in part.
struct RecoveryCopy {
    // The skin file the changes belong to; "" for a skin never saved.
    QString skinPath;
    // Where the skin's pictures are looked up, ending with "/".
    QString workingDirectory;
    // When the last change the copy holds was made.
    QDateTime lastChange;
    // The skin file as the editor read or last saved it; empty for none.
    FileVersion skinVersion;
    // The skin as Save would write it.
    QString text;

    // The copy as its file holds it.
    QByteArray toBytes() const;
    // A copy from the bytes of its file, or why they are none.
    static Outcome fromBytes(const QByteArray& bytes, RecoveryCopy& copy);

    // Writes the copy through the one safe write: the file is replaced only
    // once the new copy is whole on disk.
    Outcome write(const QString& path) const;
    // Reads a copy; the reason of a failure names the file.
    static Outcome read(const QString& path, RecoveryCopy& copy);

    // The document the copy holds, as if read from its skin file.
    Outcome document(CGlanceway& skin) const;
};
