#pragma once

#include <optional>
#include <QString>

// Which sample content the preview's main area shows: one of the sample sets,
// and the clock its times are written with.  The language of the dates is the
// redraw's locale.

enum class SampleSetId { Typical, Empty, Busy, LongTexts };

// The sets' names for the command line, the settings and completion, in the
// order of SampleSetId.
inline constexpr char kSampleSetNames[] = "typical empty busy long-texts";

enum class SampleClock { TwelveHour, TwentyFourHour };

// In the order of SampleClock.
inline constexpr char kSampleClockNames[] = "12 24";

struct SampleChoice {
    SampleSetId set = SampleSetId::Typical;
    SampleClock clock = SampleClock::TwelveHour;

    friend bool operator==(const SampleChoice&, const SampleChoice&) = default;
};

// Names and back, without regard to case; nothing for a name that is none.
std::optional<SampleSetId> sampleSetFromName(const QString& name);
QString sampleSetName(SampleSetId id);
std::optional<SampleClock> sampleClockFromName(const QString& name);
QString sampleClockName(SampleClock clock);

// The place of `name` among the blank-separated `names`, without regard to
// case.
std::optional<int> indexOfName(const char* names, const QString& name);
// The name at `index` of the blank-separated `names`.
QString nameAt(const char* names, int index);
