/*
 * Converts a rectangle to and from its text of four comma-separated numbers. Parsing collects and
 * checks all values first and assigns the edges last, so a failure leaves the rectangle as it was.
 */
#include "document/rect.h"

#include "document/document_texts.h"
#include "document/skin_numbers.h"

#include <array>
#include <QStringList>

QString CRect::StringVal() const {
    return QStringLiteral("%1,%2,%3,%4").arg(Left).arg(Top).arg(Right).arg(Bottom);
}

Outcome CRect::SetStringVal(const QString& sRect) {
    const QStringList parts = sRect.split(QLatin1Char(','));
    if (parts.size() < 4)
        return Outcome::failure(DocumentTexts::kNotARectangle.arg(sRect));
    std::array<double, 4> given{};
    std::array<std::int32_t, 4> edges{};
    for (int i = 0; i < 4; ++i) {
        const auto number = SkinNumbers::parse(parts[i]);
        const auto v = number ? SkinNumbers::roundToInt32(*number) : std::nullopt;
        if (!v)
            return Outcome::failure(DocumentTexts::kRectPartNotANumber.arg(parts[i], sRect));
        given[i] = *number;
        edges[i] = *v;
    }
    // Order is judged on the numbers as given, before rounding: a left of 10.4 with a right of
    // 10.2 is refused, though both round to 10.
    if (!edgesInOrder(given[0], given[2]))
        return Outcome::failure(DocumentTexts::kLeftLargerThanRight);
    if (!edgesInOrder(given[1], given[3]))
        return Outcome::failure(DocumentTexts::kTopLargerThanBottom);
    Left = edges[0];
    Top = edges[1];
    Right = edges[2];
    Bottom = edges[3];
    return Outcome::success();
}

bool edgesInOrder(double nearEdge, double farEdge) {
    // Equal edges pass, so an empty rectangle such as 0,0,0,0 is valid.
    return nearEdge <= farEdge;
}
