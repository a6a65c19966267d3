#pragma once

#include "platform/settings_store.h"

#include <QHash>

// A settings store for tests: it lives in memory only, and can be told to fail.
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
