#pragma once

#include <csignal>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

// A BMP picture of `size` in one colour, written at `path`; gives the path.
QString writePicture(const QString& path, QSize size, QColor color = QColor(40, 90, 160));

// The files of a folder, sorted, for checking that nothing was left behind.
QStringList filesIn(const QString& folder);

// While it lives, no file may grow past `bytes`, as on a full disk; a write
// beyond that fails instead of killing the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};
