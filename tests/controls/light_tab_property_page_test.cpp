#include "controls/light_tab_property_page.h"

#include "controls/light_tab.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

class PropertyPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        tab.SetCaption("Bitmaps|Toolbars|Areas|Text|Main Text|");
        tab.SetNumberOfTabs(3);
        page.SetSelectedControl(&tab);
    }
    // Typing replaces the field's text, as a user selecting it first does.
    static void retype(QLineEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    LightTab tab;
    PropertyPage1 page;
};

TEST_F(PropertyPageTest, ShowsTheControlsValuesAndTheCaptionOfThePickedTab) {
    EXPECT_EQ(page.txtIndex->text(), "0");
    EXPECT_TRUE(page.txtIndex->isReadOnly());
    EXPECT_EQ(page.txtCaption->text(), "Bitmaps");
    EXPECT_EQ(page.txtNumberOfTabs->text(), "3");
    EXPECT_EQ(page.txtActiveTab->text(), "0");
    EXPECT_FALSE(page.Changed());

    page.HScroll1->setValue(4);
    EXPECT_EQ(page.txtIndex->text(), "4");
    EXPECT_EQ(page.txtCaption->text(), "Main Text");
    EXPECT_EQ(page.HScroll1->maximum(), 9);
}

TEST_F(PropertyPageTest, EditsMarkThePageChangedAndReachTheControlOnlyOnApply) {
    QSignalSpy changed(&page, &PropertyPage1::ChangedStateChanged);
    page.HScroll1->setValue(1);
    EXPECT_FALSE(page.Changed()); // picking a tab is no edit
    retype(page.txtCaption, "Bars");
    EXPECT_TRUE(page.Changed());
    EXPECT_EQ(tab.Caption(1), "Toolbars");

    page.Apply();
    EXPECT_EQ(tab.Caption(), "Bitmaps|Bars|Areas|Text|Main Text|");
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(changed.count(), 2);

    // A new selection drops what was not applied.
    retype(page.txtNumberOfTabs, "5");
    page.SelectionChanged();
    EXPECT_EQ(page.txtNumberOfTabs->text(), "3");
    EXPECT_FALSE(page.Changed());
}

TEST_F(PropertyPageTest, AppliesActiveTabBeforeNumberOfTabs) {
    QSignalSpy changes(&tab, &LightTab::AfterTabChange);
    // Tab 4 is past the three tabs shown; it survives because the count is
    // raised after it is set.
    retype(page.txtActiveTab, "4");
    retype(page.txtNumberOfTabs, "5");
    page.Apply();
    EXPECT_EQ(tab.NumberOfTabs(), 5);
    EXPECT_EQ(tab.ActiveTab(), 4);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().at(0).toInt(), 4);

    // The other way round the lower count wins.
    retype(page.txtActiveTab, "4");
    retype(page.txtNumberOfTabs, "2");
    page.Apply();
    EXPECT_EQ(tab.NumberOfTabs(), 2);
    EXPECT_EQ(tab.ActiveTab(), 0);
}

TEST(PropertyPage, WithoutAControlItIsDisabledAndApplyDoesNothing) {
    PropertyPage1 page;
    EXPECT_FALSE(page.isEnabled());
    page.Apply();
    auto tab = std::make_unique<LightTab>();
    page.SetSelectedControl(tab.get());
    EXPECT_TRUE(page.isEnabled());
    tab.reset();
    page.Apply(); // the control is gone: nothing to write into
    SUCCEED();
}

} // namespace
