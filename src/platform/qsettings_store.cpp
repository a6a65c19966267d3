#include "platform/qsettings_store.h"

#include "document/safe_file.h"
#include "platform/ini_text.h"

#include <optional>
#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Longer than any other writer of the file holds its lock.
constexpr int kLockWait = 5000;

// Sections and keys go into QSettings as "section/key"; a slash of their own
// would open a subgroup, so it is written escaped.
QString settingsKey(const QString& section, const QString& key) {
    auto escape = [](QString s) { return s.replace(QLatin1Char('/'), QLatin1String("%2F")); };
    return escape(section) + QLatin1Char('/') + escape(key);
}

// The stored text of a key, or nothing when the key is not there.
std::optional<QString> storedText(const QSettings& s, const QString& key) {
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    // An unquoted value holding commas, as a hand-edited file may have, comes
    // back from QSettings as a list; its text is what was there.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

} // namespace

QSettingsStore::QSettingsStore()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
              QLatin1String("/Hueloom")) {}

QSettingsStore::QSettingsStore(QString folder) : folder_(std::move(folder)) {}

QString QSettingsStore::fileFor(const QString& app) const {
    return QDir(folder_).filePath(app + QLatin1String(".ini"));
}

QString QSettingsStore::get(const QString& app, const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const QSettings s(fileFor(app), QSettings::IniFormat);
    return storedText(s, settingsKey(section, key)).value_or(defaultValue);
}

bool QSettingsStore::set(const QString& app, const QString& section, const QString& key,
                         const QString& value) {
    const QString file = fileFor(app);
    const QString where = settingsKey(section, key);
    // A value stored already is not written again: each write is a whole new
    // file, flushed to the disk, and even taking the lock flushes one.  The
    // window writes back every value it read when it closes.
    if (storedText(QSettings(file, QSettings::IniFormat), where) == value)
        return true;
    if (!QDir().mkpath(folder_))
        return false;
    // Writers of the file take turns through the lock QSettings' own use, so
    // that none loses what another wrote meanwhile.
    QLockFile lock(file + QLatin1String(".lock"));
    if (!lock.tryLock(kLockWait))
        return false;
    const QSettings s(file, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return false;
    // Another writer may have stored it meanwhile.
    if (storedText(s, where) == value)
        return true;
    std::map<QString, QString> values;
    for (const QString& k : s.allKeys())
        values[k] = storedText(s, k).value_or(QString());
    values[where] = value;
    return SafeFile::write(file, IniText::of(values)).ok();
}
