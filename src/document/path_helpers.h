#pragma once

#include <QString>

// Pure text helpers that turn image names into paths and back.  They accept
// both Windows paths (C:\skins\bar.bmp) and POSIX ones (/home/me/bar.bmp).

// True for a text holding "\" or ":" anywhere, or starting with "/" (an
// absolute POSIX path).  "art/bar.bmp" is a relative name and has no path.
bool HasPath(const QString& text);

// A text with a path, trimmed; otherwise the working directory followed by the
// text exactly as given.
QString FullFileName(const QString& text, const QString& workingDirectory);

// The bare file name of a path; a text without a path comes back unchanged.
QString StripPath(const QString& text);

// Splits a path into drive, folder, file name and extension.  A path that ends
// with a separator or holds no dot at all is taken for a folder.
class CPathParse {
public:
    void SetFullPath(const QString& sNewFullPath);

    const QString& FullPath() const { return fullPath_; }
    // The folder part, ending with "\" or "/": a folder named without its
    // final separator gets the one its path uses, or the platform's.
    const QString& Path() const { return path_; }
    // Up to and including the first colon.
    const QString& Drive() const { return drive_; }
    // The file name part; empty for a folder.
    const QString& file() const { return file_; }
    // The file name after its first dot.
    const QString& Extension() const { return extension_; }

private:
    QString fullPath_;
    QString path_;
    QString drive_;
    QString file_;
    QString extension_;
};
