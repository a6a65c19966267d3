#include "check/skin_keys.h"

#include "document/skin_text.h"

#include <array>

namespace SkinKeys {

namespace {

constexpr std::array<const char16_t*, 5> kSections{u"Name", u"Bitmaps", u"Areas", u"Text",
                                                   u"MainText"};

constexpr Key kKeys[] = {
    {u"Name", u"SkinName", "SkinName", Kind::Plain},
    {u"Bitmaps", u"NbrBackgroundAll", "NbrBackgroundAll", Kind::Plain},
    {u"Bitmaps", u"BackgroundAll", "Backgrounds", Kind::Background},
    {u"Bitmaps", u"BackgroundAgenda", "BackgroundAgenda", Kind::Plain},
    {u"Bitmaps", u"BackgroundEmail", "BackgroundEmail", Kind::Plain},
    {u"Bitmaps", u"BackgroundTasks", "BackgroundTasks", Kind::Plain},
    {u"Bitmaps", u"BackgroundLaunch", "BackgroundLaunch", Kind::Plain},
    {u"Bitmaps", u"BackgroundMyGlance", "BackgroundMyGlance", Kind::Plain},
    {u"Bitmaps", u"ImagesToolbar", "ImagesToolbar", Kind::Strip},
    {u"Bitmaps", u"ImagesSecondBar", "ImagesSecondBar", Kind::Strip},
    {u"Bitmaps", u"ImagesPOOM", "ImagesPOOM", Kind::Strip},
    {u"Bitmaps", u"ImagesPageSelect", "ImagesPageSelect", Kind::Strip},
    {u"Areas", u"Toolbar1", "RectToolbar1", Kind::Rect},
    {u"Areas", u"Toolbar2", "RectToolbar2", Kind::Rect},
    {u"Areas", u"PageSelect", "RectPageSelect", Kind::Rect},
    {u"Areas", u"OptionBtn", "RectOptionButton", Kind::Rect},
    {u"Areas", u"Main", "RectMain", Kind::Rect},
    {u"Areas", u"Tool1_Agenda", "RectTool1Agenda", Kind::Rect},
    {u"Areas", u"Tool1_Mail", "RectTool1Mail", Kind::Rect},
    {u"Areas", u"Tool1_Tasks", "RectTool1Tasks", Kind::Rect},
    {u"Areas", u"Tool1_Launcher", "RectTool1Launcher", Kind::Rect},
    {u"Areas", u"Tool1_MyGlance", "RectTool1MyGlance", Kind::Rect},
    {u"Text", u"Date", "TextDate", Kind::Caption},
    {u"Text", u"Toolbar", "TextToolbar", Kind::Caption},
    {u"MainText", u"ColorNormalText", "ColorExNormal", Kind::ColorSet},
    {u"MainText", u"ColorAgendaText", "ColorExAgenda", Kind::ColorSet},
    {u"MainText", u"ColorMailText", "ColorExMail", Kind::ColorSet},
    {u"MainText", u"ColorTasksText", "ColorExTasks", Kind::ColorSet},
    {u"MainText", u"ColorLauncherText", "ColorExLauncher", Kind::ColorSet},
    {u"MainText", u"ColorMyGlanceText", "ColorExMyGlance", Kind::ColorSet},
    {u"MainText", u"ColorHeadingText", "ColorExNormal.Header", Kind::Color},
    {u"MainText", u"ColorHighPriorityText", "ColorExNormal.High", Kind::Color},
    {u"MainText", u"ColorLowPriorityText", "ColorExNormal.Low", Kind::Color},
};

} // namespace

std::span<const char16_t* const> sections() {
    return kSections;
}

std::span<const Key> keys() {
    return kKeys;
}

int keyNamed(QStringView word) {
    for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i) {
        const QStringView key(kKeys[i].key);
        if (word.size() == key.size() && SkinText::startsWithNoCase(word, key))
            return i;
    }
    return -1;
}

int keyOfMember(const QString& member) {
    // The whole name first (a colour of the all-views set has an entry of
    // its own), then the member the field belongs to.
    const QString root = member.section(QLatin1Char('.'), 0, 0);
    int rootKey = -1;
    for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i) {
        const QLatin1String name(kKeys[i].member);
        if (member == name)
            return i;
        if (rootKey < 0 && root == name)
            rootKey = i;
    }
    if (rootKey >= 0)
        return rootKey;
    // A strip's cell size is given on the strip's own line.
    for (const QLatin1String suffix : {QLatin1String("Width"), QLatin1String("Height")}) {
        if (member.endsWith(suffix) && member.size() > suffix.size())
            return keyOfMember(member.chopped(suffix.size()));
    }
    return -1;
}

} // namespace SkinKeys
