#include "controls/light_tab_layout.h"

#include <cmath>
#include <QStringList>

QString captionField(const QString& captions, int index) {
    if (index < 0)
        return {};
    return captions.section(QLatin1Char('|'), index, index);
}

QString shownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption[i] == QLatin1Char('&'))
            continue;
        shown.append(caption[i]);
    }
    return shown;
}

QString withCaptionField(const QString& captions, int index, const QString& text) {
    if (index < 0)
        return captions;
    QStringList fields = captions.split(QLatin1Char('|'));
    // "a|b|" splits into "a", "b", "": the last one is what follows the final
    // separator, not a field.
    const bool trailing = captions.isEmpty() || captions.endsWith(QLatin1Char('|'));
    if (trailing)
        fields.removeLast();
    while (fields.size() <= index)
        fields.append(QString());
    fields[index] = QString(text).remove(QLatin1Char('|'));
    return fields.join(QLatin1Char('|')) + (trailing ? QStringLiteral("|") : QString());
}

TabLayout layoutTabs(const QString& captions, int count,
                     const std::function<double(const QString&)>& textWidth) {
    TabLayout t;
    t.count = count < 0 ? 0 : (count > kMaxTabs ? kMaxTabs : count);
    int x = 2;
    for (int i = 0; i < kMaxTabs; ++i) {
        t.left[std::size_t(i)] = x;
        t.width[std::size_t(i)] = int(std::lround(textWidth(captionField(captions, i)) + 15.0));
        x += t.width[std::size_t(i)];
    }
    return t;
}

int tabAt(const TabLayout& layout, int x) {
    if (layout.count == 0)
        return -1;
    const int last = layout.count - 1;
    if (x <= layout.left[0] || x > layout.right(last))
        return -1;
    for (int i = 1; i <= last; ++i)
        if (layout.left[std::size_t(i)] >= x)
            return i - 1;
    return last;
}
