/*
 * Builds the four fixed sample sets and picks the day one is shown on. Each set is put together by
 * its own function, with small helpers that turn UTF-8 literals into entries. Days are offsets
 * rather than dates, so -1 is the day before and the rows move with the day shown. Nothing is
 * sorted or checked on the way: the order and number of entries written here decide what the main
 * area lists and which rows show at any height.
 */
#include "preview/sample_sets.h"

#include "preview/date_formats.h"

#include <array>

namespace {

// POOM cells of the rows: what the device shows beside an item.
constexpr int kHighPriority = 1;
constexpr int kLowPriority = 2;
// Each sample task leads with this cell or kDone; taskRows paints left to right, so the state
// stays in one column ahead of the priority.
constexpr int kOpen = 3;
constexpr int kDone = 4;
constexpr int kRecurring = 5;
// Comes first in each sample appointment, and agendaRows paints from the right edge inwards, so
// this cell takes the outermost place in each row.
constexpr int kReminder = 6;
constexpr int kAttendees = 7;
// Cell 8 belongs to no row: agendaRows paints it beside a day's heading.
constexpr int kPrivate = 9;

// Tone sets a row's text colour and nothing else; icons are listed separately. A task can so carry
// a priority cell and keep the normal colour, as "Build Battery Extender" does with N and
// kLowPriority.
constexpr SampleTone N = SampleTone::Normal;
constexpr SampleTone H = SampleTone::High;
constexpr SampleTone L = SampleTone::Low;

// Hours run from 0 to 23: QTime(24, 0) is invalid, so an appointment lasting until midnight cannot
// be given that way.
SampleAppointment at(int fromHour, int fromMinute, int toHour, int toMinute, const char* subject,
                     SampleTone tone, std::vector<int> icons) {
    return {QTime(fromHour, fromMinute), QTime(toHour, toMinute), QString::fromUtf8(subject), tone,
            std::move(icons)};
}

// `due` counts days from the day shown; nullopt makes taskRows write kNoDueDate.
SampleTask task(std::optional<int> due, const char* subject, SampleTone tone,
                std::vector<int> icons) {
    return {due, QString::fromUtf8(subject), tone, std::move(icons)};
}

SampleMail mail(int day, const char* subject, const char* body, bool unread) {
    return {day, QString::fromUtf8(subject), QString::fromUtf8(body), unread};
}

// One entry for each built-in launcher picture, in order.
std::vector<SampleLauncherEntry> typicalLauncher() {
    static const std::array<const char*, 13> kNames{
        "Calendar",     "Contacts", "Inbox", "Tasks",    "Notes",  "Calculator", "Pictures",
        "Media Player", "Explorer", "Games", "Settings", "Writer", "Sheets"};
    std::vector<SampleLauncherEntry> entries;
    // The index doubles as the picture number, so a name inserted in the middle shifts the picture
    // of every name after it.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        entries.push_back({QString::fromLatin1(kNames[i]), static_cast<int>(i)});
    return entries;
}

// The day the preview has always shown: three appointments today and two
// tomorrow, three tasks, three mails and thirteen programs.
SampleSet typical() {
    SampleSet s{SampleSetId::Typical, QStringLiteral("Typical"), SampleDate::Today, {}, {}, {}, {}};
    // Three and two make five, the number agendaRows keeps on show whatever the height. A sixth
    // would unpin the flow, and the tasks heading and first task would then show only if they fit.
    s.days = {
        {0,
         {at(10, 30, 11, 0, "Web-Site Meeting Conference Room", N, {kReminder}),
          at(12, 0, 13, 0, "Lunch", N, {kReminder, kRecurring}),
          at(14, 0, 15, 0, "Discuss project requirements", L, {kReminder, kAttendees})}},
        {1,
         {at(12, 30, 13, 0, "Lunch", N, {kReminder, kRecurring}),
          at(13, 30, 16, 30, "Staff Meeting", H, {kReminder, kAttendees})}},
    };
    s.tasks = {
        task(-1, "Finish Project X", H, {kOpen, kHighPriority}),
        task(0, "Call John about Specs", N, {kDone}),
        task(std::nullopt, "Build Battery Extender", N, {kDone, kLowPriority}),
    };
    // Three is also the number mailRows shows whatever the height, so no mail of this set is left
    // out.
    s.mails = {
        mail(-1, "Team picnic on Friday",
             "Bring a blanket and something to share; we meet at the lake at noon.", true),
        mail(-1, "Re: Budget figures",
             "Thanks, the numbers look right to me. Can we go over them on Monday?", false),
        mail(-1, "Your order has shipped",
             "Your parcel left our warehouse this morning and should arrive in two days.", false),
    };
    s.launcher = typicalLauncher();
    return s;
}

// Nothing in any list: the device shows the headings alone.
SampleSet empty() {
    // One day without appointments, not an empty list: agendaRows paints the heading's icon and
    // works out where the next row goes only for a day it finds. The heading then reads 00 before
    // the date.
    return {SampleSetId::Empty, QStringLiteral("Empty"), SampleDate::Today, {{0, {}}}, {}, {}, {}};
}

// More of everything than the tallest main area holds.
SampleSet busy() {
    SampleSet s{SampleSetId::Busy, QStringLiteral("Busy"), SampleDate::Today, {}, {}, {}, {}};
    // Twelve appointments, then six. The sixth of the first day, at 10:30, unpins the flow, so
    // from there each row has to fit, and the first that does not also cuts off the next day and
    // the tasks. The first heading still reads 12, as it counts the day and not the rows shown.
    s.days = {
        {0,
         {at(7, 30, 8, 0, "Run with Sam", N, {kReminder}),
          at(8, 0, 8, 30, "Breakfast with the board", N, {kReminder, kAttendees}),
          at(8, 30, 9, 0, "Stand-up", N, {kReminder, kRecurring}),
          at(9, 0, 10, 0, "Budget review", H, {kReminder, kAttendees}),
          at(10, 0, 10, 30, "Call the printers", N, {kReminder}),
          at(10, 30, 11, 0, "Web-Site Meeting", N, {kReminder, kAttendees}),
          at(11, 0, 12, 0, "Interview: designer", N, {kReminder, kAttendees}),
          at(12, 0, 13, 0, "Lunch", N, {kReminder, kRecurring}),
          at(13, 0, 14, 0, "Supplier visit", L, {kReminder, kAttendees}),
          at(14, 0, 15, 0, "Discuss project requirements", L, {kReminder, kAttendees}),
          at(15, 30, 16, 0, "Dentist", H, {kReminder, kPrivate}),
          at(17, 0, 18, 30, "Choir practice", N, {kReminder, kRecurring})}},
        {1,
         {at(8, 30, 9, 0, "Stand-up", N, {kReminder, kRecurring}),
          at(9, 30, 10, 30, "Training", N, {kReminder, kAttendees}),
          at(12, 30, 13, 0, "Lunch", N, {kReminder, kRecurring}),
          at(13, 30, 16, 30, "Staff Meeting", H, {kReminder, kAttendees}),
          at(17, 0, 17, 30, "Pick up the car", N, {kReminder}),
          at(19, 0, 22, 0, "Concert", L, {kReminder, kPrivate})}},
    };
    // Twenty-four tasks by due date, undated ones last. taskRows keeps the order given, so what a
    // low main area cuts off is the end of this list.
    s.tasks = {
        task(-3, "Send the invoices", H, {kOpen, kHighPriority}),
        task(-1, "Finish Project X", H, {kOpen, kHighPriority}),
        task(-1, "Renew the parking permit", N, {kOpen}),
        task(0, "Call John about Specs", N, {kDone}),
        task(0, "Water the plants", N, {kOpen}),
        task(0, "Order toner", L, {kOpen, kLowPriority}),
        task(1, "Prepare the slides", H, {kOpen, kHighPriority}),
        task(1, "Book the meeting room", N, {kOpen}),
        task(1, "Reply to the auditors", N, {kOpen}),
        task(2, "Pay the electricity bill", N, {kOpen}),
        task(2, "Collect the dry cleaning", L, {kOpen, kLowPriority}),
        task(3, "Review the contract", H, {kOpen, kHighPriority}),
        task(3, "Buy a birthday present", N, {kOpen}),
        task(4, "Update the web site", N, {kOpen}),
        task(4, "Back up the laptop", N, {kDone}),
        task(5, "Plan the team outing", L, {kOpen, kLowPriority}),
        task(5, "Clean the fish tank", L, {kOpen, kLowPriority}),
        task(6, "Write the newsletter", N, {kOpen}),
        task(7, "Service the bicycle", L, {kOpen, kLowPriority}),
        task(std::nullopt, "Build Battery Extender", N, {kDone, kLowPriority}),
        task(std::nullopt, "Learn the guitar", L, {kOpen, kLowPriority}),
        task(std::nullopt, "Sort the photos", L, {kOpen, kLowPriority}),
        task(std::nullopt, "Read the manual", L, {kOpen, kLowPriority}),
        task(std::nullopt, "Paint the fence", L, {kOpen, kLowPriority}),
    };
    // Ten mails, newest first; the three unread ones are the three that show whatever the height.
    s.mails = {
        mail(0, "Meeting moved to 3 pm", "The room was double booked, so we meet in the library.",
             true),
        mail(0, "Your order has shipped", "It left our warehouse this morning.", true),
        mail(0, "Lunch?", "Are you free at noon? The new place on the corner is open.", true),
        mail(-1, "Team picnic on Friday", "Bring a blanket and something to share.", false),
        mail(-1, "Re: Budget figures", "Thanks, the numbers look right to me.", false),
        mail(-1, "Newsletter: spring issue", "Gardening tips, recipes and the club's news.", false),
        mail(-2, "Invoice 2231", "Please find the invoice for March attached.", false),
        mail(-2, "Photos from the weekend", "Here are the pictures from the lake.", false),
        mail(-3, "Password reminder", "You asked us to remind you of your account name.", false),
        mail(-3, "Welcome aboard", "We are glad to have you with us from Monday.", false),
    };
    static const std::array<const char*, 17> kMorePrograms{
        "Phone",    "Messages",  "Camera",    "Clock",      "Voice Notes", "Maps",
        "Weather",  "Reader",    "Terminal",  "Backup",     "Connections", "Power",
        "Internet", "File Sync", "Solitaire", "Dictionary", "Converter"};
    s.launcher = typicalLauncher();
    // Taken before the loop adds entries, so the divisor stays 13 and the pictures repeat:
    // "Internet" at index 12 gets picture 12, "File Sync" at 13 gets picture 0. With 13 + 17 the
    // set holds 30 programs.
    const int built = static_cast<int>(s.launcher.size());
    for (std::size_t i = 0; i < kMorePrograms.size(); ++i)
        s.launcher.push_back({QString::fromLatin1(kMorePrograms[i]), static_cast<int>(i) % built});
    return s;
}

// The longest texts people write into the device: eighty characters for a
// subject or task, a mail body that runs on, on the day with the longest
// names.
SampleSet longTexts() {
    // LongestNames makes sampleDay and SampleDays::dayOf choose the day by its names instead of
    // taking today.
    SampleSet s{SampleSetId::LongTexts,
                QStringLiteral("Long Texts"),
                SampleDate::LongestNames,
                {},
                {},
                {},
                {}};
    // Times, tones and icons are those of Typical, as are the numbers of tasks and mails, so the
    // two sets lay out the same rows and differ in their texts and day.
    s.days = {
        {0,
         {at(10, 30, 11, 0,
             "Quarterly planning with the regional sales teams, finance and the product owners", N,
             {kReminder}),
          at(12, 0, 13, 0,
             "Workshop on the accessibility of the new booking pages with the agency designers", N,
             {kReminder, kRecurring}),
          at(14, 0, 15, 0,
             "Lunch with the visiting delegation from the partner university and all the deans", L,
             {kReminder, kAttendees})}},
        {1,
         {at(12, 30, 13, 0,
             "Review of the maintenance contract for the heating and ventilation of building C", N,
             {kReminder, kRecurring}),
          at(13, 30, 16, 30,
             "Farewell party for Margarethe in the large meeting room on the fourth floor (4F)", H,
             {kReminder, kAttendees})}},
    };
    s.tasks = {
        task(-1, "Send the signed lease and the inventory list back to the letting agent by Friday",
             H, {kOpen, kHighPriority}),
        task(0, "Book flights, hotel and a rental car for the trade fair in Frankfurt next spring",
             N, {kDone}),
        task(std::nullopt,
             "Replace the battery of the smoke detector in the hallway and test all the others", N,
             {kDone, kLowPriority}),
    };
    // mailRows gives a body two cells and four pixels of height whatever its length, so longer
    // texts do not move the next mail.
    s.mails = {
        mail(-1, "Invitation: annual general meeting of the allotment association and summer feast",
             "Dear members, we are glad to invite you to this year's general meeting, followed by "
             "our summer feast with music, a raffle and a buffet to which everyone is asked to "
             "bring a dish.",
             true),
        mail(-1, "Your parcel from the online bookshop has been handed to the courier for delivery",
             "Thank you for your order. We have packed your books and handed them to our courier, "
             "who will deliver them within two working days; you can follow the parcel online.",
             false),
        mail(-1, "Re: Re: Fwd: minutes of the steering committee and the list of open action items",
             "Please find attached the minutes of Tuesday's meeting together with the list of "
             "open action items, the revised timetable for the second phase and everyone's "
             "contact details.",
             false),
    };
    s.launcher = typicalLauncher();
    return s;
}

} // namespace

// All four sets are built on the first call and kept until the program ends, so the reference
// stays good. The array is indexed by the enumerator's value; a new set needs the same place in
// the enum, in kSampleSetNames and here.
const SampleSet& sampleSet(SampleSetId id) {
    static const std::array<SampleSet, 4> kSets{typical(), empty(), busy(), longTexts()};
    return kSets[static_cast<std::size_t>(id)];
}

// Works the day out afresh at each call, where SampleDays::dayOf keeps the names and the last day
// found.
QDate sampleDay(const SampleSet& set, QDate today, const QLocale& locale) {
    return set.date == SampleDate::LongestNames ? DateFormats::dayWithLongestNames(today, locale)
                                                : today;
}
