#pragma once

#include "platform/settings_store.h"

// The settings store on disk: one INI file per application, APP.ini, in the
// user's configuration folder (~/.config/Hueloom/Hueloom.ini for "Hueloom"),
// or in the folder given.  Each set() of a new value is written through at
// once (one of a value stored already writes nothing), whole or not at all,
// as every file of the program is (SafeFile); QSettings only reads it.
class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();
    explicit QSettingsStore(QString folder);

    QString get(const QString& app, const QString& section, const QString& key,
                const QString& defaultValue) const override;
    bool set(const QString& app, const QString& section, const QString& key,
             const QString& value) override;

    QString fileFor(const QString& app) const;

private:
    QString folder_;
};
