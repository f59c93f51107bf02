/*
 * Works the shared controls as a player would: the amount picker, tab bars, the running number,
 * the reward box and the pop-ups of gains. Each test adds a control to the scene, taps it or lets
 * time pass, then reads its texts and what its callbacks collected. The lists live in the test and
 * are captured by reference, so the controls must not call back after it ends.
 */
#include "app/constant/objectCateID.h"
#include "app/views/TabBar/TabBarFiveBtnLayer.h"
#include "app/views/TabBar/TabBarThreeBtnLayer.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"
#include "app/views/WindowView/ResourceUseLayer.h"
#include "app/views/general/NumJump.h"
#include "app/views/general/RewardListWidget.h"
#include "app/views/general/ShowResource.h"
#include "framework/ui/UISlider.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

namespace {

using ControlsTest = ScreenTest;
using testing::ElementsAre;

TEST_F(ControlsTest, ThePickerStaysWithinItsLimitsAndNeverConfirmsNothing) {
    std::vector<int> picked;
    const ResourceUseLayer::Options options{.maxNum = 2,
                                            .callback = [&](int count) { picked.push_back(count); }};
    // Two steps up end at the limit of 2 and are picked. Two steps down leave nothing to pick, so
    // the window closes without calling back.
    for (const auto* step : {"btn_up", "btn_down"}) {
        openWindow<ResourceUseLayer>(options);
        for (const auto* target : {step, step, "btn_use"})
            tap(target);
        EXPECT_EQ(findOnScene<WindowBase>(), nullptr);
    }
    EXPECT_THAT(picked, ElementsAre(2));

    UISlider& slider = openWindow<ResourceUseLayer>({.maxNum = 3}).slider("slider_train_num");
    // A tap right of the middle settles on the whole count 2, and the slider itself moves to 2/3,
    // or 66.67.
    tapAt(slider.screenBox().center() + Vec2(20, 0));
    EXPECT_EQ(textOf("lab_num"), "2/3");
    EXPECT_NEAR(slider.getSliderValue(), 66.67, 0.01);
}

TEST_F(ControlsTest, TabsTellTheirTags) {
    std::vector<int> heard;
    const TabBar::Titles titles{.listener = [&](int tag) { heard.push_back(tag); }};

    auto& three = currentScene().add<TabBarThreeBtnLayer>();
    three.setTitle(titles);
    three.switchTab(2, true);
    tapAt(three.button("btn_3").screenBox().center());
    tap("btn_2");
    three.switchTab(3);
    // Only two of the four steps are told. The exchange empties the list for the next bar.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(1, 0));
    three.removeSelf();

    auto& five = currentScene().add<TabBarFiveBtnLayer>();
    five.setTitle(titles);
    tap("btn_4");
    tap("btn_4");
    // On this bar a second tap on the same tab is told again.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(4, 4));
    EXPECT_EQ(five.widget("img_select").screenBox().center(), five.button("btn_4").screenBox().center());

    auto& two = currentScene().add<TabBarTwoBtnLayer>();
    two.setTitle(titles);
    two.setRightBtnListener([&] { heard.push_back(-1); });
    tap("btn_right");
    // The right button's own listener runs before the tag is told.
    EXPECT_THAT(heard, ElementsAre(-1, 2));
    two.setNoticeLeft(5);
    // A new notice replaces the old count, and 0 hides it.
    two.setNoticeLeft(3);
    EXPECT_EQ(textOf("lab_count"), "3");
    two.setNoticeLeft(0);
    EXPECT_FALSE(shows("lab_count"));
}

TEST_F(ControlsTest, ANewValueEndsTheRunningCount) {
    auto& number = currentScene().add<NumJump>(0);
    number.refresh(100);
    // The first step shows at once, before any time has passed.
    EXPECT_EQ(number.text(), "6");
    pass(0.2);
    EXPECT_EQ(number.text(), "46");
    // The new goal is the number already shown, so a count still running towards 100 would give
    // itself away.
    number.refresh(46);
    play(1);
    EXPECT_EQ(number.text(), "46");
    number.refresh(2450);
    play(0.8);
    EXPECT_EQ(number.text(), "2,450");
}

TEST_F(ControlsTest, ARefusedClaimGivesItsButtonBack) {
    using enum RewardListWidget::Status;
    auto& box = currentScene().add<RewardListWidget>(
        RewardListWidget::Options{.list = {"a"}, .id = 4, .status = Claimable});
    // Measured before the title is set, which must add 105.
    const double bareHeight = box.size().height;
    std::vector<int> claims;
    box.setTitle("Title");
    box.setGetRewardListener([&](UIPushButton&, RewardListWidget& widget) { claims.push_back(widget.id()); });
    EXPECT_EQ(box.size().height, bareHeight + 105);

    tap("btn_get_reward");
    EXPECT_FALSE(box.button("btn_get_reward").isButtonEnabled());
    // A tap locks the button against a second claim; setting the status again unlocks it.
    box.setStatus(Claimable);
    tap("\"Claim\"");
    EXPECT_THAT(claims, ElementsAre(4, 4));
}

TEST_F(ControlsTest, GainsPopUpOneAfterAnother) {
    // Both are asked for at once, but the second waits until the first has gone, about 2.2 seconds
    // later.
    ShowResource::show({{objectCateID::GOLD, 5}});
    ShowResource::show({{objectCateID::FOOD, 8}});
    for (const auto* count : {"x5", "x8"}) {
        play(1);
        EXPECT_EQ(textOf("lab_desc"), count);
        play(1.2);
    }
    play(1);
    EXPECT_EQ(findOnScene<ShowResource>(), nullptr);
}

}  // namespace

}  // namespace lantern
