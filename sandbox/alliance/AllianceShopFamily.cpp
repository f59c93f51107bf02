/*
 * Turns gold purchases into gifts for fellow members and carries goods from the alliance's fund to
 * its members. addAllianceShopFamily sets up three ways in: request handlers, the Courier's gift
 * hook and the hook for giving currencies. Gifts live in each player's own state, while gift
 * level, stock and marks live in the alliance's ledger entry, which is fetched, changed and put
 * back. Goods pass through buy twice: an officer's purchase turns fund into stock, and a member's
 * later one turns loyalty, and stock where needed, into items. Changes to the shop are answered
 * with its whole state, read again by shopState.
 */
#include <algorithm>

#include "app/config/alliance/AllianceLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Alliance.h"
#include "sandbox/Courier.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/alliance/Loyalty.h"
#include "sandbox/item/Goods.h"

// The alliance's gifts and its two shops. A member who buys gold shares a twentieth of it with every other
// member as a gift, which waits a day to be opened, and the alliance gains as much gift experience as the
// gold. Officers stock the loyalty shop from the fund; members buy its basic goods at any time, the rest
// while they are in stock, with loyalty. Members mark the goods of the fund shop that they wish for.
namespace lantern::sandbox {
namespace {

using tutorial::AllianceShopPB;

// In seconds. It sets when a gift expires and is also sent as the full length of the countdown, so
// both follow a change here.
constexpr std::int64_t GiftLife = 24 * 3600;
// A divisor, not a percentage: dividing by 20 gives the twentieth.
constexpr Amount GiftShare = 20;

// Goods are told apart by id alone. The upper bound is excluded, so 124999 is a fund good and
// 125000 is not; the range does not overlap that of the loyalty goods, and buy can therefore pick
// its path by this test.
bool isFundGood(int goodID) {
    return goodID >= 124000 && goodID < 125000;
}

bool isLoyaltyGood(int goodID) {
    return goodID >= 121000 && goodID < 122000;
}

// Gifts.

tutorial::AllianceGiftListPB giftList(Player& member) {
    // Expired gifts are removed from the player's state on each call, so reading the list also
    // changes it. A gift whose time is reached exactly is already gone, and the remaining time
    // sent is above zero.
    AllianceGifts& gifts = member.state<AllianceGifts>();
    auto& waiting = *gifts.mutable_gifts();
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                 [&](const auto& gift) { return gift.expires() <= member.now(); }),
                  waiting.end());
    tutorial::AllianceGiftListPB list;
    for (const AllianceGifts::Gift& gift : waiting) {
        tutorial::AllianceGiftEntryPB& entry = *list.add_giftlist();
        entry.set_index(gift.index());
        *entry.mutable_reward() = gift.reward();
        entry.mutable_timeinfo()->set_remaining(gift.expires() - member.now());
        entry.mutable_timeinfo()->set_interval(GiftLife);
    }
    // Gifts belong to the player and are listed without an alliance too; only the level and
    // experience need a membership.
    if (const auto membership = alliance::membershipOf(member.world(), member.id())) {
        const alliance::Entry alliance = alliance::get(member.world(), membership->aid);
        list.set_lv(alliance.record.giftlevel());
        list.set_exp(alliance.record.giftexp());
    }
    return list;
}

tutorial::AllianceGiftListPB listGifts(Player& member, const NoBody&) {
    return giftList(member);
}

tutorial::AllianceGiftPB openGift(Player& member, const tutorial::AllianceGiftPB& request) {
    // Called for its clearing and not for its result: an expired gift is gone before the search
    // below and is refused like an unknown index.
    giftList(member);
    auto& waiting = *member.state<AllianceGifts>().mutable_gifts();
    // Gifts are found by their own index, not by position, which shifts as others are opened or
    // expire.
    const auto gift =
        std::ranges::find_if(waiting, [&](const auto& held) { return held.index() == request.index(); });
    require(gift != waiting.end(), Err_Bad_Request);
    // The reward is gathered before the gift is erased, as the iterator is of no use afterwards.
    // The chest's own id only names the gift and is not handed out; entries with the same key add
    // up, so 2 and 3 of one item become 5.
    Amounts reward;
    const AllianceLT& chests = member.lookup<AllianceLT>();
    for (const tutorial::SingleDataPB& item : gift->reward())
        if (!chests.GetGiftChestByID(item.key())) reward[item.key()] += item.value();
    waiting.erase(gift);
    goods::give(member, reward);
    // A fresh list is pushed ahead of the reply, without the gift just opened.
    member.push(STC_ALLIANCE_GIFT_DATA_BACK, giftList(member));
    tutorial::AllianceGiftPB reply;
    reply.set_playerid(member.id());
    reply.set_index(request.index());
    reply.set_err(Err_None);
    return reply;
}

// Changes only the record passed in; the caller has to put it back. The player serves just to
// reach the table.
void raiseGiftLevel(Player& anyone, Alliance& record, Amount exp) {
    const AllianceLT& table = anyone.lookup<AllianceLT>();
    record.set_giftexp(record.giftexp() + exp);
    // Experience is used up by each level and the rest carries over, so one purchase can raise
    // several. If levels 1 and 2 need 100 and 200, a gain of 350 from level 1 with none saved
    // leads to level 3 with 50 left. At the highest level, or where the table has no figure,
    // experience just piles up.
    while (record.giftlevel() < table.GetMaxGiftLevel()) {
        const std::optional<std::int64_t> needed = table.GetEXP(record.giftlevel());
        if (!needed || record.giftexp() < *needed) break;
        record.set_giftexp(record.giftexp() - *needed);
        record.set_giftlevel(record.giftlevel() + 1);
    }
}

/// The chest first, which names the gift, then what it holds; without a chest, a share of the gold.
google::protobuf::RepeatedPtrField<tutorial::SingleDataPB> chestOf(Player& buyer, Amount gold) {
    google::protobuf::RepeatedPtrField<tutorial::SingleDataPB> reward;
    // The table may have no chest for this amount. The gift then holds gold alone, a twentieth
    // rounded down but at least 1: 500 gives 25, and 7 gives 1 instead of 0.
    const AllianceGiftChestRow* chest = buyer.lookup<AllianceLT>().GetGiftChest(gold);
    if (chest) *reward.Add() = toPair(chest->ChestID, 1);
    for (const Yield& content : chest ? chest->Contents : Yields{})
        *reward.Add() = toPair(content.key, content.value);
    if (!chest) *reward.Add() = toPair(objectCateID::GOLD, std::max<Amount>(1, gold / GiftShare));
    return reward;
}

void shareGold(Player& buyer, Amount gold) {
    World& world = buyer.world();
    const std::optional<alliance::Member> member = alliance::membershipOf(world, buyer.id());
    // Buying gold without an alliance is normal and shares nothing, so this returns quietly
    // instead of raising an error.
    if (!member || gold <= 0) return;
    alliance::Entry alliance = alliance::get(world, member->aid);
    raiseGiftLevel(buyer, alliance.record, gold);
    // Put back before the gifts are handed out, so the new level is stored by the time members are
    // notified.
    alliance::alliances(world).put(alliance);
    for (const int pid : alliance::membersBut(world, member->aid, buyer.id())) {
        Player other(world, pid);
        AllianceGifts& gifts = other.state<AllianceGifts>();
        // Each player has a counter of their own that only goes up here, so an index is not used
        // again after its gift is opened. The same purchase can have different indexes with
        // different members.
        gifts.set_lastindex(gifts.lastindex() + 1);
        AllianceGifts::Gift& gift = *gifts.add_gifts();
        gift.set_index(gifts.lastindex());
        *gift.mutable_reward() = chestOf(buyer, gold);
        gift.set_expires(world.now() + GiftLife);
    }
    alliance::notifyAlliance(world, member->aid, AllianceNotifyEnum::Notify_Gift);
}

// Needs no membership: loyalty is counted as one of the player's own goods.
tutorial::LoyaltyDataPB loyaltyTotal(Player& member, const NoBody&) {
    tutorial::LoyaltyDataPB reply;
    reply.set_err(Err_None);
    reply.mutable_loyaltydata()->set_key(objectCateID::LOYAL_POINT);
    reply.mutable_loyaltydata()->set_value(goods::count(member, objectCateID::LOYAL_POINT));
    return reply;
}

// The shops.

AllianceShopPB shopState(World& world, int aid) {
    const alliance::Entry alliance = alliance::get(world, aid);
    AllianceShopPB reply;
    reply.set_err(Err_None);
    *reply.mutable_favesmarklist() = alliance.record.marks();
    // A protobuf map has no fixed order, so the stock is copied and sorted by good id to give the
    // same order in every reply.
    std::vector<std::pair<int, std::int64_t>> stock(alliance.record.stock().begin(),
                                                    alliance.record.stock().end());
    std::ranges::sort(stock);
    for (const auto& [good, count] : stock) {
        tutorial::SingleDataPB& held = *reply.add_shopitemlist();
        held.set_key(good);
        held.set_value(count);
    }
    return reply;
}

AllianceShopPB requestShop(Player& member, const AllianceShopPB&) {
    return shopState(member.world(), alliance::requireMember(member).aid);
}

// Sets or withdraws one member's wish, depending on wished. A good's entry exists only while
// somebody wishes for it: the first mark adds it and the last withdrawal removes it.
AllianceShopPB mark(Player& member, const AllianceShopPB& request, bool wished) {
    World& world = member.world();
    const int good = request.item().key();
    require(isFundGood(good) && member.lookup<AllianceLT>().GetShopCond(good), Err_Shop_Not_Found);
    const alliance::Member membership = alliance::requireMember(member);
    alliance::Entry alliance = alliance::get(world, membership.aid);
    auto& marks = *alliance.record.mutable_marks();
    auto found = std::ranges::find_if(marks, [&](const auto& held) { return held.shopid() == good; });
    if (found == marks.end() && wished) {
        marks.Add()->set_shopid(good);
        // Adding may move the list's storage, so the iterator is taken anew and not reused.
        found = marks.end() - 1;
    }
    // Fails only for a withdrawal, as a wish has just created the entry if it was missing.
    require(found != marks.end(), Err_Bad_Request);
    auto& players = *found->mutable_playerlist();
    const bool marked = std::ranges::count(players, member.id()) > 0;
    // Refuses a second mark by the same member, and a withdrawal by a member who has none, so a
    // player stands at most once in a good's list.
    require(marked != wished, Err_Aready_Done);
    if (wished)
        players.Add(member.id());
    else
        players.erase(std::ranges::find(players, member.id()));
    if (players.empty()) marks.erase(found);
    alliance::alliances(world).put(alliance);
    return shopState(world, membership.aid);
}

/// A good of the fund shop puts a good of the loyalty shop in stock; a good of the loyalty shop comes to the
/// buyer.
AllianceShopPB buy(Player& member, const AllianceShopPB& request) {
    World& world = member.world();
    const AllianceLT& table = member.lookup<AllianceLT>();
    const int good = request.item().key();
    const Amount count = request.item().value();
    require(count >= 1, Err_Bad_Request);
    const std::optional<Amounts> price = table.GetShopCond(good);
    const std::optional<Yields> yields = table.GetShopResult(good);
    require(price && yields && (isFundGood(good) || isLoyaltyGood(good)), Err_Shop_Not_Found);
    // The price of one piece, in the currency of the good's own shop. At 30 each, a count of 4
    // costs 120.
    const Amount each =
        valueOf(*price, isFundGood(good) ? objectCateID::ALLIANCE_FUND : objectCateID::LOYAL_POINT);

    if (isFundGood(good)) {
        const alliance::Member officer =
            alliance::requireRight(member, AllianceLogic::Operation::UseAllianceFundShop);
        // The fund is paid before the entry is fetched, and the order matters: the fund is kept in
        // the same alliance record, so an entry fetched earlier would put the old fund back when
        // the stock is saved.
        loyalty::addFund(world, officer.aid, -each * count);
        alliance::Entry alliance = alliance::get(world, officer.aid);
        // The yield names the loyalty goods to stock, not items for the officer. A yield of 2
        // bought 4 times adds 8.
        for (const Yield& yield : *yields)
            (*alliance.record.mutable_stock())[yield.key] += yield.value * count;
        alliance::alliances(world).put(alliance);
        alliance::tell(world, world.membersOf(officer.aid), OpType::opType_ShopItem, member.id());
        return shopState(world, officer.aid);
    }

    const alliance::Member buyer = alliance::requireMember(member);
    const auto& basics = table.AllianceShopIDList();
    // Goods under Normal_AS are sold without regard to stock, which is neither checked nor lowered
    // for them.
    const auto basic = basics.find(AllianceDetailTabs::Normal_AS);
    const bool always = basic != basics.end() && std::ranges::count(basic->second, good) > 0;
    if (!always) {
        alliance::Entry alliance = alliance::get(world, buyer.aid);
        auto& stock = *alliance.record.mutable_stock();
        require(stock.contains(good) && stock.at(good) >= count, Err_Not_Enough);
        stock[good] -= count;
        // A good that has run out leaves the map, so shopState does not list it with a count of 0.
        if (stock.at(good) == 0) stock.erase(good);
        alliance::alliances(world).put(alliance);
    }
    loyalty::spend(member, each * count);
    Amounts bought;
    for (const Yield& yield : *yields)
        bought[yield.key] += yield.value * count;
    goods::give(member, bought);
    return shopState(world, buyer.aid);
}

/// Loyalty is the member's and the fund the alliance's; a gift of either is announced as a change of it is.
bool giveCurrency(Player& player, int objectID, Amount count) {
    // True means that the object was one of the two currencies and has been dealt with; false
    // leaves it to the caller. The fund needs a membership, loyalty does not.
    if (objectID == objectCateID::ALLIANCE_FUND) {
        loyalty::addFund(player.world(), alliance::requireMember(player).aid, count);
        return true;
    }
    if (objectID != objectCateID::LOYAL_POINT) return false;
    // The fund takes a signed amount, but loyalty has separate calls for up and down, so a count
    // of -50 becomes a spend of 50.
    if (count < 0)
        loyalty::spend(player, -count);
    else
        loyalty::earn(player, count);
    return true;
}

}  // namespace

void addAllianceShopFamily(Sandbox& sandbox) {
    sandbox.onGive(giveCurrency);
    // Makes shareGold the gift hook of the world's Courier, replacing what was set there before.
    sandbox.world().service<Courier>().gift = shareGold;
    sandbox.on(CTS_ALLIANCE_GIFT_DATA, STC_ALLIANCE_GIFT_DATA_BACK, listGifts);
    sandbox.on(CTS_GET_ALLIANCE_GIFT, STC_GET_ALLIANCE_GIFT_BACK, openGift);
    sandbox.on(CTS_USE_ALLIANCE_LOYALTY, STC_USE_ALLIANCE_LOYALTY_BACK, loyaltyTotal);
    sandbox.on(CTS_REQUEST_ALLIANCE_SHOP, STC_REQUEST_ALIIANCE_SHOP_BACK, requestShop);
    // Marking and withdrawing share one handler, which the two lambdas tell apart by the last
    // argument.
    sandbox.on(CTS_MARK_FEAVES_SHOP_ITEM, STC_MARK_FEAVES_SHOP_ITEM_BACK,
               [](Player& member, const AllianceShopPB& request) { return mark(member, request, true); });
    sandbox.on(CTS_CANCEL_FEAVES_SHOP_ITEM_MARKER, STC_CANCEL_FEAVES_SHOP_ITEM_MARKER_BACK,
               [](Player& member, const AllianceShopPB& request) { return mark(member, request, false); });
    sandbox.on(CTS_GET_ALLIANCE_SHOP_ITEM, STC_GET_ALLIANCE_SHOP_ITEM_BACK, buy);
}

}  // namespace lantern::sandbox
