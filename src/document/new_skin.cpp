/*
 * Overwrites a document's name, areas, captions, colours and strip picture sizes with fixed
 * starting values. Fields it does not set keep what they held.
 */
#include "document/new_skin.h"

#include "document/glanceway.h"

namespace {

void setCaption(CText& text, const CRect& location) {
    text.Location = location;
    text.Align = QStringLiteral("Right");
    text.FontName = QStringLiteral("Tahoma");
    text.FontSize = 10;
    text.FontWeight = QStringLiteral("B");
    text.Color = CColor(0, 0, 0);
}

} // namespace

void ApplyNewSkinValues(CGlanceway& skin) {
    skin.SetSkinName(QStringLiteral("New_Skin"));
    skin.RectMain() = CRect(5, 45, 235, 265);
    // 110 by 16, which is five pictures of the 22 by 16 size set below.
    skin.RectToolbar1() = CRect(1, 1, 111, 17);
    // 48 by 16: three pictures of 16 by 16.
    skin.RectToolbar2() = CRect(155, 23, 203, 39);
    // 33 by 11: three pictures of 11 by 11.
    skin.RectPageSelect() = CRect(207, 23, 240, 34);
    skin.RectOptionButton() = CRect(160, 1, 239, 21);
    setCaption(skin.TextDate(), CRect(0, 0, 0, 0));
    // The same rectangle as the option button's; change both together.
    setCaption(skin.TextToolbar(), CRect(160, 1, 239, 21));
    skin.ColorHeading() = CColor(0, 0, 0);
    skin.ColorNormal() = CColor(0, 0, 0);
    skin.ColorHigh() = CColor(255, 0, 0);
    skin.ColorLow() = CColor(0, 0, 192);
    skin.SetImagesToolbarWidth(22);
    skin.SetImagesToolbarHeight(16);
    skin.SetImagesSecondBarWidth(16);
    skin.SetImagesSecondBarHeight(16);
    skin.SetImagesPageSelectWidth(11);
    skin.SetImagesPageSelectHeight(11);
    skin.SetImagesPOOMWidth(11);
    skin.SetImagesPOOMHeight(11);
}
