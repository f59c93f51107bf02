/*
 * Draws one day of the login bonus from its own copy of the data and sends the claim for it. The
 * count in data_.days() drives both: it decides the ground's colour and which day claim accepts.
 * The look and the rewards are drawn once, in the constructor, so newer data needs a new cell.
 */
#include "app/views/goblin/BonusCell.h"

#include <fmt/core.h>

#include "app/config/ItemLibClassify.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr double iconMargin = 5;

// Tells which rewards showRewards draws with the big picture and without a frame.
bool isCurrency(int objectID) {
    const int cate = ItemLibClassify::GetCateIDOID(objectID);
    return cate == objectCateID::GOLD || cate == objectCateID::CHIP_COIN;
}

}  // namespace

BonusCell::BonusCell(int day, const tutorial::DailyLoginInfoPB& data)
    : LayoutView("hong_li_huadong.json"), day_(day), data_(data), checked_(data.checked()) {
    setName(fmt::format("day_{}", day));
    label("lab_title").setText(i18n(fmt::format("bonus_days_{}", day)));
    showLook();
    showRewards();
    Sprite& ground = image("img_bk_0");
    addWidgetTouchEventListener(ground, [this] { claim(); });
    // Otherwise the picture would keep touches that land on it from the views beneath.
    ground.setSwallowsTouches(false);
}

void BonusCell::showLook() {
    // With days() at 3, days 1 to 3 are gray and ticked, day 4 is yellow, and later days are
    // green. Once checked_ is set, day 4 is green too.
    const int claimable = data_.days() + 1;
    const bool isClaimed = day_ <= data_.days();
    const bool isToClaim = day_ == claimable && !checked_;
    image("img_bk_0")
        .setImage(isClaimed   ? "activity_gray_bk.png"
                  : isToClaim ? "activity_yellow_bk.png"
                              : "activity_green_bk.png");
    image("img_yes").setVisible(isClaimed);
}

void BonusCell::showRewards() {
    // Days and slots count from 1, the lists from 0. A day outside the list hides all its slots,
    // and the check comes first so that no index is out of range.
    const bool hasDay = day_ >= 1 && day_ <= data_.dailyrewardlist_size();
    for (int slot = 1; slot <= slotCount; ++slot) {
        const bool isUsed = hasDay && slot <= data_.dailyrewardlist(day_ - 1).rewardlist_size();
        Sprite& frame = image(fmt::format("img_item_bg_{}", slot));
        Sprite& icon = image(fmt::format("img_icon_{}", slot));
        Label& amount = label(fmt::format("bmf_num_{}", slot));
        frame.setVisible(isUsed);
        icon.setVisible(isUsed);
        amount.setVisible(isUsed);
        if (!isUsed) continue;

        const tutorial::SingleDataPB& reward = data_.dailyrewardlist(day_ - 1).rewardlist(slot - 1);
        const bool isLarge = isCurrency(reward.key());
        icon.setImage(objectIcon(reward.key(), {.isBig = isLarge}));
        frame.setVisible(!isLarge);
        // The icon is a square fitted to the slot's ground: a width of 85 and a frame scale of 0.5
        // give (85 - 5) * 0.5 = 40.
        const double side = image(fmt::format("img_bg_{}", slot)).size().width - iconMargin;
        icon.setSize({side * frame.scale().x, side * frame.scale().x});
        amount.setText(i18n("bonus_count", {{"count", convertkDecimalStyle(reward.value())}}));
    }
}

void BonusCell::claim() {
    // hasSent_ is set before the request and is not reset, so further taps on this cell send
    // nothing, even before an answer arrives.
    if (hasSent_ || checked_ || day_ != data_.days() + 1) return;
    hasSent_ = true;
    sharedMgr<PlayerMgr>().RequestGetDailyLoginReward(DailyLoginCate::DailyLogin_Bonus);
    popToMain();
}

}  // namespace lantern
