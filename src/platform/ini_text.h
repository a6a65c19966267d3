#pragma once

#include <map>
#include <QByteArray>
#include <QString>

// The text of a settings file in the INI form QSettings reads (IniFormat),
// for text values, escaped as QSettings itself escapes them.  The settings
// store writes its file with this, through the safe write every file of the
// program takes: QSettings' own writing keeps a file cut short by a full disk.
namespace IniText {

// `values` by their QSettings keys: "Section/Key" goes under [Section]; a
// key without "/" under [General].
QByteArray of(const std::map<QString, QString>& values);

} // namespace IniText
