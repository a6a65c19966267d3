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
    std::array<std::int32_t, 4> edges{};
    for (int i = 0; i < 4; ++i) {
        const auto v = SkinNumbers::parseInt32(parts[i]);
        if (!v)
            return Outcome::failure(DocumentTexts::kRectPartNotANumber.arg(parts[i], sRect));
        edges[i] = *v;
    }
    if (edges[0] > edges[2])
        return Outcome::failure(DocumentTexts::kLeftLargerThanRight);
    if (edges[1] > edges[3])
        return Outcome::failure(DocumentTexts::kTopLargerThanBottom);
    Left = edges[0];
    Top = edges[1];
    Right = edges[2];
    Bottom = edges[3];
    return Outcome::success();
}
