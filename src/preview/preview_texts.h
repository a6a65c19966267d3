#pragma once

#include <array>
#include <QString>

// The fixed texts the preview shows: captions, headings and the sample rows.
namespace PreviewTexts {

// Toolbar caption of each view, in view order.
inline const std::array<QString, 5> kViewCaptions{
    QStringLiteral("Agenda"), QStringLiteral("Email"), QStringLiteral("Tasks"),
    QStringLiteral("Launcher"), QStringLiteral("My Glance")};

// Tooltips of the drag handles of areas 0 to 6 (Toolbar to ToolbarCaption);
// the handles of a divided toolbar's other buttons carry none.
inline const std::array<QString, 7> kHandleTooltips{
    QStringLiteral("Toolbar"),        QStringLiteral("Second Toolbar"),
    QStringLiteral("Page Select"),    QStringLiteral("Option Button"),
    QStringLiteral("Date Caption"),   QStringLiteral("Main Area"),
    QStringLiteral("Toolbar Caption")};

inline const QString kAgendaHeadingPrefix = QStringLiteral("03 - ");
inline const QString kAgendaHeading2Prefix = QStringLiteral("02 - ");
inline const QString kInboxHeading = QStringLiteral("Inbox: 3 items");
inline const QString kTasksHeading = QStringLiteral("Tasks - All");

// Appointment rows 1 to 5: time and subject.
inline const std::array<QString, 5> kAgendaTimes{
    QStringLiteral("10:30A-11:00A"), QStringLiteral("12:00P-01:00P"),
    QStringLiteral("02:00P-03:00P"), QStringLiteral("12:30P-01:00P"),
    QStringLiteral("01:30P-04:30P")};
inline const std::array<QString, 5> kAgendaSubjects{
    QStringLiteral("Web-Site Meeting Conference Room"), QStringLiteral("Lunch"),
    QStringLiteral("Discuss project requirements"), QStringLiteral("Lunch"),
    QStringLiteral("Staff Meeting")};

// Task rows 1 to 3; the third task has no due date.
inline const std::array<QString, 3> kTaskSubjects{QStringLiteral("Finish Project X"),
                                                  QStringLiteral("Call John about Specs"),
                                                  QStringLiteral("Build Battery Extender")};
inline const QString kNoDueDate = QStringLiteral("None");

// Sample launcher entries, in the order the Launcher view lists them.
inline const std::array<QString, 13> kLauncherNames{
    QStringLiteral("Calendar"), QStringLiteral("Contacts"),     QStringLiteral("Inbox"),
    QStringLiteral("Tasks"),    QStringLiteral("Notes"),        QStringLiteral("Calculator"),
    QStringLiteral("Pictures"), QStringLiteral("Media Player"), QStringLiteral("Explorer"),
    QStringLiteral("Games"),    QStringLiteral("Settings"),     QStringLiteral("Writer"),
    QStringLiteral("Sheets")};

// Sample mails of the Email view: subject (one line) and body (two lines).
inline const std::array<QString, 3> kMailSubjects{QStringLiteral("Team picnic on Friday"),
                                                  QStringLiteral("Re: Budget figures"),
                                                  QStringLiteral("Your order has shipped")};
inline const std::array<QString, 3> kMailBodies{
    QStringLiteral("Bring a blanket and something to share; we meet at the lake at noon."),
    QStringLiteral("Thanks, the numbers look right to me. Can we go over them on Monday?"),
    QStringLiteral("Your parcel left our warehouse this morning and should arrive in two days.")};

// The texts whose legibility is measured, in the order of LegibleText, and
// their names for scripts.
inline const std::array<QString, 6> kLegibleTextNames{QStringLiteral("the Toolbar caption"),
                                                      QStringLiteral("the Date caption"),
                                                      QStringLiteral("the headings"),
                                                      QStringLiteral("the high priority rows"),
                                                      QStringLiteral("the normal priority rows"),
                                                      QStringLiteral("the low priority rows")};
inline const std::array<QString, 6> kLegibleTextKeys{
    QStringLiteral("toolbar-caption"), QStringLiteral("date-caption"),
    QStringLiteral("heading"),         QStringLiteral("high"),
    QStringLiteral("normal"),          QStringLiteral("low")};

// The legend of the legibility outlines: each grade's name, and what it means
// for text under 14 points, then from 14 points on.
inline const std::array<QString, 3> kLegibilityGrades{
    QStringLiteral("clear"), QStringLiteral("weak"), QStringLiteral("unreadable")};
inline const QString kLegibilityClear = QStringLiteral("%1:1 or more (%2:1 from 14 pt)");
inline const QString kLegibilityWeak = QStringLiteral("%1:1 to %2:1 (%3:1 to %4:1)");
inline const QString kLegibilityUnreadable = QStringLiteral("under %1:1 (%2:1)");
inline const QString kLegendEntry = QStringLiteral("%1: %2");

// Error 481 of the painter.
inline const QString kInvalidPicture = QStringLiteral("Invalid picture");

} // namespace PreviewTexts
