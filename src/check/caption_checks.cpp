/*
 * Checks each caption of a skin for an empty area, a font that does not fit its height and an
 * unknown alignment. captions() picks the caption slots out of areaSlots and gathers their members
 * into a CText, which checkCaption judges. An empty area ends the check of that caption with a
 * single problem; otherwise font and alignment are judged separately, and both may be reported.
 */
#include "check/area_slots.h"
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "document/glanceway.h"
#include "document/skin_members.h"

#include <cmath>

namespace DocumentChecks {

namespace {

// Point sizes are the device's, at 96 pixels to the inch; a line of Tahoma,
// its ascent and descent, is 1.207 times the font's size.
int lineHeight(int points) {
    // Rounded to the nearest pixel: 10 points give 10 * 96 / 72 * 1.207 = 16.09, so 16.
    return static_cast<int>(std::lround(points * 96.0 / 72.0 * 1.207));
}

void checkCaption(const CText& text, const QString& name, const QString& member,
                  std::vector<SkinCheck::Problem>& out) {
    const CRect& r = text.Location;
    if (r.Left >= r.Right || r.Top >= r.Bottom) {
        out.push_back(SkinCheck::edgeProblem(
            SkinCheck::kCaptionHidden, CheckTexts::kCaptionHidden.arg(name, r.StringVal()),
            member + QStringLiteral(".Location"), edgeOfNoArea(r)));
        return;
    }
    // Widened before the subtraction, so that a large bottom and a large negative top cannot
    // overflow it.
    const qint64 height = qint64(r.Bottom) - r.Top;
    if (text.FontSize <= 0)
        out.push_back(
            SkinCheck::problem(SkinCheck::kCaptionFont,
                               CheckTexts::kNoFontSize.arg(name, QString::number(text.FontSize)),
                               member + QStringLiteral(".FontSize")));
    else if (const int needed = lineHeight(text.FontSize); height < needed)
        out.push_back(SkinCheck::problem(
            SkinCheck::kCaptionFont,
            CheckTexts::kCaptionTooLow.arg(name, QString::number(height),
                                           QString::number(text.FontSize), QString::number(needed)),
            member + QStringLiteral(".FontSize")));
    // Case is ignored in the comparison, while the message quotes the alignment as the skin has
    // it.
    const QString align = text.Align.toUpper();
    if (align != u"LEFT" && align != u"CENTER" && align != u"RIGHT")
        out.push_back(SkinCheck::problem(SkinCheck::kCaptionAlign,
                                         CheckTexts::kCaptionAlign.arg(name, text.Align),
                                         member + QStringLiteral(".Align")));
}

} // namespace

void captions(const CGlanceway& skin, std::vector<SkinCheck::Problem>& out) {
    for (const AreaSlot& slot : areaSlots(skin)) {
        if (!slot.caption)
            continue;
        // The caption's members: "TextDate.Location" is one of TextDate's.
        const QString caption = slot.member.section(QLatin1Char('.'), 0, 0);
        // Finds a sibling of the slot's member, "TextDate.Align" for "TextDate.Location". The
        // result is used without a null test, so every caption needs both names asked for below in
        // the member table.
        const auto field = [&](const char* name) {
            return findSkinMember(QString(caption + QLatin1Char('.') + QLatin1String(name)));
        };
        CText text;
        text.Location = slot.rect;
        text.Align = field("Align")->text(skin);
        text.FontSize = field("FontSize")->number(skin);
        checkCaption(text, slot.name, caption, out);
    }
}

} // namespace DocumentChecks
