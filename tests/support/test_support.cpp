/*
 * Gives tests fixture paths, whole-file reads and writes, and a temporary folder, with exceptions
 * for a failed open, a short write or a folder that could not be made.
 */
#include "support/test_support.h"

#include <QFile>
#include <stdexcept>

namespace testsupport {

QString fixture(const QString& relative) {
    return QStringLiteral(HUELOOM_FIXTURES_DIR "/") + relative;
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Truncate drops any old content, and a count from write() below the full size is treated as a
    // failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

TempFolder::TempFolder() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempFolder::path() const {
    return dir_.path() + QLatin1Char('/');
}

} // namespace testsupport
