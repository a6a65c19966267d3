#pragma once

#include <array>
#include <QString>

// The fixed texts the preview shows: captions, headings and the sample rows.
namespace PreviewTexts {

// Why a picture named by a skin is not drawn; %1 is the file.  (A file cut
// short is told in DocumentTexts::kPictureEndsEarly.)
inline const QString kPictureCannotOpen = QStringLiteral("%1 cannot be opened");
inline const QString kPictureNotReadable =
    QStringLiteral("%1 is not a BMP, JPEG or GIF picture that can be read");
inline const QString kPictureTooLarge = QStringLiteral("%1 is larger than %2 by %2 pixels");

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

// Error 481 of the painter.
inline const QString kInvalidPicture = QStringLiteral("Invalid picture");

} // namespace PreviewTexts
