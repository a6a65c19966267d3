#pragma once

#include <QString>

// The control of the window that shows a member of the skin (named as
// hueloom-cli dump names it), as the member table gives it: "RectMain" is
// ucRectMain, "BackgroundAgenda" cboAgendaBackground, "ColorExMail.High"
// picColorHigh on the Mail tab.
struct MemberControl {
    QString control;
    // The Main Text panel's tab the control shows the member on; -1 for a
    // control of another panel.  The tabs are the colour sets, in order.
    int colorTab = -1;
};

MemberControl controlOfMember(const QString& member);

struct SkinMember;
// The member of that name, as the check and hueloom-cli dump name members; a
// group named as a whole ("TextDate") stands for its first member.
const SkinMember* memberNamed(const QString& name);
