/*
 * Shows a login series from the player's data and rebuilds its list whenever new data for that
 * series arrives. The constructor asks for the data, takes the record held at that moment and
 * starts listening; the first list is drawn from that record once the view has loaded.
 * Construction and cleanup send opposite states of the same chat event, so the two must stay
 * paired. Cleanup may also open a revenge shop's reminder over the other screens.
 */
#include "app/controllers/goblin/BonusController.h"

#include "app/config/vip/VIPLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/models/ViewEvents.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/WindowView/WindowEvents.h"
#include "app/views/city/buildingPortrait.h"
#include "app/views/goblin/BonusCell.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

using DailyLoginCate::DailyLogin_Bonus;

/// The revenge shops' reminders are numbered in the shops' order, from this one.
constexpr int firstRevengeCate = static_cast<int>(RevengeCate::pvplost);

// Opens at most one reminder: the first shop in the list that is open and has a nonzero item limit
// ends the search. When none qualifies, nothing opens.
void remindOfRevenge() {
    const ShopMgr& shops = sharedMgr<ShopMgr>();
    int cate = firstRevengeCate;
    for (const int shopID : ShopMgr::getRevengeShopidList()) {
        if (shops.GetShopOpen(shopID) && shops.GetShopItemLimitnum(shopID)) {
            openScreen(RevengePopRoute{.cate = RevengeCate{cate}, .overScreens = true});
            return;
        }
        // Counts skipped shops too, which keeps the number in step with the list: if the first
        // shop is shut and the second qualifies, the reminder is firstRevengeCate + 1. The list
        // and the enum must therefore keep the same order.
        ++cate;
    }
}

}  // namespace

BonusController::BonusController(const BonusRoute& route)
    : SimpleControllerBase("hong_li_ling_qu.json"), fromMainScreen_(route.fromMainScreen) {
    setTitle(i18n("bonus_title"));
    PlayerMgr& player = sharedMgr<PlayerMgr>();
    player.RequestDailyLoginData();
    data_ = player.GetDailyLoginData(DailyLogin_Bonus);
    dayCount_ = data_.dailyrewardlist_size();
    listen(gViewEvent(), [this](const ViewEventEnum::event_dailylogindata_success& event) {
        // Success events for other login series come through the same dispatcher and must not
        // redraw this list.
        if (event.cate == DailyLogin_Bonus) refreshData();
    });
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_chat{.state = false});
}

void BonusController::viewDidLoad() {
    image("img_building").setImage(buildingPicture(Build_Cate::Build_GoblinShop, 1));
    label("lab_describe").setText(i18n("bonus_describe"));
    addItem();
}

void BonusController::onCleanup() {
    SimpleControllerBase::onCleanup();
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_chat{.state = true});
    if (fromMainScreen_) remindOfRevenge();
}

void BonusController::refreshData() {
    data_ = sharedMgr<PlayerMgr>().GetDailyLoginData(DailyLogin_Bonus);
    dayCount_ = lookup<VIPLT>().GetVIPLoginMaxDay(DailyLogin_Bonus);
    addItem();
}

/// The day to claim comes first: with two days claimed of seven, 3, 4, 5, 6, 7, 1, 2.
void BonusController::addItem() {
    UIListView& days = list("list_days");
    days.removeAllItems();
    for (int place = 1; place <= dayCount_; ++place) {
        // The remainder runs from 0 to dayCount_ - 1, and 0 stands for the last day: with two of
        // seven claimed, place 5 gives 7 % 7 = 0, so day 7, and place 6 gives day 1. A count of
        // zero skips the loop, so there is no division by zero.
        const int day = (data_.days() + place) % dayCount_;
        days.addRow<BonusCell>(day == 0 ? dayCount_ : day, data_);
    }
}

}  // namespace lantern
