// One numbering of the desktop's colours, whoever asks: the painter, the
// rectangle editor and the colour dialog's custom slots.
#include "controls/uc_rect.h"
#include "document/system_colors.h"
#include "doubles/scripted_dialog_backend.h"
#include "platform/dialog_wrapper.h"
#include "preview/paint_effects.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

// Every group and role of the application's palette in a colour of its own,
// so that two different roles can never look alike.
class DistinctPalette : public ::testing::Test {
protected:
    void SetUp() override {
        // The palette belongs to the whole application, so the old one is kept here and put back
        // in TearDown; otherwise later tests would see these colours.
        saved_ = QApplication::palette();
        QPalette p;
        const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                               QPalette::Disabled};
        // Red and blue carry the role, green carries the group. Button is role 1, so it is (21,
        // 20, 241) when active and (21, 160, 241) when disabled.
        for (int g = 0; g < 3; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r)
                p.setColor(groups[g], QPalette::ColorRole(r),
                           QColor(10 + 11 * r, 20 + 70 * g, 250 - 9 * r));
        QApplication::setPalette(p);
    }
    void TearDown() override { QApplication::setPalette(saved_); }

    static QRgb painted(int index) {
        return PaintEffects().TranslateColor(PaintEffects::SystemColor(index));
    }

private:
    QPalette saved_;
};

TEST_F(DistinctPalette, TheColourDialogsSlotsAreThePaintersSystemColours) {
    ScriptedDialogBackend backend;
    const CDialogWrapper dialogs(backend);
    const CustomColors custom = dialogs.CustomColorSlots();
    // A slot's index is itself the system colour number, and the painter's QRgb is converted to
    // the slots' own format before comparing.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(custom[std::size_t(i)], PaintEffects::FromQRgb(painted(i))) << i;
}

TEST_F(DistinctPalette, TheRectangleEditorsDefaultsAreThePaintersButtonColours) {
    ucRect editor;
    EXPECT_EQ(editor.BackColor().rgb(), painted(SystemColors::kButtonFace));
    EXPECT_EQ(editor.ForeColor().rgb(), painted(SystemColors::kButtonText));
}

// The numbers are written out on purpose of the check: renumbering the SystemColors constants
// would still pass the test above, but not this one.
TEST_F(DistinctPalette, NumbersKeepTheirClassicMeaning) {
    const QPalette p = QApplication::palette();
    const auto role = [&p](QPalette::ColorRole r, QPalette::ColorGroup g = QPalette::Active) {
        return p.color(g, r).rgb();
    };
    EXPECT_EQ(painted(15), role(QPalette::Button)) << "button face";
    EXPECT_EQ(painted(16), role(QPalette::Dark)) << "3-D shadow";
    EXPECT_EQ(painted(18), role(QPalette::ButtonText)) << "button text";
    EXPECT_EQ(painted(20), role(QPalette::Light)) << "3-D highlight";
    EXPECT_EQ(painted(5), role(QPalette::Base)) << "window";
    EXPECT_EQ(painted(8), role(QPalette::Text)) << "window text";
    EXPECT_EQ(painted(13), role(QPalette::Highlight)) << "highlight";
    // Grey text shares its role with window text and differs by group: (76, 160, 196) against (76,
    // 20, 196).
    EXPECT_EQ(painted(17), role(QPalette::Text, QPalette::Disabled)) << "grey text";
    EXPECT_EQ(painted(12), painted(16)) << "the workspace is the shadow grey";
    // Red is at least 10 throughout the test palette, so black cannot have come from one of its
    // roles.
    EXPECT_EQ(painted(25), qRgb(0, 0, 0)) << "names no colour";
    EXPECT_EQ(painted(31), qRgb(0, 0, 0));
}

} // namespace
