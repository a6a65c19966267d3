#pragma once

#include <QString>

// The per-user store of text values, addressed by application, section and
// key.  Reading never fails: a missing store, section or key gives the
// default.  An existing empty value is a value, not a missing one.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString get(const QString& app, const QString& section, const QString& key,
                        const QString& defaultValue) const = 0;
    // False when the value could not be stored (the store's file cannot be
    // written, for instance).
    virtual bool set(const QString& app, const QString& section, const QString& key,
                     const QString& value) = 0;
};
