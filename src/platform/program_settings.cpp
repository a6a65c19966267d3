/*
 * Turns the values the editor remembers into text entries of a settings store and back, each
 * addressed by application, section and key. Readers replace text that is missing or cannot be
 * parsed with a default, and some also clamp the number. Writers that store several keys try them
 * all and return false if one failed. Nothing is cached here, so each call goes to the store.
 */
#include "platform/program_settings.h"

#include "document/document_texts.h"
#include "platform/setting_values.h"
#include "platform/settings_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

const QString& kApp = DocumentTexts::kProgramTitle;
const QString kOptions = QStringLiteral("Options");
const QString kMru = QStringLiteral("MRU");
const QString kWindowPos = QStringLiteral("WindowPos");

// The default is used twice: as text for a missing key, and through value_or for stored text that
// is not a boolean.
bool readBool(const SettingsStore& store, const QString& key, bool defaultValue) {
    return settingToBool(store.get(kApp, kOptions, key, settingFromBool(defaultValue)))
        .value_or(defaultValue);
}

int readTwips(const SettingsStore& store, const QString& key) {
    return settingToWholeNumber(store.get(kApp, kWindowPos, key, QStringLiteral("0"))).value_or(0);
}

// Rounds to the nearest pixel, then cuts off negatives: 100 twips are 6.67 pixels and give 7,
// while -30 twips give -2 and so 0.
int twipsToPixels(int twips) {
    return std::max(0, int(std::lround(double(twips) / kTwipsPerPixel)));
}

} // namespace

// An empty path becomes "/", the root, so callers must deal with an empty folder first.
QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

ProgramOptions readProgramOptions(const SettingsStore& store, const QString& programFolder) {
    ProgramOptions o;
    o.enableAutoPreserve = readBool(store, QStringLiteral("EnableAutoPreserve"), true);
    o.enableBorders = readBool(store, QStringLiteral("EnableBorders"), false);
    QString folder = store.get(kApp, kOptions, QStringLiteral("StartupFolder"), programFolder);
    // Must come before the separator is added, which would turn an empty folder into the root.
    if (folder.isEmpty())
        folder = programFolder;
    o.startupFolder = withTrailingSeparator(folder);
    // Without a number the struct's default of 30 stands. A stored 5000 becomes 3600, and -5
    // becomes 0, which turns recovery copies off.
    if (const std::optional<std::int32_t> seconds = settingToWholeNumber(
            store.get(kApp, kOptions, QStringLiteral("RecoverySeconds"), QString())))
        o.recoverySeconds = std::clamp(*seconds, 0, ProgramOptions::kMaxRecoverySeconds);
    return o;
}

bool writeProgramOptions(SettingsStore& store, const ProgramOptions& options) {
    bool ok = store.set(kApp, kOptions, QStringLiteral("EnableBorders"),
                        settingFromBool(options.enableBorders));
    // Uses &= rather than &&, so the remaining keys are still written after one has failed.
    ok &= store.set(kApp, kOptions, QStringLiteral("EnableAutoPreserve"),
                    settingFromBool(options.enableAutoPreserve));
    ok &= store.set(kApp, kOptions, QStringLiteral("StartupFolder"),
                    withTrailingSeparator(options.startupFolder));
    // Written as given; the range is applied when the value is read.
    ok &= store.set(kApp, kOptions, QStringLiteral("RecoverySeconds"),
                    QString::number(options.recoverySeconds));
    return ok;
}

int readZoom(const SettingsStore& store) {
    return settingToWholeNumber(store.get(kApp, kOptions, QStringLiteral("Zoom"), QString()))
        .value_or(1);
}

bool writeZoom(SettingsStore& store, int zoom) {
    return store.set(kApp, kOptions, QStringLiteral("Zoom"), QString::number(zoom));
}

bool readShowSource(const SettingsStore& store) {
    return readBool(store, QStringLiteral("ShowSource"), false);
}

bool writeShowSource(SettingsStore& store, bool shown) {
    return store.set(kApp, kOptions, QStringLiteral("ShowSource"), settingFromBool(shown));
}

int readUndoLimit(const SettingsStore& store) {
    constexpr int kDefault = 200;
    const std::optional<std::int32_t> stored =
        settingToWholeNumber(store.get(kApp, kOptions, QStringLiteral("UndoLimit"), QString()));
    // The clamp applies to stored numbers only: 0 becomes 1 and 20000 becomes 10000.
    return stored ? std::clamp(*stored, 1, 10000) : kDefault;
}

SampleContentNames readSampleContent(const SettingsStore& store) {
    // The order must match the members of SampleContentNames, which are filled by position.
    return {store.get(kApp, kOptions, QStringLiteral("SampleSet"), QString()),
            store.get(kApp, kOptions, QStringLiteral("SampleLocale"), QString()),
            store.get(kApp, kOptions, QStringLiteral("SampleClock"), QString())};
}

bool writeSampleContent(SettingsStore& store, const SampleContentNames& names) {
    bool ok = store.set(kApp, kOptions, QStringLiteral("SampleSet"), names.set);
    ok &= store.set(kApp, kOptions, QStringLiteral("SampleLocale"), names.locale);
    ok &= store.set(kApp, kOptions, QStringLiteral("SampleClock"), names.clock);
    return ok;
}

RecentFiles readRecentFiles(const SettingsStore& store) {
    RecentFiles files;
    // Indexes 0 to 3 become the keys MRU1 to MRU4.
    for (std::size_t i = 0; i < files.size(); ++i)
        files[i] = store.get(kApp, kMru, QStringLiteral("MRU%1").arg(i + 1), QString());
    return files;
}

bool writeRecentFiles(SettingsStore& store, const RecentFiles& files) {
    bool ok = true;
    // Empty entries are written too, so a list that got shorter leaves no old names behind.
    for (std::size_t i = 0; i < files.size(); ++i)
        ok &= store.set(kApp, kMru, QStringLiteral("MRU%1").arg(i + 1), files[i]);
    return ok;
}

std::optional<QPoint> readWindowPosition(const SettingsStore& store) {
    // An Init that cannot be parsed is an empty optional, which also compares unequal to 1, so it
    // counts as no stored position.
    if (settingToWholeNumber(
            store.get(kApp, kWindowPos, QStringLiteral("Init"), QStringLiteral("0"))) != 1)
        return std::nullopt;
    return QPoint(twipsToPixels(readTwips(store, QStringLiteral("Left"))),
                  twipsToPixels(readTwips(store, QStringLiteral("Top"))));
}

bool writeWindowPosition(SettingsStore& store, QPoint topLeftPixels) {
    // Stored twips stay within 32 bits whatever the window reports.
    auto twips = [](int px) {
        // Widened before multiplying, as an int could overflow: 200000000 pixels make 3000000000
        // twips, which the clamp cuts to 2147483647.
        const long long t = (long long)(px)*kTwipsPerPixel;
        return QString::number(std::clamp<long long>(t, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
    };
    bool ok = store.set(kApp, kWindowPos, QStringLiteral("Top"), twips(topLeftPixels.y()));
    ok &= store.set(kApp, kWindowPos, QStringLiteral("Left"), twips(topLeftPixels.x()));
    // Without this mark readWindowPosition ignores Top and Left.
    ok &= store.set(kApp, kWindowPos, QStringLiteral("Init"), QStringLiteral("1"));
    return ok;
}
