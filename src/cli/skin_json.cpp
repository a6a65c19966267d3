#include "cli/skin_json.h"

#include "document/glanceway.h"

#include <QJsonArray>

namespace {

QString colorText(const CColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.R).arg(c.G).arg(c.b);
}

QJsonObject colorSet(const CColorEx& set) {
    return {{QStringLiteral("Normal"), colorText(set.Normal)},
            {QStringLiteral("Header"), colorText(set.Header)},
            {QStringLiteral("High"), colorText(set.High)},
            {QStringLiteral("Low"), colorText(set.Low)},
            {QStringLiteral("HasBeenDefined"), set.HasBeenDefined}};
}

QJsonObject caption(const CText& t) {
    return {{QStringLiteral("Location"), t.Location.StringVal()},
            {QStringLiteral("Align"), t.Align},
            {QStringLiteral("FontName"), t.FontName},
            {QStringLiteral("FontSize"), t.FontSize},
            {QStringLiteral("FontWeight"), t.FontWeight},
            {QStringLiteral("Color"), colorText(t.Color)}};
}

} // namespace

QJsonObject skinToJson(const CGlanceway& s) {
    QJsonObject o;
    o[QStringLiteral("SkinName")] = s.SkinName();
    o[QStringLiteral("DividedToolbar")] = s.DividedToolbar();
    o[QStringLiteral("NbrBackgroundAll")] = s.BackgroundCountMarker();
    o[QStringLiteral("Backgrounds")] = QJsonArray::fromStringList(s.Backgrounds());
    o[QStringLiteral("BackgroundAgenda")] = s.BackgroundAgenda();
    o[QStringLiteral("BackgroundEmail")] = s.BackgroundEmail();
    o[QStringLiteral("BackgroundTasks")] = s.BackgroundTasks();
    o[QStringLiteral("BackgroundLaunch")] = s.BackgroundLaunch();
    o[QStringLiteral("BackgroundMyGlance")] = s.BackgroundMyGlance();

    o[QStringLiteral("ImagesToolbar")] = s.ImagesToolbar();
    o[QStringLiteral("ImagesToolbarWidth")] = s.ImagesToolbarWidth();
    o[QStringLiteral("ImagesToolbarHeight")] = s.ImagesToolbarHeight();
    o[QStringLiteral("ImagesSecondBar")] = s.ImagesSecondBar();
    o[QStringLiteral("ImagesSecondBarWidth")] = s.ImagesSecondBarWidth();
    o[QStringLiteral("ImagesSecondBarHeight")] = s.ImagesSecondBarHeight();
    o[QStringLiteral("ImagesPOOM")] = s.ImagesPOOM();
    o[QStringLiteral("ImagesPOOMWidth")] = s.ImagesPOOMWidth();
    o[QStringLiteral("ImagesPOOMHeight")] = s.ImagesPOOMHeight();
    o[QStringLiteral("ImagesPageSelect")] = s.ImagesPageSelect();
    o[QStringLiteral("ImagesPageSelectWidth")] = s.ImagesPageSelectWidth();
    o[QStringLiteral("ImagesPageSelectHeight")] = s.ImagesPageSelectHeight();

    o[QStringLiteral("RectToolbar1")] = s.RectToolbar1().StringVal();
    o[QStringLiteral("RectToolbar2")] = s.RectToolbar2().StringVal();
    o[QStringLiteral("RectPageSelect")] = s.RectPageSelect().StringVal();
    o[QStringLiteral("RectOptionButton")] = s.RectOptionButton().StringVal();
    o[QStringLiteral("RectMain")] = s.RectMain().StringVal();
    o[QStringLiteral("RectTool1Agenda")] = s.RectTool1Agenda().StringVal();
    o[QStringLiteral("RectTool1Mail")] = s.RectTool1Mail().StringVal();
    o[QStringLiteral("RectTool1Tasks")] = s.RectTool1Tasks().StringVal();
    o[QStringLiteral("RectTool1Launcher")] = s.RectTool1Launcher().StringVal();
    o[QStringLiteral("RectTool1MyGlance")] = s.RectTool1MyGlance().StringVal();

    o[QStringLiteral("TextDate")] = caption(s.TextDate());
    o[QStringLiteral("TextToolbar")] = caption(s.TextToolbar());

    o[QStringLiteral("ColorHeading")] = colorText(s.ColorHeading());
    o[QStringLiteral("ColorNormal")] = colorText(s.ColorNormal());
    o[QStringLiteral("ColorHigh")] = colorText(s.ColorHigh());
    o[QStringLiteral("ColorLow")] = colorText(s.ColorLow());

    o[QStringLiteral("ColorExNormal")] = colorSet(s.ColorExNormal());
    o[QStringLiteral("ColorExAgenda")] = colorSet(s.ColorExAgenda());
    o[QStringLiteral("ColorExMail")] = colorSet(s.ColorExMail());
    o[QStringLiteral("ColorExTasks")] = colorSet(s.ColorExTasks());
    o[QStringLiteral("ColorExLauncher")] = colorSet(s.ColorExLauncher());
    o[QStringLiteral("ColorExMyGlance")] = colorSet(s.ColorExMyGlance());
    return o;
}
