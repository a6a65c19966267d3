/*
 * Gives each SampleLocaleId its names, its QLocale and a check for fonts. The short names go by
 * place through indexOfName and nameAt, the rest by kLanguages, indexed with the enumerator's
 * value; a new language therefore needs the same place in the enum, in kSampleLocaleNames and in
 * the table.
 */
#include "preview/sample_locales.h"

#include "preview/sample_choice.h"

#include <array>
#include <QFontDatabase>

namespace {

struct Language {
    const char* caption;
    QLocale::Language language;
    QLocale::Territory territory;
    QFontDatabase::WritingSystem script;
};

// In the order of SampleLocaleId; the system's has no language of its own.
constexpr std::array<Language, 5> kLanguages{{
    {"System Language", QLocale::AnyLanguage, QLocale::AnyTerritory, QFontDatabase::Any},
    {"English", QLocale::English, QLocale::UnitedStates, QFontDatabase::Latin},
    {"German", QLocale::German, QLocale::Germany, QFontDatabase::Latin},
    {"French", QLocale::French, QLocale::France, QFontDatabase::Latin},
    {"Japanese", QLocale::Japanese, QLocale::Japan, QFontDatabase::Japanese},
}};

const Language& languageOf(SampleLocaleId id) {
    return kLanguages[static_cast<std::size_t>(id)];
}

} // namespace

std::optional<SampleLocaleId> sampleLocaleFromName(const QString& name) {
    const std::optional<int> i = indexOfName(kSampleLocaleNames, name);
    return i ? std::optional(static_cast<SampleLocaleId>(*i)) : std::nullopt;
}

QString sampleLocaleName(SampleLocaleId id) {
    return nameAt(kSampleLocaleNames, static_cast<int>(id));
}

QString sampleLocaleCaption(SampleLocaleId id) {
    return QString::fromLatin1(languageOf(id).caption);
}

QLocale sampleLocale(SampleLocaleId id) {
    const Language& l = languageOf(id);
    // A default QLocale is the application's, so the table's AnyLanguage entry is never turned
    // into a locale.
    if (id == SampleLocaleId::System)
        return QLocale();
    return QLocale(l.language, l.territory);
}

bool sampleLocaleHasGlyphs(SampleLocaleId id) {
    const QFontDatabase::WritingSystem script = languageOf(id).script;
    // The system's language has the script Any and passes without a look at the font database; the
    // others need at least one family that supports their script.
    return script == QFontDatabase::Any || !QFontDatabase::families(script).isEmpty();
}
