#pragma once

#include "platform/settings_store.h"

#include <QHash>

// A settings store that lives in memory only; for tests and for a run that
// must not touch the user's settings.
class MemorySettingsStore : public SettingsStore {
public:
    QString get(const QString& app, const QString& section, const QString& key,
                const QString& defaultValue) const override;
    bool set(const QString& app, const QString& section, const QString& key,
             const QString& value) override;

    // Makes every later set() fail, to try out callers' failure paths.
    void setFailing(bool failing) { failing_ = failing; }
    int size() const { return int(values_.size()); }

private:
    QHash<QString, QString> values_;
    bool failing_ = false;
};
