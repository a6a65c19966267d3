/*
 * Keeps settings in one hash whose key joins application, section and key name. Reading and
 * writing build that key alike, so a value is found only under the exact names it was stored with.
 */
#include "doubles/memory_settings_store.h"

namespace {

// A separator that cannot occur in any of the three names.
QString address(const QString& app, const QString& section, const QString& key) {
    return app + QChar(0) + section + QChar(0) + key;
}

} // namespace

QString MemorySettingsStore::get(const QString& app, const QString& section, const QString& key,
                                 const QString& defaultValue) const {
    // The default is returned only for an absent key; a stored empty string comes back as it is.
    return values_.value(address(app, section, key), defaultValue);
}

bool MemorySettingsStore::set(const QString& app, const QString& section, const QString& key,
                              const QString& value) {
    // Checked before the insert, so a failed write leaves the old value readable.
    if (failing_)
        return false;
    values_.insert(address(app, section, key), value);
    return true;
}
