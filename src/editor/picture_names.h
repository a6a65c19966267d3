#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The pictures a name box offers in its drop-down: the files of the skin's
// folder that the device can use.
namespace PictureNames {

// The files of `folder` (not of its subfolders) whose names match one of the
// ";"-separated `patterns` ("*.jpg;*.gif;*.bmp") without regard to case,
// leaving out names the device cannot read (a blank, comma or equals sign).
// Sorted by name without regard to case.
QStringList list(const QString& folder, const QString& patterns);

// Refills the drop-down of `box` with those names, "[Default]" first when
// `withDefault`; the box's text stays as it was, and the entry equal to it is
// the current one.
void FillImageList(QComboBox& box, const QString& folder, const QString& patterns,
                   bool withDefault);

} // namespace PictureNames
