#pragma once

#include "preview/sample_choice.h"

#include <optional>
#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

class QLocale;

// The sample content of the main area, as sets a skin author chooses between:
// what the device's lists hold on a typical day, on an empty one, on a busy
// one, and with the longest texts.  A set is data only; every set is laid out
// by the same rules of the device.

// The colour of the view's colour set a row is written in.
enum class SampleTone { Normal, High, Low };

struct SampleAppointment {
    QTime start;
    QTime end;
    QString subject;
    SampleTone tone;
    // POOM cells at the row's right end, from the right.
    std::vector<int> icons;
};

struct SampleDay {
    int daysFromToday;
    std::vector<SampleAppointment> appointments;
};

struct SampleTask {
    std::optional<int> dueFromToday; // none: no due date
    QString subject;
    SampleTone tone;
    // POOM cells between the due date and the subject.
    std::vector<int> icons;
};

struct SampleMail {
    int daysFromToday; // the day it came
    QString subject;   // on the row's first line
    QString body;      // on the two lines under it
    bool unread;       // shown bold
};

struct SampleLauncherEntry {
    QString name;
    int icon; // the built-in launcher picture, from 0
};

// The day a set shows.
enum class SampleDate {
    Today,
    // The first day from today whose weekday and month have the widest
    // names of the locale.
    LongestNames,
};

struct SampleSet {
    SampleSetId id;
    QString caption; // as the View menu names it
    SampleDate date;
    // The Agenda's days, today's first; the Agenda shows two at most.
    std::vector<SampleDay> days;
    std::vector<SampleTask> tasks;
    std::vector<SampleMail> mails;
    std::vector<SampleLauncherEntry> launcher;
};

const SampleSet& sampleSet(SampleSetId id);

// The day the set shows when today is `today`, its names in `locale`.
QDate sampleDay(const SampleSet& set, QDate today, const QLocale& locale);
