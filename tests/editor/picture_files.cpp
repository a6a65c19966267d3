/*
 * Writes one-colour BMP files, lists a folder's files and lowers the process's file size limit for
 * a scope, so that tests can provoke failing writes.
 */
#include "picture_files.h"

#include <QDir>
#include <QImage>
#include <stdexcept>

QString writePicture(const QString& path, QSize size, QColor color) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    if (!picture.save(path, "BMP"))
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    names.sort(Qt::CaseSensitive);
    return names;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &old_) != 0)
        throw std::runtime_error("cannot read the file size limit");
    // Ignored before the limit drops, because this signal's default action ends the process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    // The hard limit stays as it was, so the destructor can raise the soft one again without
    // privileges.
    small.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        throw std::runtime_error("cannot set the file size limit");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}
