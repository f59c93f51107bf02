/*
 * Decides which offers a player can buy at this moment and hands out what a paid one holds. Both
 * `list` and `credit` start from `listed`, so an offer that is not shown cannot be credited.
 * `Purchases` keeps the counts that limits are checked against, and `RechargeLevel` the level and
 * the experience towards the next. `credit` delivers first, then pushes the result and the list,
 * and tells the listeners last.
 */
#include "sandbox/recharge/Offers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/config/shop/ShopLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/MoreMoney.h"
#include "protocol/globalcmd/Shop.h"
#include "sandbox/Courier.h"
#include "sandbox/item/Goods.h"
#include "sandbox/recharge/RechargeState.pb.h"
#include "sandbox/shop/SalesWindow.h"

namespace lantern::sandbox::offers {
namespace {

/// Those who hear of purchases.
struct Listeners {
    std::vector<std::function<void(Player&, Amount)>> all;
};

// The `ActivityID` of the standing offers; the events take the six numbers after it, 201 to 206.
constexpr int Standing = 200;
constexpr int EventCount = 6;
constexpr Amount EventSeconds = 7 * macros::ONE_DAY_SEC;

struct OfferRow {
    int Id = 0;
    std::string productID;
    double Dollars = 0;
    int Gold = 0;
    Amounts Other;
    int Scales = 0;
    int Exp = 0;
    int ActivityID = 0;
    int Limit = 0;  ///< 0: none.
    /// Of an event's offer, the days from the event's start for which it is sold.
    int Days = 0;
    bool FirstPay = false;

    LANTERN_COLUMNS(Id, productID, Dollars, Gold, Other, Scales, Exp, ActivityID, Limit, Days, FirstPay)
};

/// An event's offers begin with it and end each on its own day.
SalesWindow windowOf(const Player& player, const OfferRow& offer) {
    if (offer.ActivityID == Standing) return SalesWindow::permanent();
    SalesWindow window = SalesWindow::recurring(player.now(), EventSeconds);
    // An offer with `Days` 3 closes three days into the event, while the event itself goes on for
    // the rest of its seven.
    window.end = window.begin + offer.Days * macros::ONE_DAY_SEC;
    return window;
}

int bought(Player& player, const OfferRow& offer) {
    return windowOf(player, offer).bought(player.state<Purchases>().offers(), offer.Id);
}

/// An offer that is sold out stays in the list, save the first-pay offer.
std::vector<const OfferRow*> listed(Player& player) {
    // Counts whole weeks of `now` and goes round the six events: in week 9, 9 mod 6 is 3, so event
    // 204 is on.
    const Amount event = Standing + 1 + floorMod(floorDiv(player.now(), EventSeconds), EventCount);
    std::vector<const OfferRow*> offers;
    for (const OfferRow& offer : player.world().tables().rows<OfferRow>("L_RechargeOffer")) {
        const bool isInSeason = offer.ActivityID == Standing ||
                                (offer.ActivityID == event && player.now() < windowOf(player, offer).end);
        if (isInSeason && !(offer.FirstPay && bought(player, offer) > 0)) offers.push_back(&offer);
    }
    return offers;
}

tutorial::RechargeDataPB describe(Player& player, const OfferRow& offer) {
    tutorial::RechargeDataPB data;
    data.set_id(offer.Id);
    data.set_productid(offer.productID);
    data.set_fixed(offer.ActivityID == Standing);
    data.set_originalamount(offer.Dollars);
    data.set_toamount(offer.Gold);
    data.set_scales(offer.Scales);
    *data.mutable_other() = toPairs(offer.Other);
    data.mutable_timeinfo()->set_activityid(offer.ActivityID);
    // Above zero, since `listed` has dropped the event offers whose end has come.
    if (!data.fixed()) data.mutable_timeinfo()->set_remaining(windowOf(player, offer).end - player.now());
    data.mutable_limitdata()->set_count(bought(player, offer));
    data.mutable_limitdata()->set_maxcount(offer.Limit);
    data.set_rechargecount(offer.FirstPay ? 0 : 1);
    data.set_first(offer.FirstPay);
    return data;
}

/// Each level that the experience completes gives its reward.
void climb(Player& player, Amount exp) {
    const ShopLT& ladder = player.lookup<ShopLT>();
    RechargeLevel& level = player.state<RechargeLevel>();
    level.set_exp(level.exp() + exp);
    // Experience beyond a level carries over. With 50 held, 200 gained, and levels that need 100
    // and then 120, the player climbs twice and keeps 30. At the highest level the experience only
    // piles up.
    while (level.lv() < ladder.GetGoeGoldMaxLv() && level.exp() >= ladder.GetEXP(level.lv())) {
        // Given before the level is raised, so the reward is that of the level just completed.
        goods::give(player, goods::roll(player, ladder.GetGoldReward(level.lv()).value()));
        level.set_exp(level.exp() - ladder.GetEXP(level.lv()));
        level.set_lv(level.lv() + 1);
    }
}

void deliver(Player& player, const OfferRow& offer) {
    if (offer.Limit > 0)
        windowOf(player, offer).record(*player.state<Purchases>().mutable_offers(), offer.Id, 1);
    goods::give(player, GeneralLogic::MergeCond(offer.Other, {{objectCateID::GOLD, offer.Gold}}));
    climb(player, offer.Exp);
    player.world().service<Courier>().shareGift(player, offer.Gold);
}

}  // namespace

tutorial::RechargeListPB list(Player& player) {
    tutorial::RechargeListPB reply;
    const std::vector<const OfferRow*> offers = listed(player);
    reply.set_first(std::ranges::any_of(offers, &OfferRow::FirstPay));
    reply.set_lv(player.state<RechargeLevel>().lv());
    reply.set_exp(player.state<RechargeLevel>().exp());
    for (const OfferRow* offer : offers)
        *reply.add_rechargedata() = describe(player, *offer);
    return reply;
}

bool credit(Player& player, int offerID) {
    // Worked out afresh, so an offer that ended after the player saw the list is refused.
    const std::vector<const OfferRow*> offers = listed(player);
    const auto found = std::ranges::find(offers, offerID, &OfferRow::Id);
    const OfferRow* offer = found == offers.end() ? nullptr : *found;
    if (!offer || (offer->Limit > 0 && bought(player, *offer) >= offer->Limit)) {
        RechargeResult refusal;
        // A listed offer fails only on its limit; one that is not listed counts as missing,
        // whatever the reason.
        refusal.setError(offer ? Err_OVER_BUY_COUNT : Err_ITEM_NULL);
        player.push(STC_MOREMONEY_RECHARGE_BACK, refusal);
        return false;
    }
    // Must come before the list is pushed, which shows the new count, level and experience.
    deliver(player, *offer);
    player.push(STC_MOREMONEY_RECHARGE_BACK,
                {.result = RechargeResult::Credited, .id = offerID, .gold = offer->Gold});
    player.push(STC_RECHARGE_LIST_BACK, list(player));
    // Listeners hear in the order they were added, once the player's goods and level have changed.
    for (const auto& hear : player.world().service<Listeners>().all)
        hear(player, offer->Gold);
    return true;
}

void onCredited(World& world, std::function<void(Player&, Amount gold)> hear) {
    world.service<Listeners>().all.push_back(std::move(hear));
}

}  // namespace lantern::sandbox::offers
