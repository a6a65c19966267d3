#pragma once

#include "support/qt_printers.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Path of a file under tests/fixtures.
QString fixture(const QString& relative);

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// A temporary folder that disappears with the object; path() ends with "/".
class TempFolder {
public:
    TempFolder();
    QString path() const;
    QString file(const QString& name) const { return path() + name; }

private:
    QTemporaryDir dir_;
};

} // namespace testsupport
