#pragma once

#include <optional>
#include <QLocale>
#include <QString>

// The languages the preview writes its dates in: the system's, or one chosen
// to see how a skin holds up to other weekday and month names.
enum class SampleLocaleId { System, English, German, French, Japanese };

// Their names for the command line, the settings and completion, in the
// order of SampleLocaleId.
inline constexpr char kSampleLocaleNames[] = "system en de fr ja";

std::optional<SampleLocaleId> sampleLocaleFromName(const QString& name);
QString sampleLocaleName(SampleLocaleId id);
// As the View menu names it: "English".
QString sampleLocaleCaption(SampleLocaleId id);

QLocale sampleLocale(SampleLocaleId id);

// Whether a font here can write the language's names; a language without
// one would show empty boxes.
bool sampleLocaleHasGlyphs(SampleLocaleId id);
