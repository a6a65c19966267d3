#include "editor/member_controls.h"

#include "document/areas.h"

#include <QStringList>

namespace {

struct Row {
    const char* member;
    const char* control;
};

// Members shown by one control each; a strip's cell size is set with its
// picture.
constexpr Row kRows[] = {
    {"SkinName", "txtSkinName"},
    {"DividedToolbar", "chkDivideToolbar"},
    {"Backgrounds", "lstBackgrounds"},
    {"NbrBackgroundAll", "lstBackgrounds"},
    {"BackgroundAgenda", "cboAgendaBackground"},
    {"BackgroundEmail", "cboEmailBackground"},
    {"BackgroundTasks", "cboTasksBackground"},
    {"BackgroundLaunch", "cboLauncherBackground"},
    {"BackgroundMyGlance", "cboMyGlanceBackground"},
    {"ImagesToolbar", "cboImagesToolbar"},
    {"ImagesSecondBar", "cboImagesSecondBar"},
    {"ImagesPOOM", "cboImagesPOOM"},
    {"ImagesPageSelect", "cboImagesPageSelect"},
    {"TextDate.Align", "cboDateAlign"},
    {"TextDate.FontName", "cboDateFontSize"},
    {"TextDate.FontSize", "cboDateFontSize"},
    {"TextDate.FontWeight", "cboDateFontWeight"},
    {"TextDate.Color", "picDateColor"},
    {"TextToolbar.Align", "cboTbAlign"},
    {"TextToolbar.FontName", "cboTbFontSize"},
    {"TextToolbar.FontSize", "cboTbFontSize"},
    {"TextToolbar.FontWeight", "cboTbFontWeight"},
    {"TextToolbar.Color", "picTbColor"},
    {"ColorHeading", "picColorHeading"},
    {"ColorHigh", "picColorHigh"},
    {"ColorNormal", "picColorNormal"},
    {"ColorLow", "picColorLow"},
};

// The colour sets in the order of the Main Text panel's tabs.
const QStringList& colorSets() {
    static const QStringList sets{
        QStringLiteral("ColorExNormal"),   QStringLiteral("ColorExAgenda"),
        QStringLiteral("ColorExMail"),     QStringLiteral("ColorExTasks"),
        QStringLiteral("ColorExLauncher"), QStringLiteral("ColorExMyGlance")};
    return sets;
}

} // namespace

MemberControl controlOfMember(const QString& member) {
    for (const AreaEditor& e : areaEditors())
        if (member == QLatin1String(e.member))
            return {QString::fromLatin1(e.editor)};
    for (const Row& r : kRows) {
        // ImagesToolbarWidth and ImagesToolbarHeight go with ImagesToolbar.
        const QLatin1String name(r.member);
        if (member == name ||
            (member.startsWith(name) && name.startsWith(QLatin1String("Images")) &&
             (member.endsWith(QLatin1String("Width")) || member.endsWith(QLatin1String("Height")))))
            return {QString::fromLatin1(r.control)};
    }
    const qsizetype dot = member.indexOf(QLatin1Char('.'));
    const int tab = int(colorSets().indexOf(member.left(dot)));
    if (dot > 0 && tab >= 0) {
        const QString field = member.mid(dot + 1);
        if (field == QLatin1String("HasBeenDefined"))
            return {QStringLiteral("chkEnableColors"), tab};
        const QString box = field == QLatin1String("Header") ? QStringLiteral("picColorHeading")
                                                             : QStringLiteral("picColor") + field;
        return {box, tab};
    }
    return {};
}
