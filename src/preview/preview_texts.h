#pragma once

#include <array>
#include <QString>

// The fixed texts the preview shows: captions and the lists' headings.  The
// rows' texts are the sample sets'.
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

// A day's heading in the Agenda: its number of appointments, two digits,
// before the date ("03 - Thursday July, 05 2001").
inline const QString kDayHeading = QStringLiteral("%1 - %2");
inline const QString kInboxHeading = QStringLiteral("Inbox: %1 items");
inline const QString kTasksHeading = QStringLiteral("Tasks - All");
// The due date of a task that has none.
inline const QString kNoDueDate = QStringLiteral("None");

// Error 481 of the painter.
inline const QString kInvalidPicture = QStringLiteral("Invalid picture");

} // namespace PreviewTexts
